/*
 * Activate puts the wave at its start and starts a timed sweep, which Update turns into a position
 * between the two end points. On the way, trigger hits switch obstacles off and remember the last
 * one that is not a torpedo. When the sweep ends, that obstacle's group is cleared and Reset hides
 * the wave until the next Activate.
 */
#include "game/minigames/runner/MiniGame1SonicBlast.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/runner/MiniGame1LevelGenerator.h"
#include "game/minigames/runner/MiniGame1Tags.h"
#include "game/minigames/runner/MiniGame1WorldElement.h"

namespace game {

void MiniGame1SonicBlast::Activate() {
    lastObstacle = nullptr;
    gameObject().SetActive(true);
    transform().SetPosition({startPosition.x, startPosition.y, 0.0f});
    sweep_.Start();
}

void MiniGame1SonicBlast::Update() {
    if (!sweep_.running) return;
    if (sweep_.Pass(engine::Component::time().deltaTime, 1.0f / time, paused)) {
        ClearGroup();
        // Must follow ClearGroup, because it forgets lastObstacle, the only link to the group.
        Reset();
        return;
    }
    const float p = std::min(sweep_.progress, 1.0f);
    const engine::Vector2 at = startPosition + (endPosition - startPosition) * p;
    transform().SetPosition({at.x, at.y, 0.0f});
}

void MiniGame1SonicBlast::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!sweep_.running || !object.CompareTag(MiniGame1Tags::OBSTACLE)) return;
    const engine::Vector3 at = object.transform().position();
    if (levelGenerator) levelGenerator->AddExplosionParticle({at.x, at.y});
    MiniGame1SwitchElement(object, false);
    // The flame is a separate child that the switch above does not reach. A torpedo is not
    // remembered, so it never picks the group to clear.
    if (object.name == MiniGame1Tags::TORPEDO) {
        if (engine::Transform* fire = object.transform().Find("TorpedoFire"))
            fire->gameObject().SetActive(false);
    } else {
        lastObstacle = &object;
    }
}

void MiniGame1SonicBlast::ClearGroup() {
    if (!lastObstacle) return;
    engine::Transform* group = lastObstacle->transform().parent();
    if (!group) return;
    for (engine::Transform* sibling : group->children())
        if (sibling->gameObject().CompareTag(MiniGame1Tags::OBSTACLE))
            MiniGame1SwitchElement(sibling->gameObject(), false);
}

void MiniGame1SonicBlast::Reset() {
    sweep_.Stop();
    lastObstacle = nullptr;
    transform().SetPosition({startPosition.x, startPosition.y, 0.0f});
    gameObject().SetActive(false);
}

}  // namespace game
