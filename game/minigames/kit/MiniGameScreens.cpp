/*
 * Handles the quit and exit dialogs for mini-game screens: quitting ends in the derived class's
 * OnButton_Home, exiting loads the menu scene.
 */
#include "game/minigames/kit/MiniGameScreens.h"

#include "engine/scene/Engine.h"
#include "game/minigames/kit/MiniGameScene.h"

namespace game {

void MiniGameScreens::Show(engine::GameObject* panel, bool visible) {
    if (panel) panel->SetActive(visible);
}

void MiniGameScreens::SetTimeScale(float scale) {
    engine().time().timeScale = scale;
}

// Closes at most one dialog per call, quit before exit. It goes through the No handlers, so
// closing by the back key also plays the click.
bool MiniGameScreens::CloseDialog() {
    if (Showing(quitPanel))
        OnButton_QuitNo();
    else if (Showing(exitPanel))
        OnButton_ExitNo();
    else
        return false;
    return true;
}

void MiniGameScreens::OnButton_Quit() {
    ButtonSound();
    Show(quitPanel, true);
}

// The click and hiding the quit panel are left to the derived class's OnButton_Home.
void MiniGameScreens::OnButton_QuitYes() {
    OnButton_Home();
}

void MiniGameScreens::OnButton_QuitNo() {
    ButtonSound();
    Show(quitPanel, false);
}

void MiniGameScreens::OnButton_Exit() {
    minigame::LoadMenu(engine());
}

void MiniGameScreens::OnButton_ExitYes() {
    ButtonSound();
    minigame::LoadMenu(engine());
}

void MiniGameScreens::OnButton_ExitNo() {
    ButtonSound();
    Show(exitPanel, false);
}

}  // namespace game
