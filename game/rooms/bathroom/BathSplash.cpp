/*
 * Registers a SplashWater operation that looks up the room at each call, doing nothing without
 * one.
 */
#include "game/rooms/bathroom/BathSplash.h"

#include "game/rooms/bathroom/BathRoom.h"

namespace game {

void BathSplash::Awake() {
    DefineOperation("SplashWater", [] {
        if (BathRoom::instance) BathRoom::instance->splashWaterVFX();
    });
}

}  // namespace game
