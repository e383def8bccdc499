#pragma once
// The runner's interface: main screen, menu panels, in-run counters, pause and finish, shop, banner.
#include "engine/scene/GameObject.h"

namespace game {

class MiniGame1GUIManager;
class MiniGame1MissionManager;
class MiniGame1MusicHandler;

void BuildMiniGame1Screens(engine::GameObject& canvas, MiniGame1GUIManager& gui,
                           MiniGame1MissionManager& missions, MiniGame1MusicHandler& music);

}  // namespace game
