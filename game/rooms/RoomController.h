#pragma once
// What every room controller shares: it is the single instance of its class while its room is loaded.
// A room's activities grow in its own controller (game/rooms/<room>/).

#include "engine/scene/Component.h"

namespace game {

template <class Self>
class RoomController : public engine::Component {
  public:
    static inline Self* instance = nullptr;

    void Start() override { BindInstance(instance); }
};

}  // namespace game
