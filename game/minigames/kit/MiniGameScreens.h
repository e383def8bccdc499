#pragma once
// What the screens of every mini-game share: the quit dialog (back to the game's own main screen), the
// exit dialog and button (back to the menu), the button click and the time scale.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class MiniGameScreens : public engine::Component {
  public:
    engine::GameObject* quitPanel = nullptr;
    engine::GameObject* exitPanel = nullptr;

    virtual void OnButton_Home() = 0;
    virtual void OnToggle_Sound(bool value) = 0;
    virtual void OnToggle_Music(bool value) = 0;
    virtual void OnButton_Quit();
    virtual void OnButton_QuitYes();
    virtual void OnButton_QuitNo();
    void OnButton_Exit();
    void OnButton_ExitYes();
    void OnButton_ExitNo();

  protected:
    // Closes the open quit or exit dialog; false when neither is open.
    bool CloseDialog();
    virtual void ButtonSound() const = 0;
    void SetTimeScale(float scale);
    static void Show(engine::GameObject* panel, bool visible);
    static bool Showing(const engine::GameObject* panel) { return panel && panel->activeSelf(); }
};

}  // namespace game
