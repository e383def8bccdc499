/*
 * Gives the room activities their common steps: refusing, paying, fading the screen, timing an end
 * to a sound, and building a button column. An activity asks for refusal first and pays
 * afterwards; both compare the stored energy with the same limit. Sleep and energy are read from
 * the saved preferences, while messages and energy gains go through the room's HUD. The fade and
 * button helpers work on objects the caller creates here and passes back in.
 */
#include "game/rooms/activity/ActivityKit.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/Character.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomHud.h"
#include "game/frame/SceneKit.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game::activity {

using engine::Prefs;
using engine::ui::Anchors;

namespace {
constexpr int FADE_CANVAS_ORDER = 50;    // over the HUD and its panels
constexpr int BUTTON_CANVAS_ORDER = -1;  // under the HUD's panels and dims
constexpr engine::Vector2 BUTTON{175, 175};
constexpr float COLUMN_TOP = 360;  // the first button's centre above the screen's middle
constexpr float BUTTON_STEP = 185;
}  // namespace

bool Sleeping() {
    return Prefs::GetInt(Constants::IS_SLEEPING) == 1;
}

float Energy(const char* energyKey) {
    return Prefs::GetFloat(energyKey);
}

// Sleep is checked first, so a sleeping pet with full energy gets the wake-up message. Energy
// exactly at FULL_ENERGY already refuses, and a null message refuses without showing anything.
bool Refuse(const char* energyKey, const char* fullMessage) {
    if (Sleeping()) {
        RoomHud::ShowMessage(WAKE_ME_UP);
        return true;
    }
    if (Energy(energyKey) < FULL_ENERGY) return false;
    if (fullMessage) RoomHud::ShowMessage(fullMessage);
    return true;
}

// The energy is compared before any is added, so a payment that itself fills the gauge still
// brings coins and experience. Energy is added in either case, with energyEnd excluded from the
// draw.
void Pay(engine::Component& by, const char* energyKey, int energyMin, int energyEnd) {
    if (Energy(energyKey) < FULL_ENERGY) {
        if (Wallet::instance)
            Wallet::instance->IncreaseCoins(
                COINS, Character::instance ? Character::instance->coinStartPosition : nullptr);
        if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(by.engine().random().Range(XP_MIN, XP_END));
    }
    RoomHud::AddEnergy(energyKey, static_cast<float>(by.engine().random().Range(energyMin, energyEnd)));
}

engine::GameObject& AddProp(engine::Scene& scene, std::string name, const std::string& sprite,
                            engine::Vector3 position, int sortingOrder) {
    engine::GameObject& prop = scene.CreateObject(std::move(name));
    prop.transform().localPosition = position;
    auto& renderer =
        prop.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(sprite));
    renderer.sortingOrder = sortingOrder;
    return prop;
}

// Meant to be called repeatedly: the callback runs only when the state differs from the last call.
// A missing HUD counts as a closed window. The new state is stored before the callback, so a
// nested poll does not report the same change again.
void FurnitureWatch::Poll(const std::function<void(bool open)>& changed) {
    const bool open = UIButtonHandler::instance && UIButtonHandler::instance->isFurnitureUpgradeWindowOpen;
    if (open == open_) return;
    open_ = open;
    changed(open);
}

engine::Image& AddScreenFade(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas(scene, "FadeCanvas", FADE_CANVAS_ORDER);
    engine::Image& fade = engine::ui::CreateImage(canvas, "imageFade", nullptr, Anchors::Stretch(), {0, 0},
                                                  {}, engine::Color{0, 0, 0, 0});
    // The image spans the whole screen even while transparent, so as a raycast target it would
    // swallow the touches.
    fade.raycastTarget = false;
    return fade;
}

void FadeTo(engine::Image* fade, float alpha) {
    // Ignoring the time scale lets the fade finish even while the game's time is slowed or
    // stopped.
    if (fade) engine::Tween::Fade(*fade, alpha, FADE_SECONDS)->SetIgnoreTimeScale();
}

// The change runs after the first wait, so that wait must last at least FADE_SECONDS for the
// change to be hidden by full black. With a null fade the waits and the change still happen.
engine::Task BlackOut(engine::Image* fade, float before, std::function<void()> change, float after) {
    FadeTo(fade, 1.0f);
    co_await engine::WaitForSeconds(before);
    change();
    co_await engine::WaitForSeconds(after);
    FadeTo(fade, 0.0f);
}

// Ends the activity shortly before the sound does: a clip of 3 seconds with a tail of 0.5 waits
// 2.5. A tail longer than the clip, or no clip at all, gives a wait of 0, and the end still runs.
engine::Task PlayOut(std::shared_ptr<engine::AudioClip> sound, float tail, std::function<void()> end) {
    const float length = sound ? static_cast<float>(sound->length()) : 0.0f;
    co_await engine::WaitForSeconds(std::max(0.0f, length - tail));
    end();
}

engine::GameObject& AddButtonCanvas(engine::Scene& scene) {
    return AddCanvas(scene, ROOM_BUTTONS_CANVAS, BUTTON_CANVAS_ORDER);
}

engine::Button& AddButton(engine::GameObject& canvas, std::string name, const std::string& icon, int index,
                          std::function<void()> onClick) {
    // Heights count from the screen's middle: index 0 is at 360, index 1 at 175 and index 2 at
    // -10. A step of 185 leaves 10 between buttons 175 high.
    engine::Button& button =
        engine::ui::CreateButton(canvas, std::move(name), hud::Art("rooms/activity/button"), Anchors::Right(),
                                 BUTTON, {-30, COLUMN_TOP - BUTTON_STEP * index}, std::move(onClick));
    engine::Image& picture =
        engine::ui::CreateImage(button.gameObject(), "Icon", hud::Art(icon), Anchors::Center(), {120, 120});
    // Icon and lock lie on top of the button, so they let touches through to it.
    picture.raycastTarget = false;
    return button;
}

engine::GameObject& AddLock(engine::Button& button) {
    engine::Image& lock = engine::ui::CreateImage(button.gameObject(), "Lock", hud::Art("ui/hud/lock"),
                                                  Anchors::BottomRight(), {80, 80}, {10, -10});
    lock.raycastTarget = false;
    return lock.gameObject();
}

// Finds the lock by the child name that AddLock gives it; a button without one is left unchanged.
// Call it again after a purchase, since the lock's state is set only here.
void ShowLock(engine::GameObject* button, const char* item) {
    if (!button) return;
    if (engine::GameObject* lock = hud::Child(button, "Lock")) lock->SetActive(!RoomHud::IsBought(item));
}

}  // namespace game::activity
