/*
 * Marks itself loaded before the lookup, so even a failed one is not repeated.
 */
#include "game/frame/LazyClip.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

const LazyClip::ClipPtr& LazyClip::get() const {
    if (!loaded_) {
        loaded_ = true;
        if (!path_.empty()) clip_ = engine::AssetRegistry::Get().GetAudioClip(path_);
    }
    return clip_;
}

}  // namespace game
