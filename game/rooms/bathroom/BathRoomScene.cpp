#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/RoomBuilders.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/RoomDecorations.h"
#include "game/rooms/RoomProps.h"
#include "game/rooms/TransitionCircle.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bathroom/BathSplash.h"
#include "game/rooms/bathroom/GizmoTouchFollower.h"
#include "game/rooms/bathroom/Paste.h"
#include "game/rooms/bathroom/ShowerTouchFollower.h"
#include "game/rooms/bathroom/Soap.h"
#include "game/ui/FlashImage.h"

namespace game {

namespace {

using engine::Vector3;
using engine::ui::Anchors;

constexpr const char* WALL_TILES = "Textures/Furnitures/BathRoom/Object01/Prefabs/Blue Tiles";
constexpr const char* SHOWER = "Textures/Furnitures/BathRoom/Object04/Prefabs/Classic Shower";

constexpr Vector3 TUB_IN_ROOM{-2.0f, -4.75f, 0};
constexpr Vector3 TUB_IN_SHOWER{0.0f, -4.1f, 0};
constexpr float TUB_SCALE = 1.1f;
constexpr Vector3 BABY_IN_TUB{0.0f, -4.9f, 0};
constexpr Vector3 SHOWER_HEAD_REST{1.9f, 5.0f, 0};
constexpr Vector3 SPONGE_REST{-3.3f, 1.6f, 0};
constexpr Vector3 TOWEL_REST{3.1f, -1.5f, 0};
// The ball rests on the floor beside the pets, a little nearer the camera so a finger on it takes
// the ball and does not tickle a pet behind it.
constexpr Vector3 BALL_REST{2.3f, -5.7f, -1.0f};
constexpr float BALL_RADIUS = 0.6f;
constexpr float FLOOR_Y = -6.3f;  // where the ball lands: on the bath mat
constexpr int CORNER_ORDER = 5;
constexpr int TUB_ORDER = 30;
constexpr float PATCH_SIZE = 0.9f;  // world units across a patch's touch box

// Where the foam goes on each pet (local to the pet's floor point), the baby smaller.
constexpr Vector3 GROWN_UP_PATCHES[] = {{-0.9f, 8.1f, 0}, {1.2f, 7.8f, 0}, {0.0f, 4.6f, 0},
                                        {-1.5f, 3.6f, 0}, {1.5f, 3.4f, 0}, {0.0f, 2.6f, 0}};
constexpr Vector3 BABY_PATCHES[] = {
    {-1.0f, 6.1f, 0}, {1.0f, 6.3f, 0}, {0.0f, 2.3f, 0}, {-1.2f, 3.1f, 0}, {1.2f, 3.0f, 0}};

template <size_t N>
void AddSoap(engine::Scene& scene, engine::GameObject* pet, const Vector3 (&patches)[N], float scale) {
    if (!pet) return;
    engine::GameObject& soap = scene.CreateObject("Soap", &pet->transform());
    int index = 1;
    for (const Vector3& at : patches) {
        engine::GameObject& patch = scene.CreateObject("foam" + std::to_string(index++), &soap.transform());
        patch.transform().localPosition = at;
        auto& paste = patch.AddComponent<Paste>();
        paste.foam = &props::Picture(scene, "foamPicture", "bathroom/foam", {}, CHARACTER_SORTING_ORDER + 150,
                                     &patch.transform(), scale);
        paste.foam->transform().localScale = {0, 0, 1};
        auto& trigger = patch.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {PATCH_SIZE * scale, PATCH_SIZE * scale, 1};
    }
    soap.AddComponent<Soap>();
}

engine::ParticleSystem& Splash(engine::Scene& scene, std::string name, Vector3 at, float angle) {
    engine::GameObject& object = scene.CreateObject(std::move(name));
    object.transform().localPosition = at;
    auto& splash = props::Particles(object, "bathroom/water_drop", CHARACTER_SORTING_ORDER + 160);
    splash.looping = false;
    splash.emission.rateOverTime = 0;
    splash.startLifetime = {0.5f, 0.8f};
    splash.startSpeed = {3.0f, 5.0f};
    splash.startSize = {0.15f, 0.25f};
    splash.gravityModifier = 1.0f;
    splash.shape.angle = 30;
    splash.shape.radius = 0.4f;
    splash.shape.rotation = angle;
    return splash;
}

// The throwable ball and what keeps it in the room: the floor and the screen's sides.
engine::GameObject& AddBall(engine::Scene& scene) {
    engine::GameObject& ball = props::HeldProp(scene, "Ball", "bathroom/ball", BALL_REST, "", false);
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    body.continuous = true;
    body.drag = 0.8f;  // a rubber ball on a wet floor soon rolls to a stop
    body.angularDrag = 2.0f;
    auto& circle = ball.AddComponent<engine::CircleCollider2D>();
    circle.radius = BALL_RADIUS;
    circle.material = {0.4f, 0.6f};
    auto& thrower = ball.AddComponent<GizmoTouchFollower>();
    thrower.Gizmo = gizmo::Ball;
    thrower.rigid = &body;

    engine::GameObject& floor = scene.CreateObject("BallFloor");
    floor.transform().localPosition = {0, FLOOR_Y - 0.5f, 0};
    floor.AddComponent<engine::BoxCollider2D>().size = {60.0f, 1.0f};
    decorations::AddSideWalls(scene);
    return ball;
}

}  // namespace

void BuildBathRoom(engine::Scene& scene, engine::GameObject& controller) {
    auto& room = controller.AddComponent<BathRoom>();

    // The room's wall tiles are its first furniture slot; in the shower the corner wears the same tiles,
    // larger.
    room.wallParent = scene.Find("Object01");
    room.imageCorner =
        &props::Picture(scene, "imageCorner", WALL_TILES, {0.0f, 1.3f, 0}, CORNER_ORDER, nullptr, 2.0f);
    room.imageCorner->gameObject().SetActive(false);

    room.showerParent = scene.Find("Object04");  // the corner's shower wears the room's shower
    room.shower = &props::Picture(scene, "shower", SHOWER, {3.5f, 1.8f, 0}, props::PROP_ORDER);
    room.shower->gameObject().SetActive(false);

    room.bathroomFurniture = {scene.Find("Object03"), scene.Find("Object02"),
                              // Put away in the shower corner, where the sponge and towel have the room.
                              &AddBall(scene), scene.Find("Object04"), scene.Find("Object05")};

    // The tub; its first child's first child is the front side shown over the pet in the shower.
    engine::SpriteRenderer& tub = props::Picture(scene, "bathtubObject", "bathroom/bathtub", TUB_IN_ROOM,
                                                 TUB_ORDER, nullptr, TUB_SCALE);
    engine::GameObject& layers = scene.CreateObject("Layers", &tub.transform());
    props::Picture(scene, "BathtubFront", "bathroom/bathtub_front", {}, BathRoom::FRONT_LAYER_ORDER,
                   &layers.transform())
        .gameObject()
        .SetActive(false);
    room.bathtubObject = &tub.gameObject();
    room.bathtubRoomPosition = TUB_IN_ROOM;
    room.bathtubShowerPosition = TUB_IN_SHOWER;
    room.babyShowerPosition = BABY_IN_TUB;

    // The shower head and its water.
    engine::GameObject& head = props::HeldProp(scene, "ShowerTouchFollower", "bathroom/shower_head",
                                               SHOWER_HEAD_REST, "bathroom/shower", true);
    // Out only in the shower corner, with the corner's shower.
    head.transform().SetParent(&room.shower->transform(), true);
    auto& follower = head.AddComponent<ShowerTouchFollower>();
    engine::GameObject& water = scene.CreateObject("ShowerWater", &head.transform());
    water.transform().localPosition = {-0.15f, -0.95f, 0};
    auto& jet = props::Particles(water, "bathroom/water_drop", props::HELD_PROP_ORDER + 1);
    jet.startLifetime = {0.7f, 0.9f};
    jet.startSpeed = {7.0f, 9.0f};
    jet.startSize = {0.18f, 0.28f};
    jet.emission.rateOverTime = 60;
    jet.shape.angle = 12;
    jet.shape.radius = 0.35f;
    jet.shape.rotation = 180;  // straight down onto the pet
    jet.gravityModifier = 0.6f;
    follower.ShowerWater = &jet;

    // The sponge (only in the shower) and the towel.
    engine::GameObject& sponge =
        props::HeldProp(scene, Paste::SPONGE, "bathroom/sponge", SPONGE_REST, "bathroom/scrub", true);
    sponge.AddComponent<GizmoTouchFollower>().Gizmo = gizmo::Sponge;
    sponge.SetActive(false);
    room.sponge = &sponge;
    engine::GameObject& towel =
        props::HeldProp(scene, "Towel", "bathroom/towel", TOWEL_REST, "bathroom/towel", false);
    towel.transform().SetParent(&room.shower->transform(), true);
    auto& drier = towel.AddComponent<GizmoTouchFollower>();
    drier.Gizmo = gizmo::Towel;
    engine::GameObject& stars = scene.CreateObject("Stars", &towel.transform());
    auto& sparkle = props::Particles(stars, "effects/star", props::HELD_PROP_ORDER + 2);
    sparkle.startLifetime = {0.8f, 1.2f};
    sparkle.startSpeed = {1.5f, 3.0f};
    sparkle.startSize = {0.3f, 0.5f};
    sparkle.emission.rateOverTime = 12;
    sparkle.shape.type = engine::ParticleShapeType::Circle;
    sparkle.shape.radius = 0.6f;
    sparkle.colorOverLifetime = {true, engine::Color::White(), engine::Color::White().WithAlpha(0.0f)};
    drier.Stars = &sparkle;

    engine::GameObject& bubbles = scene.CreateObject("bubbleParticlesVFX", &sponge.transform());
    auto& foam = props::Particles(bubbles, "bathroom/bubble", props::HELD_PROP_ORDER + 1);
    foam.startLifetime = {1.0f, 1.6f};
    foam.startSpeed = {0.6f, 1.4f};
    foam.startSize = {0.2f, 0.45f};
    foam.emission.rateOverTime = 10;
    foam.gravityModifier = -0.05f;
    foam.shape.type = engine::ParticleShapeType::Circle;
    foam.shape.radius = 0.5f;
    room.bubbleParticlesVFX = &foam;
    room.splashParticlesVFX = &Splash(scene, "splashParticlesVFX", {-1.6f, -4.2f, 0}, 25);
    room.splashParticlesVFX2 = &Splash(scene, "splashParticlesVFX2", {1.6f, -4.2f, 0}, -25);

    if (engine::GameObject* baby = scene.Find("CharacterBaby"))
        if (engine::Transform* rig = baby->transform().Find("Baby"))
            rig->gameObject().AddComponent<BathSplash>();

    // The pets' foam.
    AddSoap(scene, scene.Find("Character"), GROWN_UP_PATCHES, 1.0f);
    AddSoap(scene, scene.Find("CharacterBaby"), BABY_PATCHES, 0.8f);

    // The room's own buttons, under the HUD's panels.
    engine::GameObject& canvas = AddCanvas(scene, ROOM_BUTTONS_CANVAS, -1);
    const float column = -24.0f;
    props::RoundButton(canvas, "buttonShower", "bathroom/button_shower", Anchors::TopRight(), {column, -380},
                       [&room] { room.OnButton_Shower(); });
    room.btnCloseShower = &props::RoundButton(canvas, "btnCloseShower", "ui/hud/close", Anchors::TopRight(),
                                              {column, -380}, [&room] { room.OnButton_CloseShower(); })
                               .gameObject();
    room.btnCloseShower->SetActive(false);
    props::RoundButton(canvas, "buttonToilet", "ui/hud/room_toilet", Anchors::TopRight(), {column, -570},
                       [&room] { room.OnButton_Toilet(); });
    props::RoundButton(canvas, "buttonBrushing", "ui/hud/room_brushing", Anchors::TopRight(), {column, -760},
                       [&room] { room.OnButton_Brushing(); });

    room.bathroomTransitionCircle = &TransitionCircle::Create(scene, "bathroomTransitionCircle");
    FlashImage::AddHints(scene, {"Sponge"});  // the sink, shower and toilet pieces flash as furniture
}

}  // namespace game
