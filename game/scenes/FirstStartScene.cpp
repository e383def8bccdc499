/*
 * Runs the one-time opening of the game and builds the scene it plays in. BuildFirstStartScene
 * puts the cradle, baby, hint, sounds and black cover together and hands their pointers to the
 * controller. From Start two coroutines run side by side: Intro leads from the dark screen to the
 * living room, and Cradle rocks the bed while it waits. They share one signal, the speed of the
 * baby's animator: Intro sets it to 0, Update raises it to 1 on a touch, and Woken() reads it for
 * both.
 */
#include "game/scenes/FirstStartScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/CutoutRig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/CharacterController.h"
#include "game/characters/CharacterEffects.h"
#include "game/characters/RigBuilder.h"
#include "game/frame/Constants.h"
#include "game/frame/SceneKit.h"
#include "game/scenes/PersistentObjects.h"

namespace game {

using engine::Prefs;
using engine::Tween;

void FirstStartScene::Start() {
    // Coins are written only when no amount is stored yet, so a stored amount, even 0, is kept if
    // this scene runs again. They are there from the first moment, not from the end of the intro.
    if (!Prefs::HasKey(Constants::COINS)) Prefs::SetInt(Constants::COINS, STARTING_COINS);
    StartCoroutine(Intro(), "Intro");
    StartCoroutine(Cradle(), "Cradle");
}

// Touches in the first 4 s are ignored, since Intro has not yet set canTouch. The test for speed 0
// makes the first accepted touch the one that counts: later ones find the clip already running.
void FirstStartScene::Update() {
    // A touch that begins while the baby may be woken wakes it.
    if (canTouch && babyAnimator && babyAnimator->speed == 0 && input().anyTouchBegan())
        babyAnimator->speed = 1;
}

engine::Task FirstStartScene::Intro() {
    // Speed 0 holds the wake-up clip still, which both shows the sleeping pose and means "not
    // woken" to Woken(). Changing the speed anywhere else would count as a wake-up or undo one.
    if (babyAnimator) babyAnimator->speed = 0;
    if (fadeStart) Tween::Fade(*fadeStart, 0.0f, 6.0f);
    // The touch opens at 4 s, while the 6 s fade still has 2 s to go, so the player can act before
    // the picture is fully clear.
    co_await engine::WaitForSeconds(4.0);
    canTouch = true;
    if (tapHint && !Woken()) tapHint->SetActive(true);
    co_await engine::WaitUntil([this] { return Woken(); });
    if (tapHint) tapHint->SetActive(false);
    if (sleepSymbols) sleepSymbols->Stop();
    if (cradleMoving && Prefs::GetInt(Constants::SOUND) == 1) cradleMoving->Play();
    co_await engine::WaitForSeconds(1.0);
    // The length is read a second after waking, from the state the animator is in by then.
    const double length = babyAnimator ? babyAnimator->GetCurrentStateInfo(0).length : 0.0;
    // One second of the clip has passed already and the fade takes two, hence minus 3. For a 10 s
    // clip: 1 s + 7 s, the fade runs from 8 s to 10 s, and black is complete as the clip ends.
    co_await engine::WaitForSeconds(length - 3.0);
    if (fadeStart) Tween::Fade(*fadeStart, 1.0f, 2.0f);
    // Half a second longer than the fade, so the scene changes on a screen that is already black.
    co_await engine::WaitForSeconds(2.5);
    // Written last, just before leaving: a player who quits during the intro has not had this mark
    // set by it.
    Prefs::SetInt(Constants::FIRST_START, 1);
    engine().scenes().LoadScene(Constants::LIVINGROOM);
}

// The first rocking comes after 2 s, when Intro has already frozen the animator; a speed above 0
// at the first check would end this loop at once.
engine::Task FirstStartScene::Cradle() {
    co_await engine::WaitForSeconds(2.0);
    // The cradle rocks every 4 s to invite a touch, until the baby is woken.
    for (;;) {
        // Tested right before each rocking, at about 2 s, 6 s, 10 s and so on. A baby woken at 7 s
        // lets the loop end at 10 s without another shake.
        if (Woken()) co_return;
        if (cradleShake && Prefs::GetInt(Constants::SOUND) == 1) cradleShake->Play();
        if (babyAnimator) Tween::ShakeRotation(babyAnimator->transform(), {2, 2, 2}, 1.1f);
        co_await engine::WaitForSeconds(4.0);
    }
}

// ---------------------------------------------------------------- the scene

namespace {
constexpr engine::Vector3 CRADLE_SPOT{0.0f, -5.2f, 0.0f};  // on the nursery's star rug
// The baby draws between the back and the front of the cradle, so the front hides the part of it
// that lies inside. The sleep symbols, at 410, come over the front and the hint over everything
// else here.
constexpr int CRADLE_BACK_ORDER = 100, BABY_ORDER = 200, CRADLE_FRONT_ORDER = 400, TAP_HINT_ORDER = 500;
// The fingertip rests just above the sleeping baby's cheek; the hand comes from the upper right.
constexpr engine::Vector3 TAP_HINT_SPOT{-0.7f, -0.7f, 0.0f};
constexpr float TAP_HINT_TURN = 150.0f;
// A ripple lives 0.8 s: the one born at 0.7 s fades out at 1.5 s, before the next at 1.9 s, so two
// never overlap. The cycle must stay equal to the hand's clip or ripple and tap drift apart.
constexpr float TAP_RIPPLE_CYCLE = 1.2f, TAP_RIPPLE_AT = 0.7f;  // one ripple per tap of the hand's clip

engine::SpriteRenderer& AddPicture(engine::GameObject& parent, const char* name, const char* sprite,
                                   int order) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& renderer =
        object.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// As a child of the cradle the symbols rock along with it. Intro stops them through the returned
// reference once the baby wakes.
engine::ParticleSystem& AddCradleSleepSymbols(engine::GameObject& parent) {
    engine::GameObject& object = parent.CreateChild("SleepSymbols");
    object.transform().localPosition = {1.2f, 4.4f, 0};
    auto& zs = AddSleepSymbols(object);
    zs.sortingOrder = CRADLE_FRONT_ORDER + 10;
    return zs;
}

// The rig carries every instrument and prop a room may show; a sleeping baby holds none of them.
void HideRigItems(const engine::CutoutRig& rig) {
    // The lambda is generic so it takes both lists whatever their item types; names without a bone
    // in this rig are skipped.
    auto hide = [&rig](const auto& items) {
        for (const auto& item : items)
            if (engine::Transform* bone = rig.FindBone(item.name)) bone->gameObject().SetActive(false);
    };
    hide(CharacterController::INSTRUMENTS);
    hide(CharacterController::PROPS);
}

// A hand that taps at the baby, with a ripple where the finger lands; waits switched off.
engine::GameObject& AddTapHint(engine::Scene& scene) {
    auto& assets = engine::AssetRegistry::Get();
    engine::GameObject& hint = scene.CreateObject("TapHint");
    hint.transform().localPosition = TAP_HINT_SPOT;
    hint.transform().localEulerAngles = {0, 0, TAP_HINT_TURN};
    auto& ripple = hint.AddComponent<engine::ParticleSystem>();
    ripple.look = engine::ParticleLook::Sprite;
    ripple.sprite = assets.GetSprite("firststart/tap_ring");
    ripple.duration = TAP_RIPPLE_CYCLE;
    // No steady stream: the burst below is the sole source of rings.
    ripple.emission.rateOverTime = 0.0f;
    ripple.emission.bursts = {{TAP_RIPPLE_AT, 1}};
    ripple.startLifetime = 0.8f;
    ripple.startSpeed = 0.0f;
    ripple.shape.radius = 0.0f;  // right under the fingertip
    ripple.startSize = 1.2f;
    ripple.sizeOverLifetime = {true, 0.4f, 1.6f};
    ripple.colorOverLifetime.enabled = true;
    ripple.sortingOrder = TAP_HINT_ORDER;
    AddPicture(hint, "Hand", "firststart/tap_hand", TAP_HINT_ORDER + 1);
    hint.AddComponent<engine::Animator>(scene.engine().System<engine::AnimationSystem>().LoadController(
        assets.root() / "animation/firststart/tap_hint.json"));
    hint.SetActive(false);
    return hint;
}
}  // namespace

void BuildFirstStartScene(engine::Scene& scene) {
    AddBackdrop(scene, "firststart/nursery_night");
    auto& assets = engine::AssetRegistry::Get();

    // The cradle carries the baby, so rocking it rocks both; the animator drives the baby's bones.
    engine::GameObject& cradle = scene.CreateObject("Cradle");
    cradle.transform().localPosition = CRADLE_SPOT;
    AddPicture(cradle, "CradleBack", "firststart/cradle_back", CRADLE_BACK_ORDER);
    engine::GameObject& baby = cradle.CreateChild("Baby");
    // In the world the baby's origin lies at (3.0, -1.58). The 88 degree turn lays the upright rig
    // on its side with the head to the left, towards TAP_HINT_SPOT; moving the baby or the cradle
    // means moving the hint too.
    baby.transform().localPosition = {3.0f, 3.62f, 0};
    baby.transform().localEulerAngles = {0, 0, 88};
    BuildRig(baby, "animation/rigs/baby_rig.json", {BABY_ORDER, false});
    // Has to follow BuildRig, which supplies the bones that are looked up here.
    if (const auto* babyRig = baby.GetComponent<engine::CutoutRig>()) HideRigItems(*babyRig);
    AddPicture(cradle, "CradleFront", "firststart/cradle_front", CRADLE_FRONT_ORDER);
    auto& rig = cradle.AddComponent<engine::CutoutRig>();
    rig.sprites = engine::SpriteSet(
        [](const std::string& name) { return engine::AssetRegistry::Get().GetSprite(name); });
    // This animator sits on the cradle, not on the baby, so babyAnimator->transform() in Cradle()
    // is the whole cradle and the shake moves everything in it.
    auto& animator =
        cradle.AddComponent<engine::Animator>(scene.engine().System<engine::AnimationSystem>().LoadController(
            assets.root() / "animation/firststart/baby_wakeup.json"));

    auto& controller = scene.CreateObject("FirstStartScene").AddComponent<FirstStartScene>();
    controller.babyAnimator = &animator;
    controller.sleepSymbols = &AddCradleSleepSymbols(cradle);
    controller.tapHint = &AddTapHint(scene);
    auto& moving = controller.gameObject().AddComponent<engine::AudioSource>();
    moving.clip = assets.GetAudioClip("firststart/cradle_moving");
    controller.cradleMoving = &moving;
    auto& shake = controller.gameObject().AddComponent<engine::AudioSource>();
    shake.clip = assets.GetAudioClip("firststart/cradle_shake");
    controller.cradleShake = &shake;

    engine::GameObject& canvas = AddCanvas(scene, "FadeCanvas", 100);
    // Starts opaque, so the scene begins black; Intro uses the same image to open the scene and to
    // close it.
    auto& fade = engine::ui::CreateImage(canvas, "fadeStart", nullptr, engine::ui::Anchors::Stretch(), {0, 0},
                                         {}, engine::Color::Black());
    fade.raycastTarget = false;  // the player touches the baby through it
    controller.fadeStart = &fade;
}

}  // namespace game
