/*
 * Provides a placeholder scene: the builder lays out a backdrop, a picture with a caption and a
 * back button, and the RoomShell component answers that button by playing a click and loading the
 * return scene.
 */
#include "game/scenes/RoomShell.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/SceneKit.h"

namespace game {

using engine::Prefs;
using engine::ui::Anchors;

namespace {
constexpr engine::Vector2 BACK_SIZE{180, 180};
// Measured from the top left corner, so a positive x goes right and a negative y goes down.
constexpr engine::Vector2 BACK_SPOT{40, -150};  // top left, below the phone's status bar
constexpr engine::Vector2 PICTURE_SIZE{640, 640};
constexpr engine::Vector2 PICTURE_SPOT{0, 80};
constexpr float POP_SECONDS = 0.25f;
constexpr const char* COMING_SOON = "Coming soon!";  // for the grown-ups; the picture says it to children
}  // namespace

std::string RoomShell::ReturnScene() const {
    return Constants::LIVINGROOM;
}

// The click needs a source, a living AudioManager and the sound setting at 1; without any of these
// the button stays silent but still changes the scene.
void RoomShell::OnButton_Back() {
    if (audioSource && AudioManager::instance && Prefs::GetInt(Constants::SOUND) == 1)
        audioSource->PlayOneShot(AudioManager::instance->clips.buttonClick);
    engine().scenes().LoadScene(ReturnScene());
}

void BuildRoomShell(engine::Scene& scene, const std::string& backdropPath) {
    AddBackdrop(scene, backdropPath);
    auto& assets = engine::AssetRegistry::Get();
    auto& shell = scene.CreateObject("RoomShell").AddComponent<RoomShell>();
    shell.audioSource = &shell.gameObject().AddComponent<engine::AudioSource>();

    engine::GameObject& canvas = AddCanvas(scene, "RoomCanvas");
    auto& picture = engine::ui::CreateImage(canvas, "comingSoon", assets.GetSprite("ui/coming_soon"),
                                            Anchors::Center(), PICTURE_SIZE, PICTURE_SPOT);
    picture.raycastTarget = false;
    // It pops in: 0 -> 1.1 -> 1.
    picture.transform().localScale = {0, 0, 1};
    // OutBack runs past its target before settling, which gives the overshoot; starting from any
    // scale but zero would lose the pop.
    engine::Tween::Scale(picture.transform(), 1.0f, POP_SECONDS)->SetEase(engine::Ease::OutBack);
    // A child of the picture, so it grows together with it; the negative offset puts it below the
    // picture's bottom edge. The back button hangs on the canvas instead and has its full size at
    // once.
    auto& caption = engine::ui::CreateText(picture.gameObject(), "comingSoonText", COMING_SOON, 72,
                                           Anchors::Bottom(), {900, 110}, {0, -130}, engine::Color::White());
    caption.outlineWidth = 8;
    caption.raycastTarget = false;
    engine::ui::CreateButton(canvas, "buttonBack", assets.GetSprite("ui/hud/back"), Anchors::TopLeft(),
                             BACK_SIZE, BACK_SPOT, [&shell] { shell.OnButton_Back(); });
}

}  // namespace game
