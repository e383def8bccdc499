#pragma once
// A 2D cut-out character: named bones (child objects carrying body-part sprites), attachment points
// for props and clothes, and skins that swap every bone's picture by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SpriteSet.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;
class Transform;

class CutoutRig : public Component {
  public:
    // Pictures the clips may switch to by name, besides the ones the bones show at the start.
    SpriteSet sprites;

    // Shows every bone's picture from the skin where the skin has a picture of that name; pictures the
    // skin lacks stay as they are. Later sprite switches look in the skin first.
    void SetSkin(std::shared_ptr<const SpriteSet> skin);
    void ClearSkin();
    const std::shared_ptr<const SpriteSet>& skin() const { return skin_; }

    // The picture a name stands for: the skin's, then the rig's own set, then the bones' first pictures.
    SpritePtr ResolveSprite(std::string_view name) const;
    // Shows a named picture on one of the rig's renderers (the name is kept across skin changes).
    bool ShowSprite(SpriteRenderer& renderer, std::string_view name);
    // The name a renderer's picture goes by (its sprite's name until a switch renamed it).
    std::string SpriteNameOf(const SpriteRenderer& renderer) const;

    // The first transform of that name under the rig, depth first, inactive ones included.
    Transform* FindBone(std::string_view name) const;
    // Puts an object on a named attachment point (or bone), at its origin; false when there is none.
    bool Attach(GameObject& item, std::string_view point, bool keepWorldPosition = false);

    // Collects the bones' renderers again (after parts were added).
    void Rebind();

  private:
    struct Part {
        Handle<SpriteRenderer> renderer;
        std::string name;
    };
    void EnsureBound() const;
    Part* PartOf(const SpriteRenderer& renderer) const;

    mutable bool bound_ = false;
    mutable std::vector<Part> parts_;
    mutable SpriteSet originals_;
    std::shared_ptr<const SpriteSet> skin_;
};

}  // namespace engine
