/*
 * Shows one sentence at a time, with isDialogueOpen as the flag that everything turns on.
 * ShowDialogue() sets it and starts two coroutines; a touch, CloseDialogue() or the timeout in
 * CloseRoutine() merely clears it. ShowRoutine() waits for that and does the actual closing: it
 * hushes the voice, shrinks the picture and stops the remaining coroutine. Between Start() and
 * OnDestroy() the balloon is also registered as the speaker for energy reminders.
 */
#include "game/ui/DialogueBalloon.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/Character.h"
#include "game/characters/PetVoice.h"

namespace game {

using engine::Tween;
using engine::ui::Anchors;

DialogueBalloon* DialogueBalloon::instance = nullptr;

namespace {
constexpr float CLOSE_SECONDS = 0.2f;
constexpr engine::Vector2 BALLOON_SIZE{720, 300};
// The balloon pops out of its tail, in the bottom-left corner of the picture.
constexpr engine::Vector2 TAIL_PIVOT{0.1f, 0.04f};
}  // namespace

void DialogueBalloon::Start() {
    BindInstance(instance);
    EnergyHandler::speaker = this;
    // A sentence opened before Start() ran stays visible.
    if (balloon && !isDialogueOpen) balloon->SetActive(false);
}

void DialogueBalloon::OnDestroy() {
    // Another balloon may have registered since, and its registration must survive this one's end.
    if (EnergyHandler::speaker == this) EnergyHandler::speaker = nullptr;
}

bool DialogueBalloon::ReadyToSpeak() const {
    return Character::instance && Character::instance->IsIdle();
}

void DialogueBalloon::Update() {
    // The timer keeps falling below zero while nothing is shown; ShowDialogue() sets it back for
    // each new sentence.
    timer -= time().deltaTime;
    if ((input().anyTouchBegan() || input().GetMouseButtonDown(0)) && timer <= 0.0f) isDialogueOpen = false;
}

void DialogueBalloon::ShowDialogue(const std::string& message) {
    if (isDialogueOpen) return;
    timer = PROTECTED_SECONDS;
    isDialogueOpen = true;
    PetVoice::Say(message);
    StartCoroutine(ShowRoutine(message), "ShowRoutine");
    StartCoroutine(CloseRoutine(), "CloseRoutine");
}

void DialogueBalloon::CloseDialogue() {
    if (timer <= 0.0f) isDialogueOpen = false;
}

// The message is taken by value because the coroutine still needs it for Hush() after the wait,
// when the caller's string may be gone.
engine::Task DialogueBalloon::ShowRoutine(std::string message) {
    if (messageText) messageText->SetText(message);
    Open();
    co_await engine::WaitUntil([this] { return !isDialogueOpen; });
    PetVoice::Hush(message);
    Close();
    // Without this, a sentence closed by touch after 2 s and followed by another at 3 s would see
    // the old timeout fire at 6 s and close the new one after only 3 s.
    StopAllCoroutines();  // also the pending six-second close
}

engine::Task DialogueBalloon::CloseRoutine() {
    co_await engine::WaitForSeconds(OPEN_SECONDS);
    isDialogueOpen = false;
}

void DialogueBalloon::Open() {
    if (!balloon) return;
    engine::Transform& t = balloon->transform();
    // A closing shrink still in progress has to go first, or its completion would hide the balloon
    // just opened.
    Tween::KillTweensOf(t);
    balloon->SetActive(true);
    // Starting from zero gives the pop its full growth, whatever scale the last tween left behind.
    t.localScale = {0, 0, 1};
    Tween::Scale(t, 1.0f, POP_SECONDS)->SetEase(engine::Ease::OutBack);
}

void DialogueBalloon::Close() {
    if (!balloon) return;
    engine::Transform& t = balloon->transform();
    Tween::KillTweensOf(t);
    // The balloon can be destroyed during the shrink, so the callback holds a handle and checks it
    // instead of keeping a raw pointer.
    engine::Handle<engine::GameObject> picture(balloon);
    Tween::Scale(t, 0.0f, CLOSE_SECONDS)->SetEase(engine::Ease::InBack)->OnComplete([picture] {
        if (picture) picture->SetActive(false);
    });
}

DialogueBalloon& DialogueBalloon::Create(engine::GameObject& canvas, engine::Vector2 position) {
    auto& root = engine::ui::CreateRect(canvas, "DialogueBalloon", Anchors::Center(), BALLOON_SIZE, position);
    auto& component = root.gameObject().AddComponent<DialogueBalloon>();
    // The picture fills the root but pivots at the tail, which makes the scale tweens grow and
    // shrink it from there.
    const Anchors fill{{0, 0}, {1, 1}, TAIL_PIVOT};
    auto& picture = engine::ui::CreateImage(
        root.gameObject(), "Balloon", engine::AssetRegistry::Get().GetSprite("ui/panels/speech_balloon"),
        fill, {0, 0});
    picture.raycastTarget = false;  // the room under the balloon stays touchable
    // The text sits in the body of the picture, above the tail's border.
    auto& text = engine::ui::CreateText(picture.gameObject(), "messageText", "", 50, Anchors::Stretch(),
                                        {-92, -124}, {0, 30}, engine::Color::Hex(0x3A2E4F));
    text.bestFit = true;
    text.minSize = 40;
    component.messageText = &text;
    component.balloon = &picture.gameObject();
    picture.gameObject().SetActive(false);
    return component;
}

}  // namespace game
