#pragma once
// A part of the engine that works at fixed points of the frame (interface events, physics, tweens,
// animation, particles, audio, rendering). Systems run in ascending order() within each point.

namespace engine {

class Engine;
class Scene;
class GameObject;

class EngineSystem {
  public:
    explicit EngineSystem(Engine& engine) : engine_(engine) {}
    virtual ~EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;

    virtual int order() const { return 0; }
    // Frame point 1, after the platform's input has been read (interface event routing).
    virtual void AfterInput() {}
    // Frame point 2, inside each fixed step after the components' FixedUpdate.
    virtual void PhysicsStep(float /*dt*/) {}
    // Frame point 2, after PhysicsStep: contact and trigger callbacks.
    virtual void AfterPhysicsStep() {}
    // Frame point 5: tweens, animation state machines, particles.
    virtual void Animate() {}
    // Frame point 7.
    virtual void Render() {}
    // An object is about to be destroyed (with its scene or on its own).
    virtual void OnObjectDestroying(GameObject& /*object*/) {}
    virtual void OnSceneUnloaded(Scene& /*scene*/) {}
    // The application goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    Engine& engine() const { return engine_; }

  private:
    Engine& engine_;
};

}  // namespace engine
