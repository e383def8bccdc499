/*
 * Assembles the scene in which the baby turns into a grown-up; nothing here runs after the build.
 * One stage object carries the light effects, both figures, the stars, the music and the animator
 * that plays the change. The baby stands ready at full size while the grown-up waits tiny and
 * inactive on the same spot. At the end the pieces are handed to GrownUpTransformation, along with
 * the closed cover from which the scene opens.
 */
#include "game/scenes/GrowingUpRoomScene.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/CutoutRig.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/characters/RigBuilder.h"
#include "game/frame/CircleCover.h"
#include "game/frame/SceneKit.h"
#include "game/progression/growing/GrownUpTransformation.h"
#include "game/scenes/PersistentObjects.h"
#include "game/ui/wardrobe/WardrobeUtils.h"

namespace game {

namespace {

constexpr const char* TRANSFORMATION_MACHINE = "animation/growingup/transformation.json";
constexpr const char* TRANSFORMATION_MUSIC = "growingup/transformation";
// The transformation object sits at the figures' middle, so the stars burst from the character.
constexpr engine::Vector3 STAGE_CENTRE{0.0f, -0.6f, 0.0f};
// Both floors are relative to the stage: with its centre at -0.6 the baby's lies at -4.2 in the
// world and the grown-up's at -4.5.
constexpr float BABY_FLOOR = -3.6f;  // below the stage centre, on the cloud
constexpr float GROWN_UP_FLOOR = -3.9f;
constexpr float BABY_MIDDLE = 3.3f;  // the baby twirls about its middle, not its feet
constexpr float GROWN_UP_START_SCALE = 0.15f;
// Rays, glow and shadow stack from back to front, and the flash covers the stars. The figures draw
// at CHARACTER_SORTING_ORDER, so check a new value here against that one as well.
constexpr int RAYS_ORDER = 40, GLOW_ORDER = 50, SHADOW_ORDER = 60, STARS_ORDER = 260, FLASH_ORDER = 300;

// Without a position the picture sits at its parent's origin, which for the stage is the middle of
// the figures.
engine::SpriteRenderer& AddPicture(engine::GameObject& parent, const char* name, const char* sprite,
                                   int order, engine::Vector3 position = {}) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform().localPosition = position;
    auto& renderer =
        object.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// The rig carries every instrument, prop and costume the pet may use; here the figure shows none.
void HideRigItems(engine::GameObject& rigRoot, const std::string& rigFile) {
    std::ifstream in(engine::AssetRegistry::Get().root() / rigFile);
    // Parsing with exceptions off turns an absent or broken file into a discarded value. That is
    // no object, so the check below returns and the items simply stay as the rig made them.
    const nlohmann::json rig = nlohmann::json::parse(in, nullptr, false);
    const auto* cutout = rigRoot.GetComponent<engine::CutoutRig>();
    if (!rig.is_object() || !rig.contains("items") || !cutout) return;
    // The names come from the rig's own file, so an item added there is hidden without a change
    // here. Each key must equal its bone's name; a name with no bone is passed over.
    for (const auto& [name, item] : rig["items"].items())
        if (engine::Transform* bone = cutout->FindBone(name)) bone->gameObject().SetActive(false);
}

// A figure with its rig and its own state machine (idle breathing and blinking, "Happines").
engine::GameObject& AddFigure(engine::Scene& scene, engine::GameObject& parent, const char* rigName,
                              const char* rigFile, const char* machineFile) {
    // The order matters: BuildRig makes the bones, HideRigItems then looks them up. The root is
    // returned so that the caller can shift the figure inside its parent.
    engine::GameObject& rigRoot = parent.CreateChild(rigName);
    BuildRig(rigRoot, rigFile, {CHARACTER_SORTING_ORDER, false});
    HideRigItems(rigRoot, rigFile);
    rigRoot.AddComponent<engine::Animator>(scene.engine().System<engine::AnimationSystem>().LoadController(
        engine::AssetRegistry::Get().root() / machineFile));
    return rigRoot;
}

// Gentle sparkles drift around the baby until the transformation makes them burst.
engine::ParticleSystem& AddStars(engine::GameObject& object) {
    auto& stars = object.AddComponent<engine::ParticleSystem>();
    stars.look = engine::ParticleLook::Sprite;
    stars.sprite = engine::AssetRegistry::Get().GetSprite("effects/star");
    // Six a second living at most 2.6 s makes about 16 stars at once. The limit of 700 further
    // down is room for the burst, not for this drift.
    stars.emission.rateOverTime = 6.0f;
    stars.startLifetime = {1.6f, 2.6f};
    stars.startSpeed = {0.3f, 1.2f};
    stars.startSize = {0.15f, 0.45f};
    stars.startRotation = {0.0f, 360.0f};
    stars.angularVelocity = {-90.0f, 90.0f};
    stars.startColor = {engine::Color::Hex(0xFFF1A8), engine::Color::Hex(0xFFFFFF)};
    stars.shape.type = engine::ParticleShapeType::Circle;
    stars.shape.radius = 2.6f;
    stars.colorOverLifetime.enabled = true;
    stars.sizeOverLifetime = {true, 1.0f, 0.4f};
    stars.maxParticles = 700;
    stars.sortingOrder = STARS_ORDER;
    return stars;
}

engine::RectTransform& AddCover(engine::Scene& scene) {
    // The level-up sequence closed the cover over the room: the scene opens from it.
    return CircleCover::Create(AddCanvas(scene, "FadeCanvas", 100), CircleCover::CLOSED);
}

}  // namespace

void BuildGrowingUpRoom(engine::Scene& scene) {
    AddBackdrop(scene, "growingup/dream_sky");
    auto& assets = engine::AssetRegistry::Get();

    // The transformation animation addresses these children by name.
    engine::GameObject& stage = scene.CreateObject("GrownUpTransformation");
    stage.transform().localPosition = STAGE_CENTRE;
    // Scale 0 in x and y keeps the rays unseen until something enlarges them; the glow and the
    // flash start the same way.
    AddPicture(stage, "Rays", "growingup/rays", RAYS_ORDER).transform().localScale = {0, 0, 1};
    AddPicture(stage, "Glow", "growingup/glow", GLOW_ORDER).transform().localScale = {0, 0, 1};
    // The shadow hangs on the stage, not on a figure, so the twirl does not turn it. It lies at
    // the baby's floor height.
    AddPicture(stage, "Shadow", "characters/adult/shadow", SHADOW_ORDER, {0, BABY_FLOOR, 0});

    engine::GameObject& babyFigure = stage.CreateChild("BabyFigure");
    babyFigure.transform().localPosition = {0, BABY_FLOOR, 0};
    // The twirl node is the pivot: it sits 3.3 above the floor, at -0.3 on the stage, and the baby
    // hangs 3.3 below it. The feet thus return to -3.6, while turning the node spins the body
    // about its middle. Both places must use BABY_MIDDLE, or the baby leaves the floor.
    engine::GameObject& twirl = babyFigure.CreateChild("BabyTwirl");
    twirl.transform().localPosition = {0, BABY_MIDDLE, 0};
    AddFigure(scene, twirl, "Baby", CharacterFiles::BABY_RIG, CharacterFiles::BABY_MACHINE)
        .transform()
        .localPosition = {0, -BABY_MIDDLE, 0};

    engine::GameObject& grownUpFigure = stage.CreateChild("GrownUpFigure");
    grownUpFigure.transform().localPosition = {0, GROWN_UP_FLOOR, 0};
    // Since the scale is applied at the floor point, the figure grows upwards from its feet
    // instead of from its middle.
    grownUpFigure.transform().localScale = {GROWN_UP_START_SCALE, GROWN_UP_START_SCALE, 1};
    AddFigure(scene, grownUpFigure, "Adult", CharacterFiles::ADULT_RIG, CharacterFiles::ADULT_MACHINE);
    // Switched off once its rig is complete, so that the baby alone is seen at first.
    grownUpFigure.SetActive(false);

    AddPicture(stage, "Flash", "growingup/flash", FLASH_ORDER).transform().localScale = {0, 0, 1};

    engine::ParticleSystem& stars = AddStars(stage);
    auto& music = stage.AddComponent<engine::AudioSource>();
    music.clip = assets.GetAudioClip(TRANSFORMATION_MUSIC);
    // Keeps the music silent while the scene loads; it needs an explicit start.
    music.playOnAwake = false;
    // A third animator beside those of the two figures: this one moves the stage's children, while
    // each figure's own animator poses its bones. Renaming a child here means renaming it in the
    // machine's clips too.
    stage.AddComponent<engine::Animator>(scene.engine().System<engine::AnimationSystem>().LoadController(
        assets.root() / TRANSFORMATION_MACHINE));

    auto& transformation = stage.AddComponent<GrownUpTransformation>();
    // The outer figure objects are passed, not the rigs inside them, so switching one on or off
    // takes its whole subtree along.
    transformation.baby = &babyFigure;
    transformation.grownUp = &grownUpFigure;
    transformation.particleStars = &stars;
    // Points into the star component itself, so a change made through it acts on the running
    // stars. It stays valid just as long as that component lives.
    transformation.emissionModule = &stars.emission;
    transformation.imageXpFade = &AddCover(scene);
    AddWardrobeUtils(scene);  // the new grown-up appears in the clothes chosen before
}

}  // namespace game
