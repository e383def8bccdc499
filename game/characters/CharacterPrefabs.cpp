#include "game/characters/CharacterPrefabs.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/CharacterEventRelay.h"
#include "game/characters/RigBuilder.h"

namespace game {

namespace {

// Each "front" step brings a zone this much nearer the camera, so cheeks are hit before the head.
constexpr float FRONT_STEP = 0.5f;
constexpr float ZONE_DEPTH = 1.0f;

nlohmann::json ReadRigFile(const std::string& rigFile) {
    std::ifstream in(engine::AssetRegistry::Get().root() / rigFile);
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        engine::Log::Error("cannot read the zones of " + rigFile + ": " + e.what());
        return {};
    }
}

engine::Vector3 Vec(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 2) return {};
    return {value[0].get<float>(), value[1].get<float>(), 0.0f};
}

// The rest position of a bone in root space: the sum of the positions along its path.
engine::Vector3 BoneRestPosition(const nlohmann::json& rig, const std::string& bonePath) {
    engine::Vector3 sum;
    for (const auto& bone : rig.value("bones", nlohmann::json::array())) {
        const std::string path = bone.value("path", "");
        if (bonePath == path || bonePath.starts_with(path + "/"))
            sum = sum + Vec(bone.value("position", nlohmann::json{}));
    }
    return sum;
}

void AddZone(engine::GameObject& holder, const std::string& name, const nlohmann::json& zone,
             engine::Vector3 holderRest) {
    engine::GameObject& object = holder.scene().CreateObject(name, &holder.transform());
    auto& box = object.AddComponent<engine::BoxCollider>();
    const engine::Vector3 size = Vec(zone.value("size", nlohmann::json{}));
    box.size = {size.x, size.y, ZONE_DEPTH};
    const engine::Vector3 centre = Vec(zone.value("center", nlohmann::json{})) - holderRest;
    box.center = {centre.x, centre.y, -FRONT_STEP * zone.value("front", 0.0f)};
}

void AddZones(engine::GameObject& rigRoot, const nlohmann::json& rig, engine::GameObject* propsParent) {
    const nlohmann::json zones = rig.value("zones", nlohmann::json::object());
    for (const auto& [name, zone] : zones.items()) {
        if (zone.contains("prop")) {
            if (!propsParent) continue;
            const std::string propName = zone["prop"].get<std::string>();
            engine::Transform* prop = propsParent->transform().Find(propName);
            if (!prop) continue;
            // The prop's own object is named after its zone, so the collider sits on it.
            auto& box = prop->gameObject().AddComponent<engine::BoxCollider>();
            const engine::Vector3 size = Vec(zone.value("size", nlohmann::json{}));
            box.size = {size.x, size.y, ZONE_DEPTH};
            box.center = Vec(zone.value("center", nlohmann::json{})) - prop->localPosition;
            continue;
        }
        const std::string bonePath = zone.value("bone", "");
        engine::GameObject* bone = &rigRoot;
        if (!bonePath.empty()) {
            engine::Transform* found = rigRoot.transform().Find(bonePath);
            if (!found) {
                engine::Log::Warning("zone " + name + " follows a missing bone " + bonePath);
                continue;
            }
            bone = &found->gameObject();
        }
        AddZone(*bone, name, zone, BoneRestPosition(rig, bonePath));
    }
}

void AddProps(engine::GameObject& holder, const nlohmann::json& rig) {
    auto& assets = engine::AssetRegistry::Get();
    const nlohmann::json props = rig.value("props", nlohmann::json::object());
    for (const auto& [name, prop] : props.items()) {
        engine::GameObject& object = holder.scene().CreateObject(name, &holder.transform());
        object.transform().localPosition = Vec(prop.value("position", nlohmann::json{}));
        if (prop.contains("sprite")) {
            auto& renderer = object.AddComponent<engine::SpriteRenderer>(
                assets.GetSprite(prop["sprite"].get<std::string>()));
            renderer.sortingOrder = CHARACTER_SORTING_ORDER + prop.value("order", 0);
        }
    }
}

// The controller object, its rig root with animator and zones, and the voice.
engine::GameObject& BuildPet(engine::Scene& scene, engine::Vector3 position, const char* objectName,
                             const char* rigName, const char* rigFile, const char* machineFile,
                             bool withProps) {
    engine::GameObject& holder = scene.CreateObject(objectName);
    holder.transform().localPosition = position;
    holder.AddComponent<engine::AudioSource>();
    engine::GameObject& rigRoot = scene.CreateObject(rigName, &holder.transform());
    BuildRig(rigRoot, rigFile, {CHARACTER_SORTING_ORDER, true});
    rigRoot.AddComponent<engine::Animator>(scene.engine().System<engine::AnimationSystem>().LoadController(
        engine::AssetRegistry::Get().root() / machineFile));
    rigRoot.AddComponent<CharacterEventRelay>();
    const nlohmann::json rig = ReadRigFile(rigFile);
    if (withProps) AddProps(holder, rig);
    AddZones(rigRoot, rig, withProps ? &holder : nullptr);
    return holder;
}

}  // namespace

engine::GameObject& BuildGrownUp(engine::Scene& scene, engine::Vector3 position) {
    engine::GameObject& holder = BuildPet(scene, position, "Character", "Adult", CharacterFiles::ADULT_RIG,
                                          CharacterFiles::ADULT_MACHINE, false);
    holder.AddComponent<Character>();
    return holder;
}

engine::GameObject& BuildBaby(engine::Scene& scene, engine::Vector3 position) {
    engine::GameObject& holder = BuildPet(scene, position, "CharacterBaby", "Baby", CharacterFiles::BABY_RIG,
                                          CharacterFiles::BABY_MACHINE, true);
    auto& baby = holder.AddComponent<CharacterBaby>();
    if (engine::Transform* box = holder.transform().Find("Bubbles")) baby.bubblesBox = &box->gameObject();
    return holder;
}

}  // namespace game
