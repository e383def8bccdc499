#pragma once
// Switches the picture and the trigger of one world element (an obstacle, a coin, a torpedo, a
// power-up) on or off, as a hit, a pickup or a recycling does.
#include "engine/scene/GameObject.h"

namespace game {

void MiniGame1SwitchElement(engine::GameObject& element, bool on);
// Every direct child of a group back on.
void MiniGame1SwitchChildren(engine::GameObject& group);

}  // namespace game
