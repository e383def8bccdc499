#pragma once
// Implemented by components that want to hear when a 3D trigger collider on their object starts,
// keeps and stops overlapping another 3D collider (a sponge over a foam patch).

namespace engine {

class Collider;

class ITriggerListener3D {
  public:
    virtual ~ITriggerListener3D() = default;
    virtual void OnTriggerEnter3D(Collider& /*other*/) {}
    virtual void OnTriggerStay3D(Collider& /*other*/) {}
    virtual void OnTriggerExit3D(Collider& /*other*/) {}
};

}  // namespace engine
