/*
 * Assembles the whole submarine runner in code: a world of scrolling backgrounds and pooled
 * obstacles, torpedoes, power-ups and explosions, then the submarine, the managers, the sounds and
 * the screens. The helpers at the top create tagged, pictured objects, and BuildWorld uses them to
 * fill one level generator with its layers. BuildMiniGame1Scene then joins the components by plain
 * pointers, so an object has to exist before anything is pointed at it. Nothing here runs per
 * frame; the components take over once the scene is built. The layers share the generator's random
 * source, and the screens come last because they write into managers made earlier.
 */
#include "game/minigames/runner/MiniGame1Scene.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/hub/ScreenOrientation.h"
#include "game/minigames/kit/CameraFit.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/kit/MiniGameUI.h"
#include "game/minigames/runner/MiniGame1CoinMission.h"
#include "game/minigames/runner/MiniGame1CollisionMission.h"
#include "game/minigames/runner/MiniGame1CrashMission.h"
#include "game/minigames/runner/MiniGame1DistanceMission.h"
#include "game/minigames/runner/MiniGame1GUIManager.h"
#include "game/minigames/runner/MiniGame1InputManager.h"
#include "game/minigames/runner/MiniGame1LevelGenerator.h"
#include "game/minigames/runner/MiniGame1LevelManager.h"
#include "game/minigames/runner/MiniGame1MissionManager.h"
#include "game/minigames/runner/MiniGame1MusicHandler.h"
#include "game/minigames/runner/MiniGame1ParticleLayer.h"
#include "game/minigames/runner/MiniGame1PlayerManager.h"
#include "game/minigames/runner/MiniGame1Powerup.h"
#include "game/minigames/runner/MiniGame1PowerupLayer.h"
#include "game/minigames/runner/MiniGame1PowerupManager.h"
#include "game/minigames/runner/MiniGame1SaveManager.h"
#include "game/minigames/runner/MiniGame1Screens.h"
#include "game/minigames/runner/MiniGame1ScrollingLayer.h"
#include "game/minigames/runner/MiniGame1ShopMission.h"
#include "game/minigames/runner/MiniGame1SonicBlast.h"
#include "game/minigames/runner/MiniGame1StretchImage.h"
#include "game/minigames/runner/MiniGame1Tags.h"
#include "game/minigames/runner/MiniGame1TorpedoIndicator.h"
#include "game/minigames/runner/MiniGame1TorpedoLayer.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// World layout (units; the camera keeps 19.2 x 10.8 in view on every screen).
constexpr float SUB_X = -5.5f;
// The swimming band runs from y 3.7 down to -3.7, so it is 7.4 units high around y 0. Obstacle
// heights, torpedo and power-up ranges and the background rows are offsets from these two values;
// moving one shifts them too, but the coin rows and the mines use fixed heights and would have to
// be moved by hand.
constexpr float SURFACE = 3.7f;
constexpr float FLOOR = -3.7f;
// The 19.2-unit view ends at x 9.6 and -9.6. The widest group reaches 1.95 units from its centre
// (a coin at 1.6 plus its 0.35 radius), so at 13 its near edge is at 11.05 and at -13.5 its far
// edge is at -11.55: groups appear and vanish out of view. Wider groups need these limits moved
// outwards.
constexpr float ENTER_X = 13.0f;
constexpr float LEAVE_X = -13.5f;
constexpr float WORLD_SPEED = 4.0f;     // units a second at multiplier 1
constexpr float GROWTH = 0.008f;        // multiplier per second: 1.24 at 30 s, 1.96 at 2 min
constexpr float OBSTACLE_EVERY = 3.6f;  // seconds at multiplier 1: about 14 units between groups
constexpr float FIRST_TORPEDO = 30.0f;  // seconds: the first half minute is torpedo-free
constexpr float TORPEDO_EVERY = 9.0f;
constexpr float TORPEDO_SPEED = 9.0f;
constexpr float POWERUP_EVERY = 18.0f;
constexpr float FIRST_OBSTACLE = 1.5f;
constexpr float FIRST_POWERUP = 10.0f;
constexpr int GROUP_COPIES = 2;  // 4 kinds x 2: at most three groups are out at once
constexpr int TORPEDO_POOL = 6;  // two per group, a group every few seconds at the fastest
constexpr int EXPLOSION_POOL = 4;
constexpr uint32_t BUTTON_LAYER = 8;  // world buttons; obstacles and coins are not touch targets

std::string Path(const char* name) {
    return std::string("minigames/runner/") + name;
}

// The order values used below form one stack, low to high: backgrounds -40 to -5, obstacles and
// torpedoes 10 to 11, coins 12, power-ups 13 to 14, the submarine and its parts 18 to 25, the
// sonic blast 30, particles 40 and the torpedo warnings 50. Pick a new picture's order from this
// list.
engine::SpriteRenderer& Picture(GameObject& object, const char* name, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(minigame::Art(Path(name)));
    renderer.sortingOrder = order;
    return renderer;
}

// Makes one touchable thing: a child with a picture and a round trigger. The collider is a
// trigger, so contact is reported without pushing the submarine, and the tag is what tells a coin
// from an obstacle or a power-up. The position is local to the parent, which lets a whole group
// move as one.
GameObject& Element(GameObject& parent, const char* name, const char* tag, const char* art, Vector2 at,
                    float radius, int order) {
    GameObject& element = parent.CreateChild(name);
    element.tag = tag;
    element.transform().localPosition = {at.x, at.y, 0.0f};
    Picture(element, art, order);
    auto& collider = element.AddComponent<engine::CircleCollider2D>();
    collider.radius = radius;
    collider.isTrigger = true;
    return element;
}

// Coin i sits at from + step * i. With from x -1.6, step 0.8 and count 5 the coins land at -1.6,
// -0.8, 0, 0.8 and 1.6, centred on the group. A count of zero adds nothing.
void Coins(GameObject& group, Vector2 from, Vector2 step, int count) {
    for (int i = 0; i < count; ++i)
        Element(group, "Coin", MiniGame1Tags::COIN, "coin",
                {from.x + step.x * static_cast<float>(i), from.y + step.y * static_cast<float>(i)}, 0.35f,
                12);
}

// The obstacle groups: always a free lane, and the coins show the way through it.
void AddGroup(GameObject& container, int kind, int copy) {
    // Both numbers are shown from one, so kind 2 of copy 0 is named Group3_1.
    GameObject& group =
        container.CreateChild("Group" + std::to_string(kind + 1) + "_" + std::to_string(copy + 1));
    group.transform().localPosition = {ENTER_X, 0.0f, 0.0f};
    switch (kind) {
        case 0:  // a rock on the floor, coins arcing over it
            // The rock's centre is at y -3.2 and its radius is 0.95, so it blocks up to -2.25. The
            // coins at -0.6 reach down to -0.95, which leaves 1.3 units between the rock and the
            // coin row.
            Element(group, "Rock", MiniGame1Tags::OBSTACLE, "rock", {0.0f, FLOOR + 0.5f}, 0.95f, 10);
            Coins(group, {-1.6f, -0.6f}, {0.8f, 0.0f}, 5);
            break;
        case 1:  // a mine in the middle, coins above
            // The mine covers y -0.55 to 0.55, so both the upper and the lower lane are open; the
            // coins at 2.2 mark the upper one.
            Element(group, "Mine", MiniGame1Tags::OBSTACLE, "mine", {0.0f, 0.0f}, 0.55f, 10);
            Coins(group, {-1.2f, 2.2f}, {0.8f, 0.0f}, 4);
            break;
        case 2:  // a rock hanging from the surface ice, coins low
            // Mirror of the floor rock: centre 3.3, radius 0.95, so it hangs down to y 2.35 and
            // everything below is free.
            Element(group, "Rock", MiniGame1Tags::OBSTACLE, "rock_top", {0.0f, SURFACE - 0.4f}, 0.95f, 10);
            Coins(group, {-1.6f, -1.8f}, {0.8f, 0.0f}, 5);
            break;
        default:  // two mines, one high and one low, coins through the gap
            // The upper mine reaches down to y 1.95 and the lower one up to -2.05, leaving a gap
            // of 4 units with the coins in its middle. The lower mine is 1.2 units further right,
            // so the two do not arrive at the same moment.
            Element(group, "Mine", MiniGame1Tags::OBSTACLE, "mine", {0.0f, 2.5f}, 0.55f, 10);
            Element(group, "Mine", MiniGame1Tags::OBSTACLE, "mine", {1.2f, -2.6f}, 0.55f, 10);
            Coins(group, {-1.0f, 0.0f}, {0.8f, 0.0f}, 4);
            break;
    }
    // Groups wait in the pool switched off; they are built once here and reused, not created
    // during play.
    group.SetActive(false);
}

// Sets up a one-shot effect: no steady emission, just count particles at time zero, each between
// half of size and size. With size 0.6 they start between 0.3 and 0.6. It does not play by itself,
// so whoever holds the returned system has to start it. Callers may change the result afterwards,
// as the submarine's smoke does.
engine::ParticleSystem& Burst(GameObject& object, Color from, Color to, float size, int count) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.looping = false;
    particles.duration = 1.0f;
    particles.startLifetime = {0.5f, 1.1f};
    particles.startSpeed = {1.5f, 3.5f};
    particles.startSize = {size * 0.5f, size};
    particles.startColor = {from, to};
    particles.shape.type = engine::ParticleShapeType::Circle;
    particles.shape.radius = 0.3f;
    particles.emission.rateOverTime = 0.0f;
    particles.emission.bursts = {{0.0f, count}};
    particles.colorOverLifetime.enabled = true;
    particles.sizeOverLifetime.enabled = true;
    particles.sizeOverLifetime.start = 0.6f;
    particles.sizeOverLifetime.end = 1.4f;
    particles.sortingOrder = 40;
    return particles;
}

// A soft puff of bubbles and warm colour: a pop, not a blast.
engine::Prefab ExplosionTemplate() {
    // The returned function is the prefab: it runs once for each object instantiated from it and
    // adds the burst to that root. It captures nothing, so it can be kept on the particle layer
    // after this call ends.
    return [](GameObject& root) {
        root.name = MiniGame1ParticleLayer::ELEMENT;
        Burst(root, Color::Hex(0xFFE3A0), Color::Hex(0xFFFFFF).WithAlpha(0.8f), 0.6f, 18);
    };
}

struct Pace {
    float speed;  // units a second at multiplier 1
    float every;  // seconds between spawns at multiplier 1
    float first;  // seconds before the first
    // True for the obstacle layer alone, whose pooled elements are groups of separately tagged
    // children; torpedoes and power-ups are single elements.
    bool childCheck;
};

// Every moving layer enters at the right edge, leaves past the left one and draws from the world's dice.
void Lay(MiniGame1MovingLayer& layer, GameObject& pool, MiniGame1LevelGenerator& generator, Pace pace) {
    // The layer keeps raw pointers to the pool and to the generator's random source, so both have
    // to outlive it. Sharing the one source means that a spawn in one layer also shifts the draws
    // the other layers get next.
    layer.container = &pool.transform();
    layer.startingSpeed = pace.speed;
    layer.startAt = ENTER_X;
    layer.resetAt = LEAVE_X;
    layer.spawningRate = pace.every;
    layer.delayBeforeFirst = pace.first;
    layer.childCheck = pace.childCheck;
    layer.random = &generator.random;
}

// Non-owning pointers to the three components that BuildMiniGame1Scene still has to connect to the
// managers.
struct World {
    MiniGame1LevelGenerator* generator;
    MiniGame1PlayerManager* player;
    MiniGame1SonicBlast* blast;
};

// Gives the layer two tiles with the same picture, so that one can follow the other without a gap.
// Both are created at the layer's origin; placing them side by side is left to the scrolling
// component, which holds both renderers.
void AddScrolling(engine::Scene& scene, MiniGame1LevelGenerator& generator, const char* name, const char* art,
                  float y, float speed, int order) {
    GameObject& layer = scene.CreateObject(name);
    layer.transform().localPosition = {0.0f, y, 0.0f};
    auto& scrolling = layer.AddComponent<MiniGame1ScrollingLayer>();
    scrolling.mainRenderer = &Picture(layer.CreateChild("Tile1"), art, order);
    scrolling.nextRenderer = &Picture(layer.CreateChild("Tile2"), art, order);
    scrolling.startingSpeed = speed;
    generator.scrollingLayers.push_back(&scrolling);
}

// The generator is made first because each layer is registered with it and the spawning ones
// borrow its random source. Backgrounds and the obstacle layer go into its lists, while the
// torpedo, power-up and particle layers each have a field of their own.
World BuildWorld(engine::Scene& scene) {
    GameObject& sea = scene.CreateObject("Sea");
    Picture(sea, "sea", -40);
    sea.AddComponent<MiniGame1StretchImage>();

    GameObject& generatorObject = scene.CreateObject("MiniGame1LevelGenerator");
    auto& generator = generatorObject.AddComponent<MiniGame1LevelGenerator>();
    generator.speedIncreaseRate = GROWTH;
    // Picture widths per second, matched to the world speed so the floor moves with the obstacles.
    AddScrolling(scene, generator, "FarRocks", "far_rocks", FLOOR - 0.2f, WORLD_SPEED / 24.0f * 0.3f, -30);
    AddScrolling(scene, generator, "Surface", "surface", SURFACE + 2.0f, WORLD_SPEED / 24.0f * 0.6f, -20);
    // On a picture 24 units wide, 4 / 24 is about 0.167 widths a second, which is 4 units a
    // second, the speed of the obstacles. The factor 0.3 gives the far rocks 1.2 units a second
    // and 0.6 gives the surface 2.4, so things further away drift more slowly. Changing
    // WORLD_SPEED keeps all three in proportion.
    AddScrolling(scene, generator, "Seabed", "seabed", FLOOR - 1.7f, WORLD_SPEED / 24.0f, -5);

    GameObject& obstacles = scene.CreateObject("ObstacleLayer");
    auto& layer = obstacles.AddComponent<MiniGame1MovingLayer>();
    GameObject& pool = obstacles.CreateChild("container");
    // Copies are the outer loop, so the pool holds all four kinds once before any kind repeats.
    for (int copy = 0; copy < GROUP_COPIES; ++copy)
        for (int kind = 0; kind < 4; ++kind) AddGroup(pool, kind, copy);
    Lay(layer, pool, generator, {WORLD_SPEED, OBSTACLE_EVERY, FIRST_OBSTACLE, true});
    generator.movingLayers.push_back(&layer);

    GameObject& torpedoes = scene.CreateObject("TorpedoLayer");
    auto& torpedoLayer = torpedoes.AddComponent<MiniGame1TorpedoLayer>();
    GameObject& torpedoPool = torpedoes.CreateChild("container");
    GameObject& indicators = torpedoes.CreateChild("indicatorContainer");
    for (int i = 0; i < TORPEDO_POOL; ++i) {
        // A torpedo is an obstacle by tag, like a rock or a mine; its object name is what marks it
        // as a torpedo. Keep both, because the mission about bumping into a torpedo asks for the
        // same constant as the name.
        GameObject& torpedo = torpedoPool.CreateChild(MiniGame1Tags::TORPEDO);
        torpedo.tag = MiniGame1Tags::OBSTACLE;
        torpedo.transform().localPosition = {ENTER_X, 0.0f, 0.0f};
        Picture(torpedo, "torpedo", 11);
        auto& box = torpedo.AddComponent<engine::BoxCollider2D>();
        box.size = {1.5f, 0.5f};
        box.isTrigger = true;
        // Torpedoes travel left, so the flame sits on the right, behind the 1.5-unit body that
        // ends at 0.75. It is only a picture and has no collider.
        GameObject& fire = torpedo.CreateChild("TorpedoFire");
        fire.transform().localPosition = {1.05f, 0.0f, 0.0f};
        Picture(fire, "torpedo_fire", 10);
        torpedo.SetActive(false);
        // One warning is made per pooled torpedo, in the same order. It stands at x 8.5, just
        // inside the right edge of the view at 9.6, while the torpedo itself still waits outside
        // at 13.
        GameObject& warning = indicators.CreateChild("Indicator" + std::to_string(i + 1));
        warning.transform().localPosition = {8.5f, 0.0f, 0.0f};
        Picture(warning, "warning", 50);
        warning.AddComponent<MiniGame1TorpedoIndicator>();
        warning.SetActive(false);
    }
    Lay(torpedoLayer, torpedoPool, generator, {TORPEDO_SPEED, TORPEDO_EVERY, FIRST_TORPEDO, false});
    torpedoLayer.indicatorContainer = &indicators.transform();
    // Torpedoes stay 0.4 units inside the band, between y -3.3 and 3.3.
    torpedoLayer.minPosY = FLOOR + 0.4f;
    torpedoLayer.maxPosY = SURFACE - 0.4f;
    torpedoLayer.minTorpedoes = 1;
    torpedoLayer.maxTorpedoes = 2;
    torpedoLayer.indicatorTime = 1.6f;
    generator.torpedoLayer = &torpedoLayer;

    GameObject& powerups = scene.CreateObject("PowerupLayer");
    auto& powerupLayer = powerups.AddComponent<MiniGame1PowerupLayer>();
    GameObject& powerupPool = powerups.CreateChild("container");
    // There is one power-up of each kind in the pool. The kind serves as the object's name and as
    // the end of its picture name, while the shared tag says POWERUP; changing one of these
    // constants therefore also changes which picture is loaded.
    for (const char* kind : {MiniGame1Tags::EXTRA_SPEED, MiniGame1Tags::SHIELD, MiniGame1Tags::SONIC_BLAST,
                             MiniGame1Tags::REVIVE}) {
        const std::string art = std::string("powerup_") + kind;
        GameObject& powerup =
            Element(powerupPool, kind, MiniGame1Tags::POWERUP, art.c_str(), {ENTER_X, 0.0f}, 0.6f, 14);
        powerup.AddComponent<MiniGame1Powerup>();
        GameObject& trail = powerup.CreateChild("Trail");
        trail.transform().localPosition = {0.9f, 0.0f, 0.0f};
        Picture(trail, "trail", 13);
        powerup.SetActive(false);
    }
    Lay(powerupLayer, powerupPool, generator, {WORLD_SPEED, POWERUP_EVERY, FIRST_POWERUP, false});
    // Here minDepth is the lower y, -2.7, and maxDepth the higher, 2.2. The player's fields of the
    // same names run the other way round.
    powerupLayer.minDepth = FLOOR + 1.0f;
    powerupLayer.maxDepth = SURFACE - 1.5f;
    generator.powerupLayer = &powerupLayer;

    GameObject& particles = scene.CreateObject("ParticleLayer");
    auto& particleLayer = particles.AddComponent<MiniGame1ParticleLayer>();
    GameObject& explosionPool = particles.CreateChild("container");
    // The prefab has to be assigned before the loop, which instantiates it from the layer's own
    // field.
    particleLayer.explosionPrefab = ExplosionTemplate();
    for (int i = 0; i < EXPLOSION_POOL; ++i) {
        GameObject& explosion = scene.engine().Instantiate(
            particleLayer.explosionPrefab, &explosionPool.transform(), MiniGame1ParticleLayer::ELEMENT);
        explosion.SetActive(false);
    }
    particleLayer.container = &explosionPool.transform();
    // This layer is not set up through Lay: it has no spawn timing or random source, only its pool
    // and the world speed.
    particleLayer.startingSpeed = WORLD_SPEED;
    generator.particleLayer = &particleLayer;

    GameObject& sub = scene.CreateObject("Submarine");
    sub.transform().localPosition = {SUB_X, 0.0f, 0.0f};
    auto& player = sub.AddComponent<MiniGame1PlayerManager>();
    // The order matters: wreck then whole for the first submarine, wreck then whole for the
    // second. The GUI manager is later given entries 1 and 3 as the two whole pictures.
    player.subTextures = {minigame::Art(Path("sub1_wreck")), minigame::Art(Path("sub1")),
                          minigame::Art(Path("sub2_wreck")), minigame::Art(Path("sub2"))};
    player.subRenderer = &Picture(sub, "sub1", 20);
    // Depth counts downwards for the player, so the minimum is the surface at 3.7 and the maximum
    // is the floor at -3.7. Swapping them because of their signs would turn the limits upside
    // down.
    player.minDepth = SURFACE;
    player.maxDepth = FLOOR;
    auto& body = sub.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so forces and gravity do not move the submarine; its position is set by code.
    body.bodyType = engine::RigidbodyType2D::Kinematic;
    player.normalCollider = &sub.AddComponent<engine::PolygonCollider2D>();
    player.normalCollider->isTrigger = true;
    // Comes after the textures, the renderer and normalCollider are assigned; moved higher up, it
    // would run on a player whose pointers are not set yet.
    player.ChangeCollider();
    player.shieldCollider = &sub.AddComponent<engine::CircleCollider2D>();
    player.shieldCollider->radius = 1.3f;
    player.shieldCollider->isTrigger = true;
    // The submarine carries two trigger colliders, the fitted outline and a wider circle of radius
    // 1.3 for the shield. The circle starts disabled, otherwise the submarine would be touched
    // from further away with no shield showing.
    player.shieldCollider->SetEnabled(false);
    GameObject& propeller = sub.CreateChild("Propeller");
    propeller.transform().localPosition = {-1.2f, -0.05f, 0.0f};
    Picture(propeller, "propeller", 19);
    // Two animators of the same type sit on one object and turn the same propeller. A lookup by
    // type could not tell them apart, so the player and the GUI manager hold a pointer to each.
    player.sub1 = &sub.AddComponent<MiniGame1SubmarineAnimator>();
    player.sub2 = &sub.AddComponent<MiniGame1SubmarineAnimator>();
    player.sub1->propeller = player.sub2->propeller = &propeller.transform();
    player.shield = &sub.CreateChild("shield");
    Picture(*player.shield, "shield", 25);
    player.shield->SetActive(false);
    player.extraSpeedFront = &sub.CreateChild("extraSpeedFront");
    player.extraSpeedFront->transform().localPosition = {1.5f, 0.0f, 0.0f};
    Picture(*player.extraSpeedFront, "boost_front", 24);
    player.extraSpeedFront->SetActive(false);
    player.extraSpeedTail = &sub.CreateChild("extraSpeedTail");
    player.extraSpeedTail->transform().localPosition = {-2.3f, 0.0f, 0.0f};
    Picture(*player.extraSpeedTail, "boost_tail", 18);
    player.extraSpeedTail->SetActive(false);
    // Starts as a one-shot burst like the others, then becomes a lasting trail: it loops and adds
    // 6 bubbles a second. It still waits to be started.
    player.smoke = &Burst(sub.CreateChild("smoke"), Color::Hex(0xC9D6E8), Color::Hex(0xFFFFFF), 0.5f, 10);
    player.smoke->looping = true;
    player.smoke->emission.rateOverTime = 6.0f;
    player.reviveParticle =
        &Burst(sub.CreateChild("reviveParticle"), Color::Hex(0xFFCF3F), Color::Hex(0xFFFFFF), 0.4f, 24);

    GameObject& blastObject = scene.CreateObject("SonicBlast");
    auto& blast = blastObject.AddComponent<MiniGame1SonicBlast>();
    Picture(blastObject, "sonic_blast", 30);
    auto& blastBody = blastObject.AddComponent<engine::Rigidbody2D>();
    blastBody.bodyType = engine::RigidbodyType2D::Kinematic;
    auto& wave = blastObject.AddComponent<engine::BoxCollider2D>();
    // The wave is 12 units tall and centred at y 0, so it spans the whole 7.4-unit band and
    // nothing in it can slip above or below. It runs from x -4.5, just ahead of the submarine, to
    // 13, where the elements enter.
    wave.size = {1.4f, 12.0f};
    wave.isTrigger = true;
    blast.levelGenerator = &generator;
    blast.startPosition = {SUB_X + 1.0f, 0.0f};
    blast.endPosition = {ENTER_X, 0.0f};
    blast.time = 1.4f;
    blastObject.SetActive(false);
    return {&generator, &player, &blast};
}

// Creates a child object for one mission and returns the component by its own type, so that the
// caller can fill in the fields that only this kind of mission has.
template <class T>
T& Mission(GameObject& parent, const char* description) {
    auto& mission = parent.CreateChild("Mission").AddComponent<T>();
    mission.description = description;
    return mission;
}

// The mission list, easiest first: a child meets the first three in one or two runs.
void AddMissions(GameObject& parent, MiniGame1MissionManager& manager) {
    using Distance = MiniGame1DistanceMission::MissionType;
    using Crash = MiniGame1CrashMission::MissionType;
    auto& m1 = Mission<MiniGame1CoinMission>(parent, "Collect more than 10 coins");
    m1.requiredCoins = 10;
    m1.inOneRune = true;
    auto& m2 = Mission<MiniGame1DistanceMission>(parent, "Swim past 200 m");
    m2.requiredDistance = 200;
    auto& m3 = Mission<MiniGame1CollisionMission>(parent, "Catch a power-up");
    // The four names are the object names of the pooled power-ups, so the list covers each kind
    // there is. A new kind has to be added here as well.
    m3.requiredCollision = {MiniGame1Tags::EXTRA_SPEED, MiniGame1Tags::SHIELD, MiniGame1Tags::SONIC_BLAST,
                            MiniGame1Tags::REVIVE};
    auto& m4 = Mission<MiniGame1ShopMission>(parent, "Buy a shield in the shop");
    m4.requiredPurchase = {MiniGame1Tags::SHIELD};
    auto& m5 = Mission<MiniGame1CoinMission>(parent, "Collect more than 100 coins in all");
    // Unlike the first coin mission this one leaves inOneRune at its default, because its count is
    // meant to add up over runs.
    m5.requiredCoins = 100;
    auto& m6 = Mission<MiniGame1DistanceMission>(parent, "Swim past 500 m without a coin");
    m6.requiredDistance = 500;
    m6.missionType = Distance::NoCoin;
    auto& m7 = Mission<MiniGame1CrashMission>(parent, "Stop between 300 m and 400 m");
    m7.missionType = Crash::CrashBetween;
    m7.minDistance = 300;
    m7.maxDistance = 400;
    auto& m8 = Mission<MiniGame1DistanceMission>(parent, "Swim past 2000 m in all");
    m8.requiredDistance = 2000;
    m8.missionType = Distance::InMultipleRun;
    auto& m9 = Mission<MiniGame1CollisionMission>(parent, "Bump into a torpedo");
    // Asks for the torpedo's object name, not its tag: the tag is OBSTACLE, which rocks and mines
    // have too.
    m9.requiredCollision = {MiniGame1Tags::TORPEDO};
    auto& m10 = Mission<MiniGame1DistanceMission>(parent, "Swim past 800 m with no power-up");
    m10.requiredDistance = 800;
    m10.missionType = Distance::NoPowerup;
    auto& m11 = Mission<MiniGame1CrashMission>(parent, "Swim past 1000 m");
    m11.missionType = Crash::CrashAfter;
    // The limit fields are named from the other end here: CrashAfter is given its 1000 m in
    // maxDistance, and CrashBefore below gets its 50 m in minDistance. Only CrashBetween fills in
    // both.
    m11.maxDistance = 1000;
    auto& m12 = Mission<MiniGame1CrashMission>(parent, "Stop before 50 m");
    m12.missionType = Crash::CrashBefore;
    m12.minDistance = 50;
    // A mission counts for the manager only when it is in this list; creating it above merely puts
    // it in the scene. The list order is the order in which the manager holds them.
    for (auto* m : std::initializer_list<MiniGame1MissionTemplate*>{&m1, &m2, &m3, &m4, &m5, &m6, &m7, &m8,
                                                                    &m9, &m10, &m11, &m12})
        manager.missions.push_back(m);
}

}  // namespace

void BuildMiniGame1Scene(engine::Scene& scene) {
    // Turned before anything is laid out, so the interface is placed for the landscape screen.
    ScreenOrientation::Set(scene.engine(), engine::Orientation::LandscapeLeft);
    minigame::Frame frame = minigame::BuildFrame(scene, Color::Hex(0x2E7FB8));
    frame.camera.gameObject().AddComponent<CameraFit>().size = {19.2f, 10.8f};
    auto& assets = engine::AssetRegistry::Get();

    // Both loads come before the player, the managers and the screens are made, so that saved
    // values are in place for whatever reads them.
    MiniGame1SaveManager::LoadData();
    MiniGame1SaveManager::LoadMissionData();
    World world = BuildWorld(scene);
    MiniGame1PlayerManager& player = *world.player;

    GameObject& managers = scene.CreateObject("MiniGame1Managers");
    auto& level = managers.AddComponent<MiniGame1LevelManager>();
    auto& powerups = managers.AddComponent<MiniGame1PowerupManager>();
    auto& missions = managers.AddComponent<MiniGame1MissionManager>();
    auto& gui = managers.AddComponent<MiniGame1GUIManager>();
    auto& input = managers.AddComponent<MiniGame1InputManager>();
    AddMissions(managers.CreateChild("missions"), missions);

    GameObject& soundObject = scene.CreateObject("MiniGame1MusicHandler");
    auto& music = soundObject.AddComponent<MiniGame1MusicHandler>();
    // Music and effects have separate sources. The music source keeps its clip, loop and volume,
    // and an effect played on the other one does not cut the music off.
    music.musicOnCamera = &soundObject.AddComponent<engine::AudioSource>();
    music.musicOnCamera->clip = assets.GetAudioClip(Path("music"));
    music.musicOnCamera->loop = true;
    music.musicOnCamera->volume = 0.7f;
    music.soundSource = &soundObject.CreateChild("effects").AddComponent<engine::AudioSource>();
    music.click = assets.GetAudioClip("minigames/kit/button");
    music.coinPickup = assets.GetAudioClip(Path("coin"));
    music.explosion = assets.GetAudioClip(Path("explosion"));
    music.missionComplete = assets.GetAudioClip(Path("mission_complete"));
    music.powerupPickup = assets.GetAudioClip(Path("powerup_pickup"));
    music.powerupUsed = assets.GetAudioClip(Path("powerup_used"));
    music.revive = assets.GetAudioClip(Path("revive"));
    music.soundOn = minigame::Art("ui/hud/sound_on");
    music.soundOff = minigame::Art("ui/hud/sound_off");
    music.musicOn = minigame::Art("ui/hud/music_on");
    music.musicOff = minigame::Art("ui/hud/music_off");

    MiniGame1LevelGenerator& generator = *world.generator;
    // The managers refer to one another in circles, for example level to player and player to
    // level, so no creation order could supply all the pointers. That is why they are joined only
    // now, when each of them exists. A new manager field needs its own assignment here.
    generator.guiManager = &gui;
    generator.missionManager = &missions;
    player.levelManager = &level;
    level.playerManager = &player;
    level.guiManager = &gui;
    level.levelGenerator = &generator;
    level.missionManager = &missions;
    level.powerupManager = &powerups;
    powerups.levelGenerator = &generator;
    powerups.playerManager = &player;
    powerups.sonicBlast = world.blast;
    missions.levelManager = &level;
    missions.powerupManager = &powerups;
    // These read what BuildWorld stored in the player, so the submarine has to be complete by now.
    gui.player = player.subRenderer;
    gui.subs1 = player.subTextures[1];
    gui.subs2 = player.subTextures[3];
    gui.sub1 = player.sub1;
    gui.sub2 = player.sub2;
    gui.levelManager = &level;
    gui.playerManager = &player;
    gui.missionManager = &missions;
    gui.powerupManager = &powerups;
    input.guiManager = &gui;
    input.playerManager = &player;
    // The mask has one bit per layer: 1u << 8 is 256, which selects layer 8 and leaves out all
    // others. Assigning the layer number itself would select a different layer.
    input.mask = 1u << BUTTON_LAYER;

    // Fills the panel, text and button fields of the managers, so it needs all three of them
    // alive; the button handlers also keep references to gui.
    BuildMiniGame1Screens(frame.canvas, gui, missions, music);
}

}  // namespace game
