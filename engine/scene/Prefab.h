#pragma once
// A prefab fills a fresh root object with components and children.

#include <functional>

namespace engine {

class GameObject;

using Prefab = std::function<void(GameObject& root)>;

}  // namespace engine
