#pragma once
// Builds a character's cut-out rig (bones with their pictures, attachment points) from its rig file
// under assets/animation/rigs/.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace game {

struct RigOptions {
    int baseSortingOrder = 0;  // added to every part's own order
    bool withShadow = true;
};

// rigFile is relative to the asset folder ("animation/rigs/baby_rig.json"). None (after a log line)
// when the file cannot be read or parsed.
std::optional<nlohmann::json> ReadRig(const std::string& rigFile);

// Creates the bones of a rig already read under root and adds a CutoutRig whose sprite names resolve
// through the asset folder (rigFile only names the rig in warnings); false when a field is unreadable.
bool BuildRigFrom(engine::GameObject& root, const nlohmann::json& rig, const std::string& rigFile,
                  const RigOptions& options = {});

// Reads the rig file and builds it. Returns false (after a log line) when the rig file cannot be read;
// root then stays empty.
bool BuildRig(engine::GameObject& root, const std::string& rigFile, const RigOptions& options = {});

}  // namespace game
