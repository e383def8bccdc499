/*
 * Moves a coin in two stages that are started separately: MoveTo sets a point that Update drifts
 * towards, and FlyTo starts a coroutine that waits and then chases the target. Both write
 * localPosition in the parent rectangle's space, so the coin needs a parent with a RectTransform
 * to fly. FixedUpdate spins it independently of either stage. The flight ends by destroying the
 * coin's object.
 */
#include "game/progression/Coin.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/frame/Constants.h"

namespace game {

using engine::Vector3;

namespace {

constexpr engine::Vector2 COIN_SIZE{96, 96};

// Returns the target itself once it is within reach, so a step never overshoots. The zero test
// keeps the division below from dividing by zero. With a delta of (30, 40) the distance is 50, and
// a maximum of 10 gives a step of (6, 8).
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = delta.Length();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta * (maxDistance / distance);
}

engine::VectorCurve SlowingSpin() {
    engine::VectorCurve curve;
    curve.keys = {{0.0f, {1.0f, 0, 0}, engine::KeyInterpolation::Smooth},
                  {1.5f, {0.35f, 0, 0}, engine::KeyInterpolation::Smooth}};
    return curve;
}

}  // namespace

void Coin::Start() {
    trans = &transform();
    startTime = time().time;
    if (sound && engine::Prefs::GetInt(Constants::SOUND) == 1) sound->Play();
}

void Coin::FixedUpdate() {
    const float speed =
        rotationSpeed.empty() ? 0.0f : rotationSpeed.Evaluate(static_cast<float>(time().time - startTime)).x;
    // A new random amount each physics step: at factor 1 the coin turns 20 to 29 degrees, at 0.35
    // about 7 to 10. An empty curve gives factor 0 and no spin.
    const int degrees = engine().random().Range(SPIN_MIN_DEGREES, SPIN_MAX_DEGREES_EXCLUSIVE);
    transform().localEulerAngles.z += speed * static_cast<float>(degrees);
}

void Coin::Update() {
    if (!scattering_) return;
    Vector3& position = transform().localPosition;
    // At 500 units per second the drift covers 250 units within the half-second FLIGHT_DELAY, so a
    // scatter point nearer than that is reached before the flight begins.
    position = MoveTowards(position, scatterPoint_, SCATTER_SPEED * time().deltaTime);
    if (Vector3::Distance(position, scatterPoint_) < CLOSE_ENOUGH) scattering_ = false;
}

void Coin::MoveTo(Vector3 scatterPoint) {
    scatterPoint_ = scatterPoint;
    scattering_ = true;
}

void Coin::FlyTo(engine::GameObject& end) {
    // Set before the coroutine starts, because EndPoint reads it on every pass of the flight.
    end_ = &end;
    StartCoroutine(Flight(), "Flight");
}

std::optional<Vector3> Coin::EndPoint() const {
    const auto* space = transform().parent()
                            ? transform().parent()->gameObject().GetComponent<engine::RectTransform>()
                            : nullptr;
    if (!space || !end_) return std::nullopt;
    return PointIn(*space, *end_);
}

// onArrived runs only when the coin gets within 10 units of the target, and before the coin is
// destroyed. If the end point can no longer be found, the coin is destroyed without that call.
engine::Task Coin::Flight() {
    co_await engine::WaitForSeconds(FLIGHT_DELAY);
    while (true) {
        auto end = EndPoint();  // asked every frame: the counter may move with its panel
        if (!end) break;        // the counter has gone: nothing to fly to
        Vector3& position = transform().localPosition;
        position = MoveTowards(position, *end, FLIGHT_SPEED * time().deltaTime);
        if (Vector3::Distance(position, *end) < CLOSE_ENOUGH) {
            if (onArrived) onArrived();
            break;
        }
        co_await engine::NextFrame();
    }
    engine().Destroy(&gameObject());
}

// Screen coordinates are the common ground between the two kinds of target: each is first turned
// into a screen point and then into the rectangle's space. An interface rectangle takes
// precedence; a target with neither a rectangle nor a world-to-screen function gives none.
std::optional<Vector3> Coin::PointIn(const engine::RectTransform& space, const engine::GameObject& target) {
    std::optional<engine::Vector2> screen;
    if (const auto* rect = target.GetComponent<engine::RectTransform>())
        screen = rect->ScreenPoint();
    else if (target.engine().worldToScreenPoint)
        screen = target.engine().worldToScreenPoint(target);
    if (!screen) return std::nullopt;
    const engine::Vector2 local = space.ScreenToLocal(*screen);
    return Vector3{local.x, local.y, 0.0f};
}

engine::Prefab Coin::Template() {
    // Runs for each coin built, so each gets its own audio source and its own curve; coin.sound
    // points to the source on the same object.
    return [](engine::GameObject& root) {
        auto& assets = engine::AssetRegistry::Get();
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.sizeDelta = COIN_SIZE;
        auto& image = root.AddComponent<engine::Image>(assets.GetSprite("ui/coin"));
        image.raycastTarget = false;  // coins never catch a touch meant for the room
        auto& source = root.AddComponent<engine::AudioSource>();
        source.clip = assets.GetAudioClip("coins/coin");
        auto& coin = root.AddComponent<Coin>();
        coin.sound = &source;
        coin.rotationSpeed = SlowingSpin();
    };
}

}  // namespace game
