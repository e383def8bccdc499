/*
 * Creates a scene object holding a wallet and returns that component.
 */
#include "game/minigames/hub/MiniGameWallet.h"

#include "engine/scene/GameObject.h"

namespace game {

Wallet& AddMiniGameWallet(engine::Scene& scene) {
    return scene.CreateObject("Wallet").AddComponent<Wallet>();
}

}  // namespace game
