/*
 * Plays the first-run tour as one long coroutine, with a living room script and a bathroom script
 * chosen by the active scene. Start locks the scene's buttons, Run waits a frame, Prepare collects
 * and rewires the controls, and the script then unlocks what the current step needs and waits for
 * its result. Update supports it by counting touches for WaitForTouch and by locking buttons that
 * appear later. The tour's coins are set aside in the first room and the player's own are given
 * back at the end of the second.
 */
#include "game/rooms/tutorial/Tutorial.h"

#include "game/characters/PetVoice.h"

#include "engine/core/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PetVoice.h"
#include "game/characters/VoiceRecording.h"
#include "game/frame/Constants.h"
#include "game/frame/TourStage.h"
#include "game/progression/Wallet.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/tutorial/FingerMove.h"
#include "game/rooms/tutorial/TourLock.h"
#include "game/rooms/tutorial/TutorialSink.h"
#include "game/shop/FurnitureSlots.h"
#include "game/ui/FlashImage.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/furniture/FurnitureUtils.h"

namespace game {

using C = Constants;
using engine::Prefs;
using engine::WaitForSeconds;
using engine::WaitUntil;
using engine::WaitWhile;

Tutorial* Tutorial::instance = nullptr;

namespace {

constexpr double AFTER_CLOSE = 0.5;
constexpr double FIRST_SENTENCE = 2.0;
constexpr double BEFORE_MICROPHONE_TEXT = 0.5;
constexpr double COIN_SHOWER = 2.5;
constexpr double OUCH = 2.0;
constexpr double BATHROOM_START = 0.25;
constexpr float COUNTER_PUNCH = 0.3f;
constexpr const char* SINK_SLOT = "Object03";
constexpr const char* OTHER_PIECES[] = {"Object04", "Object05"};

// Depth-first search that tests the root itself before its children and returns the first match,
// so of two nested objects with the same name the outer one wins.
engine::GameObject* Below(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (engine::Transform* child : root->transform().children())
        if (engine::GameObject* found = Below(&child->gameObject(), name)) return found;
    return nullptr;
}

// With several objects of the name, the first one found is taken.
engine::GameObject* Named(engine::Scene& scene, std::string_view name) {
    const auto all = scene.FindAll(name, true);
    return all.empty() ? nullptr : all.front();
}

const VoiceRecording* Voice() {
    return VoiceRecording::instance;
}

}  // namespace

// Selects the script, and in Prepare also how the room's furniture is treated.
bool Tutorial::InLivingRoom() const {
    return engine().scenes().activeSceneName() == C::TUTORIAL;
}

void Tutorial::Awake() {
    BindInstance(instance);
    // The tour plays on its own coins from its first room on; the player's own wait aside.
    if (gameObject().scene().name() == C::TUTORIAL) TourStage::SetCoinsAside();
}

// Fills only the fields that are still null, so a control assigned beforehand is kept. A name that
// is not found leaves its field null, and the script's steps cope with that.
void Tutorial::FindControls() {
    engine::Scene& scene = gameObject().scene();
    auto find = [&scene](engine::GameObject*& field, std::string_view name) {
        if (!field) field = Named(scene, name);
    };
    find(microphoneButton, "microphoneButton");
    find(furnitureButton, "furnitureButton");
    find(decorationButton, "slot1");
    find(buyButton, "buyButton");
    find(backFromFurniture, "buttonFurnitureBack");
    find(freeCoinsButton, "buttonFreeCoins");
    if (Character::instance) {
        engine::GameObject* pet = &Character::instance->gameObject();
        // The head's touch zone under the head bone, where a tap lands.
        if (!head)
            if (engine::Transform* zone = pet->transform().Find("Adult/Body/Torso/Head/Head"))
                head = &zone->gameObject();
        // Comes second because Below would stop at the outer of the two nested Head objects, the
        // bone and not its touch zone.
        if (!head) head = Below(pet, "Head");
        if (!leftCheek) leftCheek = Below(pet, "LeftCheek");
    }
    if (!nextRoomButton && !nextRoomButtonName.empty()) nextRoomButton = Named(scene, nextRoomButtonName);
    // The global qualification is needed: inside this class the plain name FingerMove means the
    // member functions.
    if (!finger_ && fingerPointer) finger_ = fingerPointer->GetComponent<::game::FingerMove>();
}

// Locking comes before the script starts, since its steps rely on finding the buttons locked and
// open them one at a time.
void Tutorial::Start() {
    // Everything is inert but what the script unlocks.
    TourLock::LockAll(gameObject().scene());
    ShowFinger(false);
    StartCoroutine(Run(), "TutorialScript");
}

engine::Task Tutorial::Run() {
    // One frame, so the HUD, the pets and the furniture have all started and registered.
    co_await engine::NextFrame();
    Prepare();
    if (InLivingRoom())
        co_await LivingRoomScript();
    else
        co_await BathRoomScript();
}

// Runs once, after FindControls has filled the pointers, and leaves the room in the state the
// scripts expect: cheeks off, foreign hints hidden, the next room's button rewired.
void Tutorial::Prepare() {
    FindControls();
    // The purchase panel answers the one control that opened it, so its own buttons stay usable (but
    // not its way to the free coins).
    if (UIButtonHandler* hud = UIButtonHandler::instance) {
        TourLock::SetUsable(hud->purchaseItemPanel, true);
        // Has to follow the unlocking of the panel: SetUsable reaches the buttons underneath, so
        // the other order would open this one again.
        if (hud->purchaseItemPanelFreeCoinsButton)
            TourLock::SetUsable(&hud->purchaseItemPanelFreeCoinsButton->gameObject(), false);
    }
    if (microphoneButton)
        if (auto* button = microphoneButton->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { microphonePressed_ = true; });
    // The cheeks only answer when the script asks for a hit.
    if (leftCheek) leftCheek->SetActive(false);
    if (Character::instance)
        if (engine::GameObject* right = Below(&Character::instance->gameObject(), "RightCheek"))
            right->SetActive(false);
    if (nextRoomButton && !nextRoomScene.empty())
        if (auto* button = nextRoomButton->GetComponent<engine::Button>()) {
            // Whatever the button did before is dropped, so a tap only loads the tour's next room.
            // The scene name is copied into the callback and does not depend on this component
            // later.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([scene = nextRoomScene] {
                if (UIButtonHandler::instance) UIButtonHandler::instance->OnButton_LoadLevel(scene);
            });
        }
    if (InLivingRoom())
        ForgetTourFurniture();  // every tour buys its floor anew
    else
        TakeOverBathRoomPieces();
    HideOtherHints();
}

// False also when there is no FurnitureUtils, so a step waiting on it simply keeps waiting.
bool Tutorial::FurnitureChanged() const {
    return FurnitureUtils::instance && FurnitureUtils::instance->tutorial;
}

// Deletes the stored shown and bought keys for each slot that has variants in the tutorial room,
// then resets the slot. The keys go first, so a reset that consults the prefs finds nothing
// bought.
void Tutorial::ForgetTourFurniture() {
    FurnitureUtils* furniture = FurnitureUtils::instance;
    if (!furniture) return;
    // Slots are numbered from 1 up to and including SLOT_COUNT, while the variants inside a slot
    // count from 0.
    for (int number = 1; number <= FurnitureSlots::SLOT_COUNT; ++number) {
        const std::string slot = FurnitureSlots::SlotName(number);
        const auto variants = furniture->furnitureGroup.getFurnitures(C::TUTORIAL, slot);
        if (variants.empty()) continue;
        Prefs::DeleteKey(furniture->ShownKey(slot));
        for (int index = 0; index < static_cast<int>(variants.size()); ++index)
            Prefs::DeleteKey(furniture->BoughtKey(slot, index));
        furniture->resetFurnitures(slot);
    }
}

void Tutorial::TakeOverBathRoomPieces() {
    // The sink brushes here; the shower and the toilet wait for another day.
    TutorialSink* tap = sinkButton;
    // The callback keeps its own copy of the sink pointer, so it does not reach back into the
    // tour; with no sink a tap does nothing.
    FurnitureUtils::OnPiece(SINK_SLOT, {[tap] {
                                            if (tap) tap->OnButton_Sink();
                                        },
                                        false, false});
    // An empty handler takes the place of the piece's usual action.
    for (const char* slot : OTHER_PIECES) FurnitureUtils::OnPiece(slot, {nullptr, false, false});
}

// Keeps the flashing hints on the sink and below it; in a room without a sink the condition holds
// for every hint and they are all switched off.
void Tutorial::HideOtherHints() {
    for (FlashImage* flash : engine().FindObjectsOfType<FlashImage>(true))
        if (!sink || !flash->transform().IsChildOf(sink->transform())) flash->gameObject().SetActive(false);
}

void Tutorial::Update() {
    // Adds at most one per frame: two fingers landing together count as a single touch.
    if (TouchBegan()) ++touchesBegan_;
    // Buttons made while the tour runs (a window filling its rows) are locked as they appear.
    TourLock::LockAll(gameObject().scene());
}

void Tutorial::ShowFinger(bool show) {
    if (fingerPointer) fingerPointer->SetActive(show);
}

// Only moves the finger. Unlike MoveToObject it leaves the locks alone, because the script decides
// separately when a control opens.
void Tutorial::FingerMove(engine::GameObject* target) {
    if (!finger_ || !target) return;
    if (auto screen = FingerMove::ScreenPointOf(*target)) finger_->MoveToScreen(*screen);
}

// Takes a point in the room, with the offset added to x, so a caller can aim beside an object.
void Tutorial::FingerMove(float x, float y, float z, float xOffset) {
    if (finger_) finger_->MoveToWorld({x + xOffset, y, z});
}

// Puts the sentence on the panel, opens it and speaks it. The panel is required: without
// tutorialText the voice is silent too.
void Tutorial::Say(const std::string& sentence) {
    if (!tutorialText) return;
    if (auto* text = tutorialText->GetComponentInChildren<engine::Text>(true)) text->SetText(sentence);
    SlidingPanel::Fire(tutorialText, SlidingPanel::OPEN_PANEL);
    // The tour is for children who cannot read yet: the pet says every sentence too.
    PetVoice::Say(sentence);
}

// The voice is stopped by the sentence still standing in the panel, so the text must not be
// replaced between Say and this call.
void Tutorial::ClosePanel() {
    if (auto* text = tutorialText ? tutorialText->GetComponentInChildren<engine::Text>(true) : nullptr)
        PetVoice::Hush(text->text);
    SlidingPanel::Fire(tutorialText, SlidingPanel::CLOSE_PANEL);
}

bool Tutorial::TouchBegan() const {
    for (const engine::Touch& touch : input().touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

// Resumes when the counter passes a starting value. With a count of 3 now, a negative since waits
// for the 4th touch; since 0 is satisfied by a touch that has already happened.
engine::Task Tutorial::WaitForTouch(int since) {
    // A touch after the wait began: the one of this frame answered the step before.
    const int before = since >= 0 ? since : touchesBegan_;
    co_await WaitUntil([this, before] { return touchesBegan_ > before; });
}

// Opens a control for exactly one step: unlocked, then locked again once done reports true. The
// condition must therefore be something the control itself brings about, or the step never ends.
engine::Task Tutorial::UseControl(engine::GameObject* control, std::function<bool()> done) {
    TourLock::SetUsable(control, true);
    co_await WaitUntil(std::move(done));
    TourLock::SetUsable(control, false);
}

// The living room tour, steps 1 to 13. Each sentence is closed and given half a second to leave
// before the next; TalkBack, Shopping and CheekHit set their own step numbers.
engine::Task Tutorial::LivingRoomScript() {
    step = 1;
    co_await WaitForTouch(0);  // any touch since the room opened
    Say(firstSentence);
    co_await WaitForSeconds(FIRST_SENTENCE);
    // Counts from here, so taps made during the two seconds above do not skip the sentence.
    co_await WaitForTouch();
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    co_await TalkBack();
    step = 3;
    // Closes the microphone for both ways out of TalkBack, which returns with the button still
    // unlocked.
    TourLock::SetUsable(microphoneButton, false);
    Say(AWESOME_TEXT);
    co_await WaitForTouch();
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    // May return at once when a control is missing; the step then goes from 3 straight to 11.
    co_await Shopping();
    co_await CheekHit();

    step = 12;
    Say(OUCH_TEXT);
    co_await WaitForSeconds(OUCH);
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 13;
    Say(OTHER_ROOM_TEXT);
    FingerMove(nextRoomButton);
    // Stays unlocked, since leaving through it is how this part of the tour ends.
    TourLock::SetUsable(nextRoomButton, true);
    finished = true;
}

// Lets the child record something and hears it played back before going on.
engine::Task Tutorial::TalkBack() {
    step = 2;
    ShowFinger(true);
    FingerMove(microphoneButton);
    TourLock::SetUsable(microphoneButton, true);
    co_await WaitForSeconds(BEFORE_MICROPHONE_TEXT);
    Say(MICROPHONE_TEXT);
    // A device that cannot record (no microphone, no permission) answers a tap with no recording: the
    // tour goes on without the talk-back rather than wait for ever.
    double pressedAt = -1.0;
    // Ends on a started recording or MICROPHONE_ANSWER seconds after the press. The time of the
    // press is stored once, so tapping again does not push the deadline back.
    co_await WaitUntil([this, &pressedAt] {
        if (Voice() && Voice()->isRecording) return true;
        const double now = engine().time().time;
        if (microphonePressed_ && pressedAt < 0) pressedAt = now;
        return pressedAt >= 0 && now - pressedAt >= MICROPHONE_ANSWER;
    });
    ClosePanel();
    if (!Voice() || !Voice()->isRecording) co_return;
    // Three waits in order: the recording ends, the playback starts or is no longer scheduled, the
    // playback ends. Without the middle one, the pause before the answer would look like a
    // finished playback.
    co_await WaitWhile([] { return Voice() && Voice()->isRecording; });
    // The answer comes half a second later; a recording with nothing in it has none.
    co_await WaitUntil([] { return !Voice() || Voice()->isPlaying || !Voice()->IsInvoking(); });
    co_await WaitWhile([] { return Voice() && Voice()->isPlaying; });
}

// Walks through one purchase: open the window, pick the floor, fail to buy for want of coins,
// receive the gift, buy, go back. The first attempt has to come before the gift.
engine::Task Tutorial::Shopping() {
    UIButtonHandler* hud = UIButtonHandler::instance;
    // A room whose window sells nothing has nothing to show here.
    if (!hud || !furnitureButton || !decorationButton || !buyButton || !backFromFurniture) co_return;
    step = 4;
    Say(SHOPPING_TEXT);
    FingerMove(furnitureButton);
    // The HUD's own flag tells that the window has opened, so the step follows the result and not
    // the tap.
    co_await UseControl(furnitureButton, [hud] { return hud->isFurnitureUpgradeWindowOpen; });
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 5;
    Say(FLOOR_TEXT);
    FingerMove(decorationButton);
    co_await UseControl(decorationButton, [this] { return FurnitureChanged(); });
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 6;
    Say(BUY_TEXT);
    FingerMove(buyButton);
    // Unlocked by hand, not through UseControl, because the card has to close between the panel's
    // opening and its closing.
    TourLock::SetUsable(buyButton, true);
    co_await WaitUntil([hud] { return hud->isPurchaseItemPanelOpen; });
    // The tour's card makes way at once, so it never covers the purchase panel's own message.
    ClosePanel();
    co_await WaitWhile([hud] { return hud->isPurchaseItemPanelOpen; });
    TourLock::SetUsable(buyButton, false);
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 7;
    Say(NO_COINS_TEXT);
    co_await WaitForTouch();
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 8;
    Say(ADD_COINS_TEXT);
    // The gift arrives while its sentence is on show, and the next step waits out the shower.
    GiveCoins();
    co_await WaitForSeconds(COIN_SHOWER);
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 9;
    Say(TRY_AGAIN_TEXT);
    // A balance of exactly 0 is the sign of a purchase. The coins held at this point must equal
    // the price: any remainder would keep the step waiting.
    co_await UseControl(buyButton, [] { return Prefs::GetInt(C::COINS) == 0; });
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 10;
    Say(BACK_TEXT);
    FingerMove(backFromFurniture);
    // Finished when the window's flag has dropped again.
    co_await UseControl(backFromFurniture, [hud] { return !hud->isFurnitureUpgradeWindowOpen; });
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);
}

void Tutorial::GiveCoins() {
    Wallet* wallet = Wallet::instance;
    if (!wallet) return;
    // The shower flies over the HUD; while the furniture window covers it, the window's own counter
    // counts the gift instead.
    if (wallet->gameObject().activeInHierarchy())
        wallet->IncreaseCoins(GIFT_COINS, wallet->coinStartPosition);
    else
        wallet->IncreaseCoins(GIFT_COINS);
    // Written out at once, so the gift does not wait for a later save.
    Prefs::Save();
    if (FurnitureUtils* furniture = FurnitureUtils::instance) {
        // The window's counter is refreshed after the coins are added, then punched to draw the
        // eye.
        furniture->UpdateCoinText();
        if (furniture->coinText)
            engine::Tween::PunchScale(furniture->coinText->transform(), {COUNTER_PUNCH, COUNTER_PUNCH, 0},
                                      0.5f);
    }
}

// Waits for done, but no longer than the given time: started at second 20 with 3 seconds, it ends
// at 23 at the latest. The condition is tested first on each check.
engine::Task Tutorial::WaitSecondsOr(double seconds, std::function<bool()> done) {
    const double until = engine().time().time + seconds;
    co_await WaitUntil(
        [this, until, done = std::move(done)] { return done() || engine().time().time >= until; });
}

// Turns the left cheek on and swings the finger beside and back to the head until the pet's flag
// reports a hit.
engine::Task Tutorial::CheekHit() {
    step = 11;
    Say(HIT_TEXT);
    if (leftCheek) leftCheek->SetActive(true);
    // A missing pet counts as a hit, so the tour cannot get stuck here.
    auto hit = [] { return !Character::instance || Character::instance->tutorial; };
    while (!hit() && head) {
        // Read again on every swing, so the finger follows a head that moves with the animation.
        const engine::Vector3 at = FingerMove::WorldPointOf(*head);
        FingerMove(at.x, at.y, at.z, HEAD_SWING);
        co_await WaitSecondsOr(SWING_WAIT, hit);
        if (hit()) break;
        FingerMove(head);
        co_await WaitSecondsOr(SWING_WAIT, hit);
    }
    // Does the waiting alone when there is no head to point at; after the loop it is already
    // satisfied.
    co_await WaitUntil(hit);
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);
}

// The bathroom tour, steps 1 to 4: brush at the sink, then close the tour and go to the real
// living room.
engine::Task Tutorial::BathRoomScript() {
    step = 1;
    co_await WaitForSeconds(BATHROOM_START);
    Say(GREAT_TEXT);
    co_await WaitForTouch();
    ClosePanel();
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 2;
    Say(TOUCH_OBJECTS_TEXT);
    ShowFinger(true);
    FingerMove(sink);
    // The sink answers only between here and the end of the brushing.
    if (sinkButton) sinkButton->usable = true;
    auto brushing = [] { return BathRoom::instance && BathRoom::instance->isBrushing; };
    // Skipped without a sink, as nothing could start the brushing; the wait for its end then
    // passes at once unless brushing is already under way.
    if (sinkButton) co_await WaitUntil(brushing);
    ShowFinger(false);
    ClosePanel();
    co_await WaitWhile(brushing);
    if (sinkButton) sinkButton->usable = false;
    co_await WaitForSeconds(AFTER_CLOSE);

    step = 3;
    Say(EXCELLENT_TEXT);
    co_await WaitForTouch();

    step = 4;
    finished = true;
    // The finished tour is recorded and the player's own coins are restored before the load, so
    // the living room opens with both in place.
    Prefs::SetInt(C::FIRST_START, 1);
    TourStage::GiveCoinsBack();
    engine().scenes().LoadScene(C::LIVINGROOM);
}

}  // namespace game
