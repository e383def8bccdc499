#pragma once
// The settings card (sound and music switches, rate, more apps, information, exit), the information card
// with the privacy link and the exit question, and the store addresses they open.

#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

struct SettingsPanels {
    SettingsPanels() = delete;

    static void Build(engine::GameObject& canvas, UIButtonHandler& hud);
    // The store addresses and the identity of the build, read when the HUD starts.
    static void ReadAddresses(UIButtonHandler& hud);

    static void ToggleSettings(UIButtonHandler& hud);
    static void ToggleInfo(UIButtonHandler& hud);
    static void ToggleExit(UIButtonHandler& hud);
    static void Sound(UIButtonHandler& hud);
    static void Music(UIButtonHandler& hud);
    static void RefreshSwitchPictures(UIButtonHandler& hud);
    static void Rate(UIButtonHandler& hud);
    static void MoreApps(UIButtonHandler& hud);
    static void PrivacyPolicy(UIButtonHandler& hud);
    // Opens the guided tour; a sleeping pet asks to be woken first.
    static void HowToPlay(UIButtonHandler& hud);
};

}  // namespace game
