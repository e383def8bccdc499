/*
 * Assembles a pet from a holder object, which carries the voice and the controller, and a rig root
 * below it with the animator, the event relay and the touch zones. Both builders run through the
 * BuildPet template, which parses the rig file once and then makes bones, props and zones from
 * that data. The order matters: zones look up bones and props by name, and the items are found on
 * the finished rig. A missing bone costs only the zone or item that needs it, and an unreadable
 * rig still gives a pet, without items.
 */
#include "game/characters/CharacterPrefabs.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CutoutRig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/CharacterColliders.h"
#include "game/characters/CharacterEffects.h"
#include "game/characters/CharacterEventRelay.h"
#include "game/characters/RigBuilder.h"

namespace game {

namespace {

// Each "front" step brings a zone this much nearer the camera, so cheeks are hit before the head.
constexpr float FRONT_STEP = 0.5f;
// The same thickness for every zone, so one front step brings the near face of a box forward by
// 0.5 and the touch ray meets it first, even though the two boxes overlap in depth.
constexpr float ZONE_DEPTH = 1.0f;

// Reads x and y and ignores further elements. Anything but an array starting with two numbers
// gives the default point; if only y fails, the x already read is dropped too.
engine::Vector3 Vec(const nlohmann::json& value) {
    engine::Vector3 point;
    if (!value.is_array() || value.size() < 2 || !engine::JsonText::ToFloat(value[0], point.x) ||
        !engine::JsonText::ToFloat(value[1], point.y))
        return {};
    return point;
}

// The rest position of a bone in root space: the sum of the positions along its path.
engine::Vector3 BoneRestPosition(const nlohmann::json& rig, const std::string& bonePath) {
    // For "Hips/Spine", with "Hips" at (0, 2) and "Hips/Spine" at (0, 1), the sum is (0, 3). Only
    // positions are added, so this relies on bones that are neither turned nor scaled at rest.
    engine::Vector3 sum;
    for (const auto& bone : rig.value("bones", nlohmann::json::array())) {
        // The added slash keeps the match to whole path parts: "Arm" is an ancestor of "Arm/Hand"
        // but not of "Armband".
        const std::string path = bone.value("path", "");
        if (bonePath == path || bonePath.starts_with(path + "/"))
            sum = sum + Vec(bone.value("position", nlohmann::json{}));
    }
    return sum;
}

engine::GameObject& AddZone(engine::GameObject& holder, const std::string& name, const nlohmann::json& zone,
                            engine::Vector3 holderRest) {
    engine::GameObject& object = holder.scene().CreateObject(name, &holder.transform());
    auto& box = object.AddComponent<engine::BoxCollider>();
    const engine::Vector3 size = Vec(zone.value("size", nlohmann::json{}));
    box.size = {size.x, size.y, ZONE_DEPTH};
    // The file gives centres in root space while the collider sits on a bone, so the bone's rest
    // position is taken off: centre (1, 5) on a bone resting at (0, 3) becomes (1, 2).
    const engine::Vector3 centre = Vec(zone.value("center", nlohmann::json{})) - holderRest;
    // Nearer the camera is negative z here: front 2 gives -1, and a zone without the field stays
    // at 0.
    box.center = {centre.x, centre.y, -FRONT_STEP * zone.value("front", 0.0f)};
    return object;
}

// The body zones' collider objects (not those on props beside the pet).
std::vector<engine::GameObject*> AddZones(engine::GameObject& rigRoot, const nlohmann::json& rig,
                                          engine::GameObject* propsParent) {
    std::vector<engine::GameObject*> body;
    const nlohmann::json zones = rig.value("zones", nlohmann::json::object());
    for (const auto& [name, zone] : zones.items()) {
        if (zone.contains("prop")) {
            // Without a props parent, as for the grown-up, zones on props are passed over
            // silently.
            if (!propsParent) continue;
            const std::string propName = zone["prop"].get<std::string>();
            engine::Transform* prop = propsParent->transform().Find(propName);
            if (!prop) continue;
            // The prop's own object is named after its zone, so the collider sits on it.
            auto& box = prop->gameObject().AddComponent<engine::BoxCollider>();
            const engine::Vector3 size = Vec(zone.value("size", nlohmann::json{}));
            box.size = {size.x, size.y, ZONE_DEPTH};
            // The prop is a child of the holder, so its own position is subtracted to make the
            // centre local to it. The zone is not added to the result, which holds body zones
            // only.
            box.center = Vec(zone.value("center", nlohmann::json{})) - prop->localPosition;
            continue;
        }
        const std::string bonePath = zone.value("bone", "");
        // A zone that names no bone hangs on the rig root itself and does not move with any limb.
        engine::GameObject* bone = &rigRoot;
        if (!bonePath.empty()) {
            engine::Transform* found = rigRoot.transform().Find(bonePath);
            if (!found) {
                engine::Log::Warning("zone " + name + " follows a missing bone " + bonePath);
                continue;
            }
            bone = &found->gameObject();
        }
        body.push_back(&AddZone(*bone, name, zone, BoneRestPosition(rig, bonePath)));
    }
    return body;
}

void AddProps(engine::GameObject& holder, const nlohmann::json& rig) {
    auto& assets = engine::AssetRegistry::Get();
    const nlohmann::json props = rig.value("props", nlohmann::json::object());
    for (const auto& [name, prop] : props.items()) {
        engine::GameObject& object = holder.scene().CreateObject(name, &holder.transform());
        object.transform().localPosition = Vec(prop.value("position", nlohmann::json{}));
        // A prop without a sprite is still created, as an invisible object that a zone or a lookup
        // by name can use.
        if (prop.contains("sprite")) {
            auto& renderer = object.AddComponent<engine::SpriteRenderer>(
                assets.GetSprite(prop["sprite"].get<std::string>()));
            renderer.sortingOrder = CHARACTER_SORTING_ORDER + prop.value("order", 0);
        }
    }
}

// Gives null after a warning when the name is missing, so callers must either check the result or
// store it in a field that may be null.
engine::GameObject* FindOnRig(const engine::CutoutRig& rig, std::string_view name) {
    engine::Transform* bone = rig.FindBone(name);
    if (!bone) engine::Log::Warning("the rig has no " + std::string(name));
    return bone ? &bone->gameObject() : nullptr;
}

// Sets the controller's instrument and prop fields (and the grown-up's costumes) to the rig's items.
void WireItems(CharacterController& pet, const engine::CutoutRig& rig) {
    // Each table row pairs a rig name with a pointer to member, so pet.*item.field is the field to
    // fill. A new item needs a row in the table, not a line here.
    for (const auto& item : CharacterController::INSTRUMENTS) pet.*item.field = FindOnRig(rig, item.name);
    for (const auto& item : CharacterController::PROPS) pet.*item.field = FindOnRig(rig, item.name);
    if (engine::GameObject* spot = FindOnRig(rig, "FartSpot")) pet.fartTransform = &spot->transform();
    if (engine::GameObject* chest = FindOnRig(rig, "CoinSpot")) pet.coinStartPosition = &chest->transform();
}

// The controller object, its rig root with animator and zones, and the voice.
template <class Pet>
Pet& BuildPet(engine::Scene& scene, engine::Vector3 position, const char* objectName, const char* rigName,
              const char* rigFile, const char* machineFile, bool withProps, float itemScale) {
    engine::GameObject& holder = scene.CreateObject(objectName);
    holder.transform().localPosition = position;
    holder.AddComponent<engine::AudioSource>();
    engine::GameObject& rigRoot = scene.CreateObject(rigName, &holder.transform());
    // One read of the rig file serves the bones, the zones and the props.
    std::optional<nlohmann::json> read = ReadRig(rigFile);
    const bool readable = read.has_value();
    // An unreadable file becomes an empty object rather than a null value, because value() throws
    // on null but returns its default on an empty object.
    const nlohmann::json rig = readable ? std::move(*read) : nlohmann::json::object();
    if (readable) BuildRigFrom(rigRoot, rig, rigFile, {CHARACTER_SORTING_ORDER, true});
    rigRoot.AddComponent<engine::Animator>(scene.engine().System<engine::AnimationSystem>().LoadController(
        engine::AssetRegistry::Get().root() / machineFile));
    rigRoot.AddComponent<CharacterEventRelay>();
    std::vector<engine::GameObject*> zones;
    try {
        // Props go first, since AddZones searches the holder for the props that some zones sit on.
        if (withProps) AddProps(holder, rig);
        zones = AddZones(rigRoot, rig, withProps ? &holder : nullptr);
    } catch (const nlohmann::json::exception& e) {  // a field of the wrong type: a pet without zones
        engine::Log::Error("cannot read the zones of " + std::string(rigFile) + ": " + e.what());
    }
    auto& colliders = holder.AddComponent<CharacterColliders>();
    for (engine::GameObject* zone : zones) colliders.characterColliders.emplace_back(zone);
    // The controller comes after the audio source and the rig's animator, which it takes from
    // these objects when its own fields are not set.
    Pet& pet = holder.AddComponent<Pet>();
    pet.particleFart = FartCloudPrefab(itemScale);
    const auto* cutout = rigRoot.GetComponent<engine::CutoutRig>();
    if (!cutout) return pet;  // the rig file could not be read (logged): a pet without items
    WireItems(pet, *cutout);
    if (engine::GameObject* headTop = FindOnRig(*cutout, "HeadTop"))
        pet.headStars = &AddHeadStars(*headTop, itemScale);
    return pet;
}

}  // namespace

engine::GameObject& BuildGrownUp(engine::Scene& scene, engine::Vector3 position) {
    auto& pet = BuildPet<Character>(scene, position, "Character", "Adult", CharacterFiles::ADULT_RIG,
                                    CharacterFiles::ADULT_MACHINE, false, 1.0f);
    // The costume fields are filled here because WireItems knows the pet only as a
    // CharacterController.
    if (const auto* cutout = pet.gameObject().GetComponentInChildren<engine::CutoutRig>()) {
        pet.costumeFairyWings = FindOnRig(*cutout, "costumeFairyWings");
        pet.costumeFairyDress = FindOnRig(*cutout, "costumeFairyDress");
        pet.costumeDiva = FindOnRig(*cutout, "costumeDiva");
        pet.costumePrincess = FindOnRig(*cutout, "costumePrincess");
    }
    return pet.gameObject();
}

engine::GameObject& BuildBaby(engine::Scene& scene, engine::Vector3 position) {
    auto& baby = BuildPet<CharacterBaby>(scene, position, "CharacterBaby", "Baby", CharacterFiles::BABY_RIG,
                                         CharacterFiles::BABY_MACHINE, true, BABY_ITEM_SCALE);
    // The box is one of the props AddProps placed directly under the holder; if the rig file lists
    // none of that name, the field keeps its value.
    if (engine::Transform* box = baby.transform().Find("Bubbles")) baby.bubblesBox = &box->gameObject();
    return baby.gameObject();
}

}  // namespace game
