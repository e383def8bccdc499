#pragma once
// One flying coin of a reward: it scatters from where the coins were earned, spins, and after half a
// second flies into the coin counter, where it vanishes.

#include <functional>
#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Coin : public engine::Component {
  public:
    // Coins move on the interface at the world's scale: one world unit is 100 canvas units.
    static constexpr float UNIT = 100.0f;
    static constexpr float SCATTER_SPEED = 5.0f * UNIT;  // per second
    static constexpr float FLIGHT_SPEED = 20.0f * UNIT;  // per second
    static constexpr float CLOSE_ENOUGH = 0.1f * UNIT;
    static constexpr double FLIGHT_DELAY = 0.5;
    static constexpr int SPIN_MIN_DEGREES = 20;  // per physics step, times the curve: 20 to 29
    static constexpr int SPIN_MAX_DEGREES_EXCLUSIVE = 30;

    engine::VectorCurve rotationSpeed;  // x: the spin factor over the seconds since creation
    engine::Transform* trans = nullptr;
    double startTime = 0.0;
    engine::AudioSource* sound = nullptr;  // played once when the coin appears
    std::function<void()> onArrived;       // the counter's answer when the coin lands in it

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // Drifts towards the point (in the parent rectangle's space) until it is close.
    void MoveTo(engine::Vector3 scatterPoint);
    // After FLIGHT_DELAY, flies into the target and is destroyed there.
    void FlyTo(engine::GameObject& end);

    // The template of a coin: its picture, its sound and a spin that slows down.
    static engine::Prefab Template();
    // Where a target (an interface rectangle or a world object) appears, in the space of a rectangle.
    static std::optional<engine::Vector3> PointIn(const engine::RectTransform& space,
                                                  const engine::GameObject& target);

  private:
    engine::Task Flight();
    std::optional<engine::Vector3> EndPoint() const;

    bool scattering_ = false;
    engine::Vector3 scatterPoint_;
    engine::Handle<engine::GameObject> end_;
};

}  // namespace game
