#pragma once
// Sprites by name: the pictures a rig's clips switch between, or one skin of a character. A loader
// can fetch the ones it was not given (from a resource folder, for example) when first asked.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteSet {
  public:
    using Loader = std::function<SpritePtr(const std::string& name)>;

    SpriteSet() = default;
    explicit SpriteSet(Loader loader) : loader_(std::move(loader)) {}

    // Under the sprite's own name.
    void Add(const SpritePtr& sprite);
    void Add(std::string name, SpritePtr sprite);
    // Null when neither given nor loadable.
    SpritePtr Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    size_t size() const { return sprites_.size(); }

  private:
    mutable std::map<std::string, SpritePtr, std::less<>> sprites_;  // loaded ones are kept
    Loader loader_;
};

}  // namespace engine
