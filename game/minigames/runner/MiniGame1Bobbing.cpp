/*
 * Moves its object up and down on a sine wave in each fixed step, leaving x and z alone.
 */
#include "game/minigames/runner/MiniGame1Bobbing.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

void MiniGame1Bobbing::OnEnable() {
    originalPos = transform().position().y;
    paused = false;
}

void MiniGame1Bobbing::FixedUpdate() {
    if (paused) return;
    const float t = static_cast<float>(time().time);
    // The sine plus 1 spans 0 to 2, so with distance 1 the height runs from originalPos to
    // originalPos + 1.
    nextPos = originalPos + (std::sin(t * speed + offset) + 1.0f) * distance * 0.5f;
    const engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, nextPos, at.z});
}

}  // namespace game
