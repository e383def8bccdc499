#pragma once
// The seven energies that run down in real time (persistent, single instance).

#include "engine/scene/Component.h"

namespace game {

class EnergyHandler : public engine::Component {
public:
    static EnergyHandler* instance;
    void Start() override;
};

}  // namespace game
