#include "game/frame/SharedClips.h"

#include <string>

#include "engine/assets/AssetRegistry.h"

namespace game {

SharedClips SharedClips::Load() {
    SharedClips clips;
    auto& assets = engine::AssetRegistry::Get();
#define LUMI_LOAD_CLIP(role) clips.role = assets.GetAudioClip("shared/" #role);
    LUMI_SHARED_CLIPS(LUMI_LOAD_CLIP)
#undef LUMI_LOAD_CLIP
    return clips;
}

SharedClips::ClipPtr SharedClips::ByName(std::string_view role) const {
#define LUMI_MATCH_CLIP(name) \
    if (role == #name) return name;
    LUMI_SHARED_CLIPS(LUMI_MATCH_CLIP)
#undef LUMI_MATCH_CLIP
    return nullptr;
}

}  // namespace game
