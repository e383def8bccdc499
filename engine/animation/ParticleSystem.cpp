/*
 * Runs a particle effect from emission to drawing. Simulate ages and moves the living particles,
 * removes the expired ones, then walks the elapsed time through the emission cycle; EmitOverCycle
 * turns each stretch of it into a count, and Spawn draws the start values. Draw works out size and
 * colour from each particle's age. Two flags carry the state: both are set while emitting, only
 * playing_ while the last particles of a one-shot cycle live on, and neither after Stop or the
 * end.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Keeps the cycle above zero, so Simulate's loop moves forward even for a duration of 0.
constexpr float MIN_DURATION = 0.01f;
// A 10 s step over a 0.01 s cycle would need about 1000 passes; the loop gives up after 100 wraps
// and drops the remaining time.
constexpr int MAX_CYCLES_PER_STEP = 100;  // a huge step over a short looping cycle

// Positive degrees turn counter-clockwise with y up: (0, 1) by 90 gives (-1, 0).
Vector2 Rotated(Vector2 v, float degrees) {
    const float r = degrees * math::DEG2RAD;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void ParticleSystem::Awake() {
    // One draw from the engine's generator: repeatable for a seed, and the particles' own draws do not
    // shift the game's random numbers.
    random_.Seed(static_cast<uint64_t>(engine().random().Range(0, INT_MAX)));
}

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    engine().System<AnimationSystem>().Register(*this);
    // Disabling leaves the flags alone, so a system disabled while emitting goes on within its old
    // cycle: Play returns at once.
    if (started() && playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    if (auto* system = engine().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

void ParticleSystem::Play() {
    // A running cycle is not restarted. A one-shot whose cycle is over has emitting_ false and
    // does start again, even with particles still out.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0;
    emitCarry_ = 0.0;
    cycleStartPending_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // With 995 alive of 1000, a request for 20 yields 5. The result may be zero or negative, and
    // then the loop does not run.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    const Transform& t = transform();
    for (int i = 0; i < count; ++i) {
        // Box keeps this upward direction; the other shapes replace it.
        Vector2 position, direction{0, 1};
        switch (shape.type) {
            case ParticleShapeType::Cone:
                position = {random_.Range(-shape.radius, shape.radius), 0};
                direction = Rotated({0, 1}, random_.Range(-shape.angle, shape.angle));
                break;
            case ParticleShapeType::Circle: {
                const float a = random_.Range(0.0f, shape.arc) * math::DEG2RAD;
                direction = {std::cos(a), std::sin(a)};
                // Area grows with the square of the radius, so the root is needed to avoid
                // crowding the middle: a draw of 0.25 lands at half the radius, which encloses a
                // quarter of the area.
                position = direction * (shape.radius * std::sqrt(random_.Value()));  // even over the area
                break;
            }
            case ParticleShapeType::Box:
                // boxSize is the full extent: a width of 4 gives offsets from -2 to 2.
                position = {random_.Range(-shape.boxSize.x, shape.boxSize.x) * 0.5f,
                            random_.Range(-shape.boxSize.y, shape.boxSize.y) * 0.5f};
                break;
        }
        position = Rotated(position, shape.rotation);
        direction = Rotated(direction, shape.rotation);
        Particle p;
        const float speed = startSpeed.Draw(random_);
        // World particles take the object's transform once, at birth, and the velocity takes only
        // its rotation, not its scale. Local ones stay untransformed because Draw applies the
        // object's transform.
        if (simulationSpace == SimulationSpace::World) {
            p.position = t.TransformPoint(position).XY();
            p.velocity = Rotated(direction, t.rotationZ()) * speed;
        } else {
            p.position = position;
            p.velocity = direction * speed;
        }
        // The lower bound keeps the division by lifetime in ColorOf and SizeOf valid.
        p.lifetime = std::max(1e-3f, startLifetime.Draw(random_));
        p.startSize = startSize.Draw(random_);
        p.rotation = startRotation.Draw(random_);
        p.angularVelocity = angularVelocity.Draw(random_);
        p.startColor = startColor.Draw(random_);
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitOverCycle(double from, double to, bool includeFrom) {
    if (!emission.enabled) return;
    // Whole particles are spawned and the fraction waits: 10 per second over 0.25 s owes 2.5, so 2
    // come out and 0.5 is carried.
    emitCarry_ += static_cast<double>(std::max(0.0f, emission.rateOverTime)) * (to - from);
    // The allowance keeps 60 steps of 1/60 s at 10 per second at 10 particles, not 9 by rounding.
    const auto owed = static_cast<int>(std::floor(emitCarry_ + 1e-6));
    // Rounding up through the allowance can leave a tiny negative remainder, which is cut to 0.
    emitCarry_ = std::max(0.0, emitCarry_ - owed);
    int count = owed;
    // A stretch excludes its start and includes its end, so a burst on the border of two steps
    // fires once. includeFrom admits the start for a cycle's first stretch; otherwise a burst at
    // time 0 would be missed.
    for (const ParticleBurst& b : emission.bursts)
        if ((b.time > from || (includeFrom && b.time >= from)) && b.time <= to) count += b.count;
    Spawn(count);
}

void ParticleSystem::Simulate(float deltaTime) {
    const double dt = std::max(0.0f, deltaTime);
    const auto step = static_cast<float>(dt);
    // Gravity pulls down the screen; in local space that is turned and scaled into the object's axes.
    Vector2 gravity{0, -GRAVITY * gravityModifier};
    // Draw will turn and scale local positions, so gravity gets the inverse here. For an object
    // turned 90 degrees it points along local -x, and a scale of 2 halves it. An axis scaled to
    // almost zero gets no pull.
    if (simulationSpace == SimulationSpace::Local) {
        const Transform& t = transform();
        const Vector3 scale = t.lossyScale();
        gravity = Rotated(gravity, -t.rotationZ());
        gravity = {std::fabs(scale.x) > 1e-6f ? gravity.x / scale.x : 0.0f,
                   std::fabs(scale.y) > 1e-6f ? gravity.y / scale.y : 0.0f};
    }
    for (Particle& p : particles_) {
        p.age += step;
        // Velocity changes first, so this step's gravity already counts in the move below.
        p.velocity += gravity * step;
        p.position += p.velocity * step;
        p.rotation += p.angularVelocity * step;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission follows the move, so new particles keep age 0 and their spawn position until the
    // next step.
    if (isEmitting()) {
        const double cycle = std::max(MIN_DURATION, duration);
        double from = cycleTime_;
        double to = from + dt;
        // Splits the step at cycle ends: at 4.9 s of a 5 s cycle, a 0.2 s step emits over 4.9 to 5
        // and then over 0 to 0.1.
        for (int cycles = 0;; ++cycles) {
            const bool includeFrom = cycleStartPending_;
            cycleStartPending_ = false;
            if (to < cycle || cycles >= MAX_CYCLES_PER_STEP) {
                EmitOverCycle(from, std::min(to, cycle), includeFrom);
                cycleTime_ = std::min(to, cycle);
                break;
            }
            EmitOverCycle(from, cycle, includeFrom);
            // A one-shot drops the time past its end; playing_ stays set until the last particle
            // is gone.
            if (!looping) {
                emitting_ = false;
                cycleTime_ = cycle;
                break;
            }
            to -= cycle;
            from = 0.0;
            cycleStartPending_ = true;  // bursts at the start of the next cycle
        }
    }
    // A one-shot system has played once its cycle is over and its particles are gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.startColor;
    const Color m =
        Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, math::Clamp01(p.age / p.lifetime));
    return {p.startColor.r * m.r, p.startColor.g * m.g, p.startColor.b * m.b, p.startColor.a * m.a};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.startSize;
    return p.startSize *
           math::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, math::Clamp01(p.age / p.lifetime));
}

void ParticleSystem::Draw(RenderContext& context) {
    // World particles already hold world coordinates, so no object transform is added.
    const Affine2D base = simulationSpace == SimulationSpace::Local ? Affine2D::FromTransform(transform())
                                                                    : Affine2D::Identity();
    for (const Particle& p : particles_) {
        const float size = SizeOf(p);
        const Color color = ColorOf(p);
        if (size <= 0.0f || color.a <= 0.0f) continue;
        const Affine2D m = base * Affine2D::TRS(p.position, p.rotation, {size, size});
        if (look == ParticleLook::Sprite && sprite) {
            const Vector2 s = sprite->size();
            // Scaling the longer side to 1 lets m set the final size: a 2 by 1 sprite at size 3 is
            // drawn 3 by 1.5.
            const float longer = std::max(s.x, s.y);
            context.DrawSprite(*sprite, longer > 0.0f ? m * Affine2D::Scaling({1 / longer, 1 / longer}) : m,
                               color);
        } else if (look == ParticleLook::Square) {
            context.DrawRect({-0.5f, -0.5f, 1.0f, 1.0f}, color, m);
        } else {
            // Also reached for the Sprite look when no sprite is set. Radius 0.5 makes the size a
            // diameter.
            context.DrawCircle({0, 0}, 0.5f, color, m);
        }
    }
}

}  // namespace engine
