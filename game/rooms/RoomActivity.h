#pragma once
// What the rooms' activities share: the refusals ("Wake me up" while the pet sleeps, "Can't play anymore"
// once the room's energy is full enough), the toy reward, the way to the wardrobe and the rebinding of
// the HUD's furniture controls to the room's own handler.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Messages.h"

namespace game {

class UIButtonHandler;

class RoomActivity {
  public:
    static constexpr float PAYING_ENERGY = 95.0f;  // coins and experience only below this energy
    static constexpr Message CANT_PLAY{"activity.cantPlay"};
    static constexpr int TOY_COINS = 2;
    static constexpr int TOY_XP_MIN = 5;  // 5 to 7 experience points (upper bound excluded)
    static constexpr int TOY_XP_END = 8;
    static constexpr int TOY_ENERGY_MIN = 10;  // 10 to 14 energy (upper bound excluded)
    static constexpr int TOY_ENERGY_END = 15;

    RoomActivity() = delete;

    // The room's HUD, found even before it has started (rooms start before their HUD).
    static UIButtonHandler* Hud(const engine::Component& owner);
    static bool IsSleeping();
    // The strip button of the room on screen (its gauge shows the room's energy), null off the strip.
    static engine::GameObject* RoomButton(const engine::Component& owner, UIButtonHandler& hud);
    // Shows the message in the purchase panel with only an OK button.
    static void Refuse(const engine::Component& owner, const std::string& message);
    // "Wake me up" while the pet sleeps; true if refused.
    static bool RefusedWhileAsleep(const engine::Component& owner);
    // "Wake me up" while asleep, "Can't play anymore" at 95 or more of the energy; true if refused.
    static bool Refused(const engine::Component& owner, const char* energy);
    // The level-complete or experience-level panel of the HUD is showing.
    static bool LevelPanelsShowing(const engine::Component& owner);
    // Two coins and 5 to 7 experience points while the energy is below 95; 10 to 14 energy in any case,
    // animated on the room's gauge.
    static void PayToy(const engine::Component& owner, const char* energy);
    // Nothing for the baby; "Wake me up" while asleep; else remembers this room and opens the wardrobe.
    static void OpenWardrobe(const engine::Component& owner);
    // The HUD's furniture button and the window's back button call the room's handler instead, which
    // arranges the room's own buttons and then toggles the window through the HUD.
    static void BindFurnitureButton(const engine::Component& owner, std::function<void()> handler);
    static void ToggleFurnitureWindow(const engine::Component& owner);
    static bool FurnitureWindowOpen(const engine::Component& owner);
    static void SetActive(engine::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }
};

}  // namespace game
