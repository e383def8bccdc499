#pragma once
// The speech balloon over the room: one short sentence of the character at a time, open at least 2 s
// (touches are ignored until then) and at most 6 s.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/EnergyHandler.h"

namespace game {

// It is the room's voice for the reminders while the grown-up rests.
class DialogueBalloon : public engine::Component, public EnergyHandler::Speaker {
  public:
    static DialogueBalloon* instance;

    static constexpr float PROTECTED_SECONDS = 2.0f;  // a touch closes the balloon only after this
    static constexpr double OPEN_SECONDS = 6.0;       // the balloon closes by itself after this
    static constexpr float POP_SECONDS = 0.25f;

    engine::Text* messageText = nullptr;
    engine::GameObject* balloon = nullptr;  // the picture, shown while a sentence is open
    bool isDialogueOpen = false;
    float timer = PROTECTED_SECONDS;  // time left before a touch may close the balloon

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool ReadyToSpeak() const override;
    void Speak(const std::string& sentence) override { ShowDialogue(sentence); }

    // Shows a sentence; ignored while one is shown.
    void ShowDialogue(const std::string& message);
    // For a close button: closes the balloon once its protected time has run out.
    void CloseDialogue();

    // Builds a closed balloon on the canvas, its tail pointing down-left at the speaker below it.
    static DialogueBalloon& Create(engine::GameObject& canvas, engine::Vector2 position = {110, 430});

  private:
    engine::Task ShowRoutine(std::string message);
    engine::Task CloseRoutine();
    void Open();
    void Close();
};

}  // namespace game
