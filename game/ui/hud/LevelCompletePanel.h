#pragma once
// The level-complete panel's own open animation: the card pops in, then the three reward slots one after
// another, each with the unlock jingle while there are rewards left to celebrate.

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class LevelCompletePanel : public engine::Component {
  public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr float FIRST_SLOT_DELAY = 0.45f;  // the cover opens first
    static constexpr float SLOT_INTERVAL = 0.3f;

    // How many more times the unlock sound may play: the number of filled slots, set as the panel opens.
    int maxTimesSoundSouldPlay = 0;
    engine::AudioSource* audioSource = nullptr;
    engine::Transform* card = nullptr;
    std::array<engine::Transform*, SLOT_COUNT> slots{};

    void OnEnable() override;

    // One beat of the open animation: the unlock sound, while maxTimesSoundSouldPlay was above 0.
    void PlaySound();

  private:
    engine::Task OpenAnimation();
};

}  // namespace game
