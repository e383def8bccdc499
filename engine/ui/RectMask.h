#pragma once
// Clips the drawing of its object's children to its rectangle, and touches outside it miss them.

#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
