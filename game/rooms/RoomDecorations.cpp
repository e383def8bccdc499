/*
 * Builds the rooms' animated extras out of scene objects. For the parrot, the monkey and the gift,
 * a root carries the state machine, touch box and behaviour, and the pictures hang below it so
 * they move with it. The parrot and the monkey share one builder and differ in their numbers,
 * sound and poke operation, while the gift, candle and clock are put together by hand. The public
 * calls at the end choose which pieces a room gets. The candle looks up the fireplace by name, so
 * the fireplace has to be in the scene before the bedroom's call.
 */
#include "game/rooms/RoomDecorations.h"

#include <functional>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/AnimationTrigger.h"
#include "game/frame/ColliderPositioner.h"
#include "game/frame/DynamicObjectPositioning.h"
#include "game/frame/GiftPackage.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/RoomProps.h"
#include "game/ui/UpdateTime.h"

namespace game::decorations {

using engine::Vector3;

namespace {

constexpr int DECORATION_ORDER = CHARACTER_SORTING_ORDER - 20;  // over the room's furniture, under the pets
constexpr float BEHIND_PETS = 0.5f;                             // so a touch where they overlap finds the pet
constexpr float PARROT_Y = 2.0f;                                // its toes, on the tree's crown
constexpr Vector3 PARROT_SIZE{1.6f, 2.2f, 1.0f};
constexpr Vector3 PARROT_WING{-0.1f, 1.05f, 0.0f};  // the shoulder, from its toes
constexpr float MONKEY_Y = 3.6f;                    // its hands, on a rung of the wall bars
constexpr Vector3 MONKEY_SIZE{2.0f, 2.6f, 1.0f};
constexpr Vector3 MONKEY_TAIL{-0.35f, -2.05f, 0.0f};
constexpr Vector3 GIFT_SPOT{2.0f, -5.95f, 0.0f};  // on the sand, clear of the pet and the buttons
constexpr Vector3 GIFT_SIZE{1.8f, 1.9f, 1.0f};
constexpr Vector3 CANDLE_ON_MANTEL{-0.25f, 1.45f, -0.01f};  // from the fireplace's centre, clear of the teddy
constexpr float CANDLE_SCALE = 0.55f;
constexpr Vector3 CANDLE_FLAME{0.0f, 1.22f, 0.0f};
constexpr int CANDLE_ORDER = CHARACTER_SORTING_ORDER - 8;
constexpr int CANDLE_FLAME_ORDER = CHARACTER_SORTING_ORDER + 215;  // glows over the bedroom's darkness
constexpr int CANDLE_FPS = 7;
constexpr int CLOCK_CANVAS_ORDER = -20;  // under the HUD and the rooms' buttons
constexpr engine::Vector2 CLOCK_SIZE{300, 150};
constexpr engine::Vector2 CLOCK_SPOT{-170, -330};  // on the wall between the mobile and the window

engine::SpritePtr Art(const std::string& path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

// The path starts at the asset registry's root, so the argument is a bare file name inside the
// decorations' animation folder.
std::shared_ptr<const engine::AnimatorController> Machine(engine::Scene& scene, const char* file) {
    return scene.engine().System<engine::AnimationSystem>().LoadController(
        engine::AssetRegistry::Get().root() / "animation/decorations" / file);
}

// A decoration's root: its state machine, a touch box around it (its centre from the root given), its
// sound, and a poke that runs the given operation; it is placed against the screen's left edge, a share
// of its width in from it.
AnimationTrigger& PokeableDecoration(engine::Scene& scene, const char* name, const char* machine, Vector3 at,
                                     Vector3 box, float boxCentreY,
                                     DynamicObjectPositioning::OffsetSize fromEdge, const char* sound,
                                     std::function<void(AnimationTrigger&)> poke) {
    engine::GameObject& root = scene.CreateObject(name);
    // The depth of the given position is ignored: each root made here goes to BEHIND_PETS. Both
    // callers pass 0 for x, because the positioning component added below places the decoration
    // against the edge.
    root.transform().localPosition = {at.x, at.y, BEHIND_PETS};
    root.AddComponent<engine::Animator>(Machine(scene, machine));
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.size = box;
    // The centre is measured from the root, which is not the middle of the picture. The parrot
    // stands on its root, so a height of 2.2 gives +1.1; the monkey hangs from its root, so 2.6
    // gives -1.3.
    collider.center = {0, boxCentreY, 0};
    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = engine::AssetRegistry::Get().GetAudioClip(sound);
    auto& edge = root.AddComponent<DynamicObjectPositioning>();
    // Positioning goes by the touch box because the root has no renderer of its own: the pictures
    // are added later, as children.
    edge.objectType = DynamicObjectPositioning::ObjectType::Collider;
    edge.edge = DynamicObjectPositioning::Edge::leftEdge;
    edge.offsetSize = fromEdge;
    auto& trigger = root.AddComponent<AnimationTrigger>();
    // The operation receives the trigger as its argument, so the callers' lambdas capture nothing
    // and hold no pointer that could go stale.
    trigger.onPoke = std::move(poke);
    return trigger;
}

// The wing is a child of the body, not of the root, so whatever moves the body carries the wing
// along. Its order, one higher, draws it over the body.
void AddParrot(engine::Scene& scene) {
    AnimationTrigger& parrot =
        PokeableDecoration(scene, "Parrot", "parrot.json", {0, PARROT_Y, 0}, PARROT_SIZE,
                           PARROT_SIZE.y * 0.5f, DynamicObjectPositioning::OffsetSize::fullSize,
                           "decorations/parrot", [](AnimationTrigger& t) { t.AnimateParrot(); });
    engine::Transform& root = parrot.transform();
    engine::SpriteRenderer& body =
        props::Picture(scene, "ParrotBody", "decorations/parrot_body", {}, DECORATION_ORDER, &root);
    props::Picture(scene, "ParrotWing", "decorations/parrot_wing", PARROT_WING, DECORATION_ORDER + 1,
                   &body.transform());
}

// The gift does without the shared builder: it has a fixed spot instead of an edge, and
// GiftPackage in place of a poke operation. Its root stays at depth 0, not at BEHIND_PETS. Half of
// the height 1.9 lifts the box's centre to 0.95, so the box stands on the root.
void AddGift(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("GiftPackage");
    root.transform().localPosition = GIFT_SPOT;
    root.AddComponent<engine::Animator>(Machine(scene, "gift.json"));
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.size = GIFT_SIZE;
    collider.center = {0, GIFT_SIZE.y * 0.5f, 0};
    root.AddComponent<GiftPackage>();
    props::Picture(scene, "GiftBox", "decorations/gift", {}, DECORATION_ORDER, &root.transform());
}

// Built downwards from the hands, hence the negative box centre. The tail hangs from the body as
// the parrot's wing does, but one order lower, so it is drawn behind.
void AddMonkey(engine::Scene& scene) {
    AnimationTrigger& monkey =
        PokeableDecoration(scene, "Monkey", "monkey.json", {0, MONKEY_Y, 0}, MONKEY_SIZE,
                           -MONKEY_SIZE.y * 0.5f, DynamicObjectPositioning::OffsetSize::halfSize,
                           "decorations/monkey", [](AnimationTrigger& t) { t.AnimationMonkey(); });
    engine::Transform& root = monkey.transform();
    engine::SpriteRenderer& body =
        props::Picture(scene, "MonkeyBody", "decorations/monkey", {}, DECORATION_ORDER, &root);
    props::Picture(scene, "MonkeyTail", "decorations/monkey_tail", MONKEY_TAIL, DECORATION_ORDER - 1,
                   &body.transform());
}

void AddCandle(engine::Scene& scene) {
    // Without a fireplace the candle gets no parent, and CANDLE_ON_MANTEL then counts from the
    // scene's origin instead of the fireplace's centre.
    engine::GameObject* fireplace = scene.Find("Fireplace");
    engine::SpriteRenderer& candle =
        props::Picture(scene, "Candle", "decorations/candle", CANDLE_ON_MANTEL, CANDLE_ORDER,
                       fireplace ? &fireplace->transform() : nullptr, CANDLE_SCALE);
    // As a child of the candle the flame inherits its scale of 0.55, so the offset of 1.22 comes
    // to about 0.67 above the candle's own origin.
    engine::SpriteRenderer& flame = props::Picture(scene, "CandleFlame", "decorations/candle_flame1",
                                                   CANDLE_FLAME, CANDLE_FLAME_ORDER, &candle.transform());
    auto& flicker = flame.gameObject().AddComponent<engine::SpriteAnimator>();
    engine::SpriteAnimator::SpriteAnimation animation;
    animation.animName = "Flicker";
    // The three frames run back and forth, so the flame does not jump from the last picture
    // straight to the first. At 7 frames a second each one shows for about 0.14 seconds.
    animation.wrapMode = engine::SpriteAnimator::WrapMode::PingPong;
    animation.fps = CANDLE_FPS;
    for (const char* frame :
         {"decorations/candle_flame1", "decorations/candle_flame2", "decorations/candle_flame3"})
        animation.sprites.push_back(Art(frame));
    // The animation is moved into the list, so its name, speed and frames have to be complete
    // before this step.
    flicker.animList.push_back(std::move(animation));
}

// The clock's canvas, at order -20, also lies under the rooms' buttons at -10. Neither the face
// nor the text is a raycast target, so the clock does not catch touches meant for something else.
void AddWallClock(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas(scene, "ClockCanvas", CLOCK_CANVAS_ORDER);
    engine::Image& face = engine::ui::CreateImage(canvas, "WallClock", Art("decorations/clock"),
                                                  engine::ui::Anchors::Top(), CLOCK_SIZE, CLOCK_SPOT);
    face.raycastTarget = false;
    // The text is stretched over the face as its child and so follows the face's place and size.
    // It starts empty, and its content is left to UpdateTime on the same object.
    engine::Text& time =
        engine::ui::CreateText(face.gameObject(), "textTime", "", 76, engine::ui::Anchors::Stretch(), {0, 0},
                               {0, 2}, engine::Color::Hex(0x3A2E4F));
    time.raycastTarget = false;
    time.gameObject().AddComponent<UpdateTime>();
}

}  // namespace

void AddPlaygroundDecorations(engine::Scene& scene) {
    AddParrot(scene);
    AddGift(scene);
}

void AddGymDecorations(engine::Scene& scene) {
    AddMonkey(scene);
}

void AddBedroomDecorations(engine::Scene& scene) {
    AddCandle(scene);
    AddWallClock(scene);
}

void AddSideWalls(engine::Scene& scene) {
    ColliderPositioner::Create(scene);
}

}  // namespace game::decorations
