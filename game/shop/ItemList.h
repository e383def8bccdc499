#pragma once
// A marker a scene may carry beside its catalogue readers; it holds nothing and does nothing.

#include "engine/scene/Component.h"

namespace game {

class ItemList : public engine::Component {};

}  // namespace game
