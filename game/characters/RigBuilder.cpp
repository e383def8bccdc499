#include "game/characters/RigBuilder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/animation/CutoutRig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {

engine::Vector3 ReadPosition(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 2) return {};
    return {value[0].get<float>(), value[1].get<float>(), 0.0f};
}

std::string ParentPath(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

std::string LeafName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool BuildRig(engine::GameObject& root, const std::string& rigFile, const RigOptions& options) {
    auto& assets = engine::AssetRegistry::Get();
    nlohmann::json rig;
    const std::filesystem::path file = assets.root() / rigFile;
    std::ifstream in(file);
    try {
        if (!in) throw std::runtime_error("cannot open " + file.string());
        rig = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        engine::Log::Error("cannot build the rig " + rigFile + ": " + e.what());
        return false;
    }
    std::map<std::string, engine::GameObject*> bones{{"", &root}};
    engine::Scene& scene = root.scene();
    auto place = [&](const std::string& path, const nlohmann::json& entry) -> engine::GameObject* {
        auto parent = bones.find(ParentPath(path));
        if (parent == bones.end()) {
            engine::Log::Warning(rigFile + ": bone " + path + " comes before its parent");
            return nullptr;
        }
        engine::GameObject& bone = scene.CreateObject(LeafName(path), &parent->second->transform());
        bone.transform().localPosition = ReadPosition(entry.value("position", nlohmann::json::array()));
        if (entry.contains("sprite")) {
            auto& renderer = bone.AddComponent<engine::SpriteRenderer>(
                assets.GetSprite(entry["sprite"].get<std::string>()));
            renderer.sortingOrder = options.baseSortingOrder + entry.value("order", 0);
        }
        bones[path] = &bone;
        return &bone;
    };
    const nlohmann::json boneList = rig.value("bones", nlohmann::json::array());
    const nlohmann::json attachments = rig.value("attachments", nlohmann::json::object());
    for (const auto& entry : boneList) {
        const std::string path = entry.value("path", "");
        if (path.empty() || (!options.withShadow && path == "Shadow")) continue;
        place(path, entry);
    }
    for (const auto& [name, entry] : attachments.items()) {
        const std::string parent = entry.value("parent", "");
        place(parent.empty() ? name : parent + "/" + name, entry);
    }
    auto& cutout = root.AddComponent<engine::CutoutRig>();
    // Clips switch pictures by their resource path ("characters/baby/eye_closed").
    cutout.sprites = engine::SpriteSet(
        [](const std::string& name) { return engine::AssetRegistry::Get().GetSprite(name); });
    return true;
}

}  // namespace game
