#pragma once
// Emits, moves and draws particles (stars, bubbles, sleep symbols, coins, explosions): emission rate
// and bursts over a looping or one-shot duration, start values drawn per particle, colour and size
// over the lifetime, gravity, spin, a cone, circle or box shape, local or world simulation. The
// randomness comes from a generator seeded once from the engine's, so a run repeats for a seed.

#include <vector>

#include "engine/animation/ParticleSettings.h"
#include "engine/core/Random.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float rotation = 0.0f;  // degrees
    float angularVelocity = 0.0f;
    Color startColor = Color::White();
};

class ParticleSystem : public Renderable {
  public:
    static constexpr float GRAVITY = 9.81f;  // world units per second squared at gravity modifier 1

    // --- main ---
    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    MinMax startLifetime = 5.0f;
    MinMax startSpeed = 5.0f;
    MinMax startSize = 1.0f;  // world units across
    MinMax startRotation = 0.0f;
    MinMax angularVelocity = 0.0f;  // degrees per second
    ColorRange startColor;
    float gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    bool ignoreTimeScale = false;
    // --- modules ---
    ParticleEmission emission;
    ParticleShape shape;
    ColorOverLifetime colorOverLifetime;
    SizeOverLifetime sizeOverLifetime;
    // --- look ---
    ParticleLook look = ParticleLook::Circle;
    SpritePtr sprite;  // for ParticleLook::Sprite; its longer side is scaled to the particle size

    // Starts emitting (a new cycle if it was stopped); particles already out stay.
    void Play();
    // Stops emitting; particles already out live on unless cleared.
    void Stop(bool clear = false);
    void Clear();
    // Emits this many particles at once, playing or not.
    void Emit(int count);

    // Emitting, or (once a one-shot cycle has ended) still showing its particles; false right after Stop.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return static_cast<float>(cycleTime_); }
    // Colour and size a particle shows now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Moves the particles and emits new ones (the animation system calls it each frame).
    void Simulate(float deltaTime);

    void Draw(RenderContext& context) override;

    void Awake() override;
    // Plays on awake from Start (so fields set right after AddComponent count) and on each re-enable.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Spawn(int count);
    void EmitOverCycle(double from, double to, bool includeFrom);

    Random random_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool cycleStartPending_ = false;  // bursts at time 0 of a new cycle are due
    double cycleTime_ = 0.0;
    double emitCarry_ = 0.0;  // fractions of particles owed to the rate
};

}  // namespace engine
