#pragma once
// The heads-up display of a room scene (one per room): the hub through which rooms and characters
// animate gauges, refresh the experience bar and open the levels map.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler : public engine::Component {
  public:
    static UIButtonHandler* instance;

    // Raised by the energy timer when an energy changed: the gauges are refreshed in the next frame.
    bool updateButtonsTrigger = false;

    void Start() override;

    // Experience changed: animate the bar towards the progress in the level, then UnlockLevels() and,
    // if the level rose, the level-up sequence.
    virtual void RefreshXp();
    // Hides the lock of every level marker up to and including the current level.
    void UnlockLevels();
    // Animates energyButton's gauge from the stored energy and changes the energy by the amount.
    void AddEnergy(const std::string& energyName, engine::GameObject* energyButton, float amountOfEnergy);
    // Remembers this room and opens the levels map.
    void OnButton_Levels();
};

}  // namespace game
