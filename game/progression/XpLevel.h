#pragma once
// Experience points and levels (persistent, single instance).

#include "engine/scene/Component.h"

namespace game {

class XpLevel : public engine::Component {
public:
    static XpLevel* instance;
    void Start() override;
};

}  // namespace game
