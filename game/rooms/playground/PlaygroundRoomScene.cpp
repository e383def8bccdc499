/*
 * Builds the playground: the ambient sound, the cracked glass on a canvas of its own, the ball,
 * the hoop and the four buttons. Each button calls back into the PlaygroundRoom component, which
 * gets pointers to the props it must show and hide. The glass and the hoop are not hidden here;
 * PlaygroundRoom::Start does that.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/RoomBuilders.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/RoomDecorations.h"
#include "game/rooms/activity/ActivityKit.h"
#include "game/rooms/playground/Ball.h"
#include "game/rooms/playground/PlaygroundRoom.h"
#include "game/ui/hud/HudKit.h"

namespace game {

namespace {
constexpr int BROKEN_GLASS_ORDER = 40;  // over the HUD, under the black-outs
constexpr int IN_FRONT_OF_PET = 150;
}  // namespace

void BuildPlaygroundRoom(engine::Scene& scene, engine::GameObject& controller) {
    PlaygroundRoom& room = controller.AddComponent<PlaygroundRoom>();
    auto& ambient = controller.AddComponent<engine::AudioSource>();
    ambient.clip = engine::AssetRegistry::Get().GetAudioClip("rooms/playground_ambient");

    engine::GameObject& glassCanvas = AddCanvas(scene, "GlassCanvas", BROKEN_GLASS_ORDER);
    engine::Image& glass =
        engine::ui::CreateImage(glassCanvas, "brokenGlass", hud::Art("rooms/activity/broken_glass"),
                                engine::ui::Anchors::Stretch(), {0, 0});
    // The glass stretches over the whole canvas above the HUD; as a raycast target it would catch
    // the taps meant for the buttons beneath it.
    glass.raycastTarget = false;
    room.brokenGlass = &glass.gameObject();

    // The Animator and the Ball component sit on a bare parent and the drawing is its child, so
    // hiding the parent hides the picture too, and PlaygroundRoom::BallAnimator finds the Animator
    // on the object it holds.
    engine::GameObject& ball = scene.CreateObject("ball");
    activity::AddProp(scene, "BallSprite", "rooms/activity/ball", {3.3f, -3.95f, 0}, IN_FRONT_OF_PET)
        .transform()
        .SetParent(&ball.transform(), false);
    ball.AddComponent<engine::Animator>(scene.engine().System<engine::AnimationSystem>().LoadController(
        engine::AssetRegistry::Get().root() / "animation/props/ball.json"));
    // The room and the ball share one glass object, so either can show or clear the crack.
    ball.AddComponent<Ball>().brokenGlass = room.brokenGlass;
    room.ball = &ball;
    // The hoop circles the pet's middle.
    room.hulaHoop =
        &activity::AddProp(scene, "hulaHoop", "rooms/activity/hula_hoop", {0, -1.7f, 0}, IN_FRONT_OF_PET);
    room.hulaHoop->transform().localScale = {1.6f, 1.6f, 1.0f};

    engine::GameObject& buttons = activity::AddButtonCanvas(scene);
    activity::AddButton(buttons, "buttonKick", "rooms/activity/icon_kick", 0,
                        [&room] { room.OnButton_Kick(); });
    activity::AddButton(buttons, "buttonRopeJump", "rooms/activity/icon_rope", 1,
                        [&room] { room.OnButton_RopeJump(); });
    activity::AddButton(buttons, "buttonHulaHoop", "rooms/activity/icon_hula", 2,
                        [&room] { room.OnButton_HulaHoop(); });
    // The Button is kept because it is needed twice: the lock is attached to it, and
    // PlaygroundRoom::Update refreshes the lock through its object.
    engine::Button& kickBall = activity::AddButton(buttons, "buttonKickBall", "rooms/activity/icon_kick_ball",
                                                   3, [&room] { room.OnButton_KickBall(); });
    activity::AddLock(kickBall);
    room.buttonKickBall = &kickBall.gameObject();
    decorations::AddPlaygroundDecorations(scene);
}

}  // namespace game
