/*
 * Puts a pooled power-up at a random depth; nothing spawns while canSpawn is off or TakeRandom
 * gives null.
 */
#include "game/minigames/runner/MiniGame1PowerupLayer.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/runner/MiniGame1WorldElement.h"

namespace game {

void MiniGame1PowerupLayer::SpawnElement(bool /*inMiddle*/) {
    if (!canSpawn) return;
    engine::Transform* powerup = TakeRandom();
    if (!powerup) return;
    powerup->SetPosition({startAt, Dice().Range(minDepth, maxDepth), 0.0f});
    MiniGame1SwitchElement(powerup->gameObject(), true);
    // The submarine's pickup turns the trail off, so a reused power-up needs it back on.
    if (engine::Transform* trail = powerup->Find("Trail")) trail->gameObject().SetActive(true);
    Activate(*powerup);
}

}  // namespace game
