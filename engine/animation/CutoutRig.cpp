/*
 * Switches the pictures of a character's renderers by name and hangs props on its bones. On first
 * use the rig records each renderer with the name of the sprite it shows, and keeps those sprites
 * as the last fallback for a name. ShowSprite changes the recorded name, and SetSkin resolves the
 * recorded names again, so a switch made under one skin carries over to the next.
 */
#include "engine/animation/CutoutRig.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Each child is tested and then its whole subtree, so a match deep under an earlier sibling wins
// over a later sibling. The root is not tested.
Transform* FindDepthFirst(Transform& root, std::string_view name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name == name) return child;
        if (Transform* found = FindDepthFirst(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// Runs lazily from const lookups, which is why the members it fills are mutable.
void CutoutRig::EnsureBound() const {
    if (bound_) return;
    bound_ = true;
    parts_.clear();
    originals_ = SpriteSet{};
    for (SpriteRenderer* r : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        const std::string name = r->sprite ? r->sprite->name : std::string{};
        parts_.push_back({Handle<SpriteRenderer>(r), name});
        if (r->sprite && !name.empty() && !originals_.Contains(name)) originals_.Add(name, r->sprite);
    }
}

// Records from what the renderers show now: names given by ShowSprite are replaced by the sprites'
// own, and a picture put on by a skin counts as an original.
void CutoutRig::Rebind() {
    bound_ = false;
    EnsureBound();
}

// The pointer goes into parts_, so it must not be kept across a Rebind or an added part.
CutoutRig::Part* CutoutRig::PartOf(const SpriteRenderer& renderer) const {
    EnsureBound();
    for (Part& p : parts_)
        if (p.renderer.get() == &renderer) return &p;
    return nullptr;
}

SpritePtr CutoutRig::ResolveSprite(std::string_view name) const {
    EnsureBound();
    if (skin_)
        if (SpritePtr s = skin_->Find(name)) return s;
    if (SpritePtr s = sprites.Find(name)) return s;
    return originals_.Find(name);
}

bool CutoutRig::ShowSprite(SpriteRenderer& renderer, std::string_view name) {
    // Resolved before anything changes, so an unknown name leaves both the picture and the
    // recorded name alone.
    SpritePtr sprite = ResolveSprite(name);
    if (!sprite) return false;
    if (Part* p = PartOf(renderer))
        p->name = std::string(name);
    else
        parts_.push_back({Handle<SpriteRenderer>(&renderer), std::string(name)});  // a part added later
    renderer.sprite = std::move(sprite);
    return true;
}

std::string CutoutRig::SpriteNameOf(const SpriteRenderer& renderer) const {
    if (const Part* p = PartOf(renderer)) return p->name;
    return renderer.sprite ? renderer.sprite->name : std::string{};
}

void CutoutRig::SetSkin(std::shared_ptr<const SpriteSet> skin) {
    // Without this, a first call would loop over an empty parts_ and change no picture.
    EnsureBound();
    skin_ = std::move(skin);
    for (Part& p : parts_)
        if (SpriteRenderer* r = p.renderer.get())
            if (SpritePtr s = ResolveSprite(p.name)) r->sprite = std::move(s);
}

void CutoutRig::ClearSkin() {
    SetSkin(nullptr);
}

Transform* CutoutRig::FindBone(std::string_view name) const {
    return FindDepthFirst(transform(), name);
}

bool CutoutRig::Attach(GameObject& item, std::string_view point, bool keepWorldPosition) {
    Transform* at = FindBone(point);
    if (!at) return false;
    item.transform().SetParent(at, keepWorldPosition);
    // The item's local scale is not reset.
    if (!keepWorldPosition) {
        item.transform().localPosition = {};
        item.transform().localEulerAngles = {};
    }
    return true;
}

}  // namespace engine
