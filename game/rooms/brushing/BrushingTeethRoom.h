#pragma once
// The tooth-brushing mirror: a short scene that plays by itself. It pays at its start and near its end
// and goes back to the bathroom behind the circle after about 13 s.

#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace game {

class TransitionCircle;

class BrushingTeethRoom : public engine::Component {
  public:
    static BrushingTeethRoom* instance;

    static constexpr const char* BRUSHING_ANIMATION = "BrushingTeeth";
    static constexpr int ENERGY_MIN = 30, ENERGY_MAX = 34;
    static constexpr int XP_MIN = 2, XP_MAX = 3;
    static constexpr int COINS_MIN = 2, COINS_MAX = 4;
    static constexpr float BEFORE_SOUND = 1.85f;
    static constexpr float BRUSHING_SECONDS = 8.55f;
    static constexpr float AFTER_COINS = 2.5f;
    static constexpr float CLOSING_SECONDS = 0.35f;

    TransitionCircle* transitionCircle = nullptr;
    engine::AudioSource* audioSource = nullptr;  // holds the brushing sound

    void Awake() override;
    void Start() override;

  private:
    engine::Task Sequence();
};

}  // namespace game
