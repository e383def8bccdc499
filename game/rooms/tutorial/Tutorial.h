#pragma once
// The guided tour: a fixed script in the tour's living room (talk-back, the furniture shop, a cheek hit)
// and in the tour's bathroom (the sink). A text panel says what to do, the finger points at the one
// control that is usable, and the script waits until the player has done it. At the end of the bathroom
// the first start counts as done and the real living room opens.

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class FingerMove;
class TutorialSink;

class Tutorial : public engine::Component {
  public:
    static Tutorial* instance;

    // The sentences, as the player reads them.
    static constexpr const char* MICROPHONE_TEXT =
        "Tap on the mic and talk to me. Tap again to and I will repeat.";
    static constexpr const char* AWESOME_TEXT = "Awesome";
    static constexpr const char* SHOPPING_TEXT = "Let\u2019s go shopping!";
    static constexpr const char* FLOOR_TEXT = "To change room floor tap the floor icon";
    static constexpr const char* BUY_TEXT = "Click BUY to make a purchase!";
    static constexpr const char* NO_COINS_TEXT = "You do not have enough coins";
    static constexpr const char* ADD_COINS_TEXT = "I will add some coins";
    static constexpr const char* TRY_AGAIN_TEXT = "Try again";
    static constexpr const char* BACK_TEXT = "Wow, awesome, now let\u2019s get back";
    static constexpr const char* HIT_TEXT = "To play with me hit me!";
    static constexpr const char* OUCH_TEXT = "Ouch";
    static constexpr const char* OTHER_ROOM_TEXT = "Let\u2019s see the other room";
    static constexpr const char* GREAT_TEXT = "Great";
    static constexpr const char* TOUCH_OBJECTS_TEXT = "Touch different objects to use them!";
    static constexpr const char* EXCELLENT_TEXT = "Excellent! Now we can play.";

    static constexpr int GIFT_COINS = 100;
    static constexpr float HEAD_SWING = 4.5f;         // world units right of the head
    static constexpr double SWING_WAIT = 0.7;         // seconds at each end of the swing
    static constexpr double MICROPHONE_ANSWER = 1.0;  // a tap on the mic that starts no recording by then

    engine::GameObject* tutorialText = nullptr;  // the panel ("OpenPanel" / "ClosePanel")
    engine::GameObject* fingerPointer = nullptr;
    engine::GameObject* microphoneButton = nullptr;
    engine::GameObject* furnitureButton = nullptr;
    engine::GameObject* decorationButton = nullptr;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* backFromFurniture = nullptr;
    engine::GameObject* freeCoinsButton = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* leftCheek = nullptr;
    engine::GameObject* sink = nullptr;
    TutorialSink* sinkButton = nullptr;
    // The room's button the last step unlocks, and the scene it opens from here (the tour's living room:
    // the HUD's bathroom button, to the tour's bathroom). Found by name when the script starts.
    engine::GameObject* nextRoomButton = nullptr;
    std::string nextRoomButtonName;
    std::string nextRoomScene;
    // The first sentence of the living room.
    std::string firstSentence = "Hi! I am Lumi. Let me show you my home!";

    // The step the script is at (1 to 13 in the living room, 1 to 4 in the bathroom; 0 before the first).
    int step = 0;
    bool finished = false;  // the script has run to its end

    void Awake() override;
    void Start() override;
    void Update() override;

    // Moves the finger to the scene object in 1 s.
    void FingerMove(engine::GameObject* target);
    // Moves the finger to (x + xOffset, y, z) of the room in 1 s.
    void FingerMove(float x, float y, float z, float xOffset);

  private:
    bool InLivingRoom() const;
    // The furniture window reports that the player changed a piece.
    bool FurnitureChanged() const;
    // The tour's own furniture keys go, so each tour's purchase fails first and then succeeds.
    void ForgetTourFurniture();
    // The tour bathroom's pieces: the sink brushes, the others do nothing.
    void TakeOverBathRoomPieces();
    // Only the highlights of what the tour points at blink.
    void HideOtherHints();
    void FindControls();
    engine::Task Run();
    // Finds the controls, keeps the purchase panel's answers usable, hides the cheeks, leads the next
    // room's button to the tour's next scene.
    void Prepare();
    void ShowFinger(bool show);
    void Say(const std::string& sentence);
    void ClosePanel();
    bool TouchBegan() const;
    // A touch that began after the wait began (or after that many touches, when given).
    engine::Task WaitForTouch(int since = -1);
    engine::Task LivingRoomScript();
    engine::Task TalkBack();
    engine::Task Shopping();
    engine::Task CheekHit();
    // The tour's gift of coins, seen on whichever counter is on screen.
    void GiveCoins();
    // Waits that long, or less once the condition holds.
    engine::Task WaitSecondsOr(double seconds, std::function<bool()> done);
    engine::Task BathRoomScript();
    // Unlocks the control, waits for the condition and locks it again.
    engine::Task UseControl(engine::GameObject* control, std::function<bool()> done);

    ::game::FingerMove* finger_ = nullptr;
    bool microphonePressed_ = false;
    int touchesBegan_ = 0;  // frames in which a touch began, counted before the script's waits look
};

}  // namespace game
