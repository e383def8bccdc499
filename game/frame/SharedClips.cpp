/*
 * Finds a shared clip by comparing the role with every name in LUMI_SHARED_CLIPS.
 */
#include "game/frame/SharedClips.h"

namespace game {

SharedClips::ClipPtr SharedClips::ByName(std::string_view role) const {
#define LUMI_MATCH_CLIP(name) \
    if (role == #name) return name;
    LUMI_SHARED_CLIPS(LUMI_MATCH_CLIP)
#undef LUMI_MATCH_CLIP
    return nullptr;
}

}  // namespace game
