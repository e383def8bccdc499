/*
 * Schedules the removal of its own object when it starts.
 */
#include "game/characters/Fart.h"

#include "engine/scene/Engine.h"

namespace game {

void Fart::Start() {
    engine().Destroy(&gameObject(), LIFETIME);
}

}  // namespace game
