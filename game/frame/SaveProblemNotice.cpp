#include "game/frame/SaveProblemNotice.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace game {

using engine::ui::Anchors;

SaveProblemNotice* SaveProblemNotice::instance = nullptr;

namespace {
constexpr int NOTICE_SORTING_ORDER = 950;  // above the loading overlay: it shows in every scene
// Under the top bar and the first row of side buttons, so it hides none of them on any screen shape.
constexpr engine::Vector2 CARD_SIZE{720, 170};
constexpr engine::Vector2 CARD_POSITION{0, -320};
constexpr engine::Vector2 PICTURE_SIZE{140, 140};
constexpr float MARGIN = 24;
constexpr float POP_SECONDS = 0.25f;
}  // namespace

void SaveProblemNotice::Start() {
    BindInstance(instance);
    engine().DontDestroyOnLoad(gameObject());
    Build();
}

void SaveProblemNotice::Build() {
    auto& assets = engine::AssetRegistry::Get();
    // The owner survives scene loads, so its scene is the persistent one and so is this canvas.
    engine::GameObject& canvas =
        engine::ui::CreateCanvas(gameObject().scene(), "SaveProblemCanvas", NOTICE_SORTING_ORDER);
    auto& back = engine::ui::CreateImage(canvas, "noticeCard", assets.GetSprite("ui/panel"), Anchors::Top(),
                                         CARD_SIZE, CARD_POSITION, engine::Color{1, 1, 1, 0.95f});
    back.raycastTarget = false;
    auto& picture = engine::ui::CreateImage(back.gameObject(), "noticePicture",
                                            assets.GetSprite("ui/notice/save_waiting"), Anchors::Left(),
                                            PICTURE_SIZE, {MARGIN, 0});
    picture.raycastTarget = false;
    const float textWidth = CARD_SIZE.x - PICTURE_SIZE.x - 3 * MARGIN;
    auto& text = engine::ui::CreateText(back.gameObject(), "noticeText", MESSAGE, 40, Anchors::Right(),
                                        {textWidth, CARD_SIZE.y - MARGIN}, {-MARGIN, 0});
    text.raycastTarget = false;
    card = &back.gameObject();
    card->SetActive(false);
}

void SaveProblemNotice::LateUpdate() {
    if (!card) return;
    const bool failing = engine::Prefs::Store().SavingFails();
    if (failing == card->activeSelf()) return;
    card->SetActive(failing);
    if (!failing) return;
    // Pops in softly (the overshoot of the ease), then stays still: nothing blinks at the child.
    engine::Transform& transform = card->transform();
    engine::Tween::KillTweensOf(transform);
    transform.localScale = {0, 0, 1};
    engine::Tween::Scale(transform, 1.0f, POP_SECONDS)->SetEase(engine::Ease::OutBack);
}

}  // namespace game
