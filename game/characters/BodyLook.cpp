/*
 * Turns one body picture path into two layers on the rig: a sprite set that replaces the fur
 * parts, and clothes sprites hung under the bones. Wear() splits the path and stores the skin and
 * clothes names, and the two Apply methods read those fields back. Both ask the asset registry
 * whether a picture exists before using it, so a missing one leads to the drawn skin or to a
 * hidden print.
 */
#include "game/characters/BodyLook.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/CutoutRig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

constexpr const char* PARTS_FOLDER = "characters/adult/";

// The bones clothes are printed on and the picture each shows (the front arms are the same arms).
struct PrintedBone {
    const char* bone;
    const char* part;
};
constexpr std::array<PrintedBone, 7> PRINTED = {{{"Torso", "torso"},
                                                 {"ArmL", "arm_l"},
                                                 {"ArmR", "arm_r"},
                                                 {"ArmFrontL", "arm_l"},
                                                 {"ArmFrontR", "arm_r"},
                                                 {"LegL", "leg_l"},
                                                 {"LegR", "leg_r"}}};

// Keeps empty pieces, so the number of parts is the number of slashes plus one: "a//b" gives "a",
// "" and "b". The loop runs while start <= size so that a trailing slash still adds its empty last
// part.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            parts.push_back(path.substr(start));
            break;
        }
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

}  // namespace

BodyLook& BodyLook::On(engine::GameObject& rigRoot) {
    if (auto* look = rigRoot.GetComponent<BodyLook>()) return *look;
    return rigRoot.AddComponent<BodyLook>();
}

std::string BodyLook::SkinPicture(std::string_view skin, std::string_view part) {
    return "Clothes/Skins/" + std::string(skin) + "/parts/" + std::string(part);
}

std::string BodyLook::ClothesPicture(std::string_view clothes, std::string_view part) {
    return "Clothes/Bodies/" + std::string(clothes) + "/" + std::string(part);
}

void BodyLook::Wear(const std::string& texturePath) {
    texture = texturePath;
    const std::vector<std::string> parts = Split(texturePath);
    // "Clothes/Skins/Blue/Dress" gives the skin "Blue" and the clothes "Dress". A path with three
    // or five parts, or another second folder, falls back to the default skin without clothes.
    const bool known =
        parts.size() == 4 && parts[0] == "Clothes" && (parts[1] == "Skins" || parts[1] == "Costumes");
    skin = known ? parts[2] : DEFAULT_SKIN;
    clothes = known ? parts[3] : std::string();
    // The skin first: it repaints every part it knows, the printed pieces are then put over it.
    ApplySkin();
    ApplyClothes();
}

void BodyLook::ApplySkin() {
    auto* rig = gameObject().GetComponent<engine::CutoutRig>();
    if (!rig) return;
    auto& assets = engine::AssetRegistry::Get();
    // The torso picture stands for the whole skin: without it the rig drops any skin set earlier.
    if (skin == DEFAULT_SKIN || !assets.HasSprite(SkinPicture(skin, "torso"))) {
        rig->ClearSkin();
        return;
    }
    // The skin name is copied into the lambda because the rig keeps the set and may ask it for
    // sprites after this component's own field has changed. For the skin "Blue",
    // "characters/adult/arm_l" becomes "Clothes/Skins/Blue/parts/arm_l".
    auto set =
        std::make_shared<engine::SpriteSet>([skin = skin](const std::string& name) -> engine::SpritePtr {
            if (!name.starts_with(PARTS_FOLDER)) return nullptr;
            const std::string picture = SkinPicture(skin, name.substr(std::string_view(PARTS_FOLDER).size()));
            auto& registry = engine::AssetRegistry::Get();
            return registry.HasSprite(picture) ? registry.GetSprite(picture) : nullptr;
        });
    rig->SetSkin(std::move(set));
}

void BodyLook::ApplyClothes() {
    auto* rig = gameObject().GetComponent<engine::CutoutRig>();
    if (!rig) return;
    auto& assets = engine::AssetRegistry::Get();
    for (const PrintedBone& printed : PRINTED) {
        engine::Transform* bone = rig->FindBone(printed.bone);
        if (!bone) continue;
        const std::string picture = clothes.empty() ? std::string() : ClothesPicture(clothes, printed.part);
        const bool shown = !picture.empty() && assets.HasSprite(picture);
        engine::Transform* print = bone->Find(PRINT_NAME);
        if (!print) {
            // A print object is made only when there is something to show, and is found by its
            // name the next time, so changing clothes swaps the sprite instead of piling up
            // objects.
            if (!shown) continue;
            engine::GameObject& object = gameObject().scene().CreateObject(PRINT_NAME, bone);
            object.AddComponent<engine::SpriteRenderer>();
            print = &object.transform();
        }
        auto* renderer = print->gameObject().GetComponent<engine::SpriteRenderer>();
        if (shown && renderer) {
            // Just above the bone's own picture, under whatever the bone holds.
            if (const auto* part = bone->gameObject().GetComponent<engine::SpriteRenderer>())
                renderer->sortingOrder = part->sortingOrder + 1;
            renderer->sprite = assets.GetSprite(picture);
        }
        // Also reached when nothing is shown: changing to clothes without an arm picture has to
        // switch off the arm print left by the previous ones.
        print->gameObject().SetActive(shown);
    }
}

}  // namespace game
