#pragma once
// The rewards the care rooms pay: coins flying from the wallet's start point, experience, and energy
// with the HUD's gauge (or straight into the store where the room has no gauge for it).

#include <string>

#include "engine/core/Random.h"

namespace game {

struct RoomRewards {
    RoomRewards() = delete;

    static void Coins(int coins, bool refreshCounter = true);
    static void Experience(int points);
    // Through the HUD's gauge of that energy when the room shows one, else without the animation.
    static void EnergyWithGauge(const std::string& energyName, float amount);
    static void Energy(const std::string& energyName, float amount);
    static float Stored(const std::string& energyName);
    // A whole number drawn from min to max, both included.
    static int Between(engine::Random& random, int min, int max);
    // The saved switch and messages the rooms ask before acting.
    static bool SoundOn();
    static bool Asleep();
    static void Message(const std::string& message);
};

}  // namespace game
