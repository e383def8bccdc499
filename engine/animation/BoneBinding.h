#pragma once
// Makes a clothing piece follow a body: each bone of the piece (every object under it) is matched by
// name with a bone of the body and takes that bone's world pose every frame, after the animators.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Transform;

class BoneBinding : public Component {
  public:
    struct Result {
        int bound = 0;                     // bones matched, in the piece's depth-first order
        std::vector<std::string> missing;  // bones of the piece the body lacks
    };

    Handle<GameObject> target;  // the body's rig root
    bool followActive = true;   // a bone hidden on the body hides on the piece too

    // Matches the piece's bones with the target's. With stopAtFirstMissing the bones after the first
    // unmatched one stay unbound, as the wardrobe's binder expects.
    Result Bind(bool stopAtFirstMissing = false);
    bool bound() const { return !pairs_.empty(); }
    // Copies the body's bone poses (the animation system calls it each frame).
    void Follow();

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Pair {
        Handle<GameObject> piece;
        Handle<GameObject> body;
    };
    std::vector<Pair> pairs_;
};

}  // namespace engine
