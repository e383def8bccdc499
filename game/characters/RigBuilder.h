#pragma once
// Builds a character's cut-out rig (bones with their pictures, attachment points) from its rig file
// under assets/animation/rigs/.

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

struct RigOptions {
    int baseSortingOrder = 0;  // added to every part's own order
    bool withShadow = true;
};

// rigFile is relative to the asset folder ("animation/rigs/baby_rig.json").
// Creates the bones under root and adds a CutoutRig whose sprite names resolve through the asset folder.
// Returns false (after a log line) when the rig file cannot be read; root then stays empty.
bool BuildRig(engine::GameObject& root, const std::string& rigFile, const RigOptions& options = {});

}  // namespace game
