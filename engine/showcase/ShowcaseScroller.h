#pragma once
// Slides the texture of its sprite renderer sideways forever (the showcase's drifting clouds).

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ShowcaseScroller : public Component {
  public:
    float repeatsPerSecond = 0.05f;
    void Update() override {
        if (auto* r = gameObject().GetComponent<SpriteRenderer>())
            r->textureOffset.x += repeatsPerSecond * time().deltaTime;
    }
};

}  // namespace engine
