/*
 * Builds a tree of scene objects from a JSON rig. BuildRig reads and checks the file with ReadRig,
 * then hands it to BuildRigFrom, which places bones, attachments and items in that order. Each
 * placed object is remembered by its full path, and that is how later entries find their parent,
 * so parents must come first. The CutoutRig is added to the root once the sections have been gone
 * through without a JSON exception.
 */
#include "game/characters/RigBuilder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/animation/CutoutRig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {

// Anything but an array starting with two numbers gives the default vector; a good x with a bad y
// is dropped too. Further elements are ignored.
engine::Vector3 ReadPosition(const nlohmann::json& value) {
    engine::Vector3 point;
    if (!value.is_array() || value.size() < 2 || !engine::JsonText::ToFloat(value[0], point.x) ||
        !engine::JsonText::ToFloat(value[1], point.y))
        return {};
    return point;
}

// "body/arm/hand" gives "body/arm"; a path with no slash gives "", the key under which the root is
// stored.
std::string ParentPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

std::string LeafName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<nlohmann::json> ReadRig(const std::string& rigFile) {
    const std::filesystem::path file = engine::AssetRegistry::Get().root() / rigFile;
    std::string error;
    std::optional<nlohmann::json> rig = engine::JsonText::ParseFile(file.string(), error);
    // A file holding just a list or a number parses well, so it is turned into a failure here and
    // logged below with the others.
    if (rig && !rig->is_object()) {
        error = "not a JSON object";
        rig.reset();
    }
    if (!rig) engine::Log::Error("cannot build the rig " + rigFile + ": " + error);
    return rig;
}

bool BuildRig(engine::GameObject& root, const std::string& rigFile, const RigOptions& options) {
    const std::optional<nlohmann::json> rig = ReadRig(rigFile);
    return rig && BuildRigFrom(root, *rig, rigFile, options);
}

bool BuildRigFrom(engine::GameObject& root, const nlohmann::json& rig, const std::string& rigFile,
                  const RigOptions& options) {
    auto& assets = engine::AssetRegistry::Get();
    std::map<std::string, engine::GameObject*> bones{{"", &root}};
    engine::Scene& scene = root.scene();
    auto place = [&](const std::string& path, const nlohmann::json& entry) -> engine::GameObject* {
        // An entry without a placed parent is skipped, and so is whatever hangs below it, each
        // with its own warning. This includes children of a "Shadow" left out by the options.
        auto parent = bones.find(ParentPath(path));
        if (parent == bones.end()) {
            engine::Log::Warning(rigFile + ": bone " + path + " comes before its parent");
            return nullptr;
        }
        engine::GameObject& bone = scene.CreateObject(LeafName(path), &parent->second->transform());
        bone.transform().localPosition = ReadPosition(entry.value("position", nlohmann::json::array()));
        // Only items turn or scale at rest: bones rest unturned at scale 1.
        bone.transform().localEulerAngles.z = entry.value("rotation", 0.0f);
        bone.transform().localScale = engine::Vector3::One() * entry.value("scale", 1.0f);
        if (entry.contains("sprite")) {
            auto& renderer = bone.AddComponent<engine::SpriteRenderer>(
                assets.GetSprite(entry["sprite"].get<std::string>()));
            // With a base of 100, a part of order 5 is drawn at 105, so the parts keep their order
            // among themselves.
            renderer.sortingOrder = options.baseSortingOrder + entry.value("order", 0);
        }
        // Pieces that clips switch in (the arms drawn over the face) wait switched off.
        if (!entry.value("active", true)) bone.SetActive(false);
        // If a path comes twice, both objects exist and later children go under the second.
        bones[path] = &bone;
        return &bone;
    };
    // A field of the wrong type stops the build with one message instead of ending the game.
    try {
        const nlohmann::json boneList = rig.value("bones", nlohmann::json::array());
        for (const auto& entry : boneList) {
            const std::string path = entry.value("path", "");
            // An empty path would replace the root's own entry in the map.
            if (path.empty() || (!options.withShadow && path == "Shadow")) continue;
            place(path, entry);
        }
        // Attachment points, then the items held at them or standing by the bones.
        for (const char* section : {"attachments", "items"}) {
            // Items come second so that they can name an attachment as parent. Within a section
            // the JSON object is walked in key order, not file order, so a parent there must also
            // sort before its child.
            const nlohmann::json entries = rig.value(section, nlohmann::json::object());
            for (const auto& [name, entry] : entries.items()) {
                const std::string parent = entry.value("parent", "");
                // Parent "body/hand" and name "spoon" become "body/hand/spoon".
                place(parent.empty() ? name : parent + "/" + name, entry);
            }
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("cannot build the rig " + rigFile + ": " + e.what());
        // Objects placed before the bad field stay under root.
        return false;
    }
    auto& cutout = root.AddComponent<engine::CutoutRig>();
    // Clips switch pictures by their resource path ("characters/baby/eye_closed").
    cutout.sprites = engine::SpriteSet(
        [](const std::string& name) { return engine::AssetRegistry::Get().GetSprite(name); });
    return true;
}

}  // namespace game
