#pragma once
// The one gate between the player's touches and the pets: panels, the shower, the level-up, the furniture
// window and the microphone take named holds on it while they are open; the pets and the rooms ask it
// whether a body zone (or the fart) is blocked. Which hold blocks which zone is one table of rules.

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class TouchGate {
  public:
    TouchGate() = delete;

    enum class Hold { LevelUp, Shower, Toilet, Brushing, PurchasePanel, FurnitureWindow, Microphone, Tour };
    // Touch stands for every body zone at once; the fart is no touch, only the pets' own act.
    enum class Zone { Touch, Head, Tummy, Chest, Feet, Cheek, Fart };
    enum class Pet { GrownUp, Baby };

    // A hold is on while its condition is true; the holder releases it (by the id) when it goes away.
    static int Take(Hold hold, std::function<bool()> condition);
    static void Release(int id);
    static bool Held(Hold hold);
    static bool Blocked(Zone zone, Pet pet);
    // The zone a collider's object name stands for (Touch for any other name).
    static Zone ZoneOf(std::string_view colliderName);
    // Whether a touch that began over this interface object still reaches the pets (a panel's see-through
    // dim, marked with TouchThrough).
    static bool LetsThrough(const engine::GameObject* widget);
    // Every hold dropped (tests, between games).
    static void Reset();
};

// Marks a widget that covers the screen without hiding the pets from the player's fingers.
class TouchThrough : public engine::Component {};

}  // namespace game
