/*
 * Keeps shared sprites by name and asks the loader on a miss; adding a name again replaces its
 * sprite.
 */
#include "engine/animation/SpriteSet.h"

namespace engine {

void SpriteSet::Add(const SpritePtr& sprite) {
    if (sprite) sprites_[sprite->name] = sprite;
}

void SpriteSet::Add(std::string name, SpritePtr sprite) {
    if (sprite) sprites_[std::move(name)] = std::move(sprite);
}

SpritePtr SpriteSet::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    if (!loader_) return nullptr;
    std::string key(name);
    SpritePtr loaded = loader_(key);
    // A failed load is not stored, so the next Find asks again.
    if (loaded) sprites_[key] = loaded;
    return loaded;
}

}  // namespace engine
