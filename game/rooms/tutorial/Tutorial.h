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
#include "game/frame/Messages.h"

namespace game {

class FingerMove;
class TutorialSink;

class Tutorial : public engine::Component {
  public:
    static Tutorial* instance;

    // The sentences, as the player reads and hears them (entries of the message catalogue).
    static constexpr Message MICROPHONE_TEXT{"tutorial.1"};
    static constexpr Message AWESOME_TEXT{"tutorial.2"};
    static constexpr Message SHOPPING_TEXT{"tutorial.3"};
    static constexpr Message FLOOR_TEXT{"tutorial.4"};
    static constexpr Message BUY_TEXT{"tutorial.5"};
    static constexpr Message NO_COINS_TEXT{"tutorial.6"};
    static constexpr Message ADD_COINS_TEXT{"tutorial.7"};
    static constexpr Message TRY_AGAIN_TEXT{"tutorial.8"};
    static constexpr Message BACK_TEXT{"tutorial.9"};
    static constexpr Message HIT_TEXT{"tutorial.10"};
    static constexpr Message OUCH_TEXT{"tutorial.11"};
    static constexpr Message OTHER_ROOM_TEXT{"tutorial.12"};
    static constexpr Message GREAT_TEXT{"tutorial.13"};
    static constexpr Message TOUCH_OBJECTS_TEXT{"tutorial.14"};
    static constexpr Message EXCELLENT_TEXT{"tutorial.15"};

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
    std::string firstSentence = Messages::Text("tutorial.hello");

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
