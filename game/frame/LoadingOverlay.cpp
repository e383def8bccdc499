/*
 * Follows one background scene load and mirrors its progress in a bar and a label. Load starts the
 * operation and hands it to Show, which keeps it in pending; LateUpdate then redraws from it each
 * frame. Create builds the hidden canvas and wires up the pointers that Refresh uses.
 */
#include "game/frame/LoadingOverlay.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/UIFactory.h"

namespace game {

using engine::ui::Anchors;

namespace {
constexpr int OVERLAY_SORTING_ORDER = 900;  // above every HUD panel
}

std::shared_ptr<engine::AsyncOperation> LoadingOverlay::Load(const std::string& sceneName) {
    // The running operation is returned even if another scene is asked for, so the new name is
    // ignored. This class never clears pending.
    if (pending) return pending;  // one load at a time
    auto operation = engine().scenes().LoadSceneAsync(sceneName);
    if (operation) Show(operation);
    return operation;
}

void LoadingOverlay::Show(std::shared_ptr<engine::AsyncOperation> operation) {
    pending = std::move(operation);
    // Drawn at once, so the cover is up before the next LateUpdate.
    Refresh();
}

void LoadingOverlay::LateUpdate() {
    Refresh();
}

void LoadingOverlay::Refresh() {
    if (!pending) return;
    if (canvas && !canvas->activeSelf()) canvas->SetActive(true);
    const float progress = pending->progress();
    if (fillImage) fillImage->fillAmount = progress;
    if (text) text->SetText(engine::FormatPercent(progress));
}

LoadingOverlay& LoadingOverlay::Create(engine::Scene& scene) {
    auto& assets = engine::AssetRegistry::Get();
    // The component sits on its own object, outside the canvas, so hiding the canvas does not
    // switch it off.
    auto& overlay = scene.CreateObject("LoadingOverlay").AddComponent<LoadingOverlay>();
    engine::GameObject& canvas = engine::ui::CreateCanvas(scene, "LoadingCanvas", OVERLAY_SORTING_ORDER);
    // The dimmed cover catches every touch while the next scene loads.
    auto& cover = engine::ui::CreateImage(canvas, "Cover", nullptr, Anchors::Stretch(), {0, 0}, {},
                                          engine::Color::Hex(0x3A2E4F, 0.75f));
    auto& bar = engine::ui::CreateImage(cover.gameObject(), "Bar", assets.GetSprite("ui/hud/xp_bar_back"),
                                        Anchors::Center(), {600, 60}, {0, -40});
    auto& fill = engine::ui::CreateImage(bar.gameObject(), "Fill", assets.GetSprite("ui/hud/xp_bar_fill"),
                                         Anchors::Stretch(), {0, 0});
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    // The bar grows from the left: a progress of 0.25 shows its left quarter.
    fill.fillOrigin = engine::FillOrigin::Left;
    fill.fillAmount = 0;
    auto& label = engine::ui::CreateText(canvas, "Progress", "0%", 72, Anchors::Center(), {500, 110}, {0, 70},
                                         engine::Color::White());
    label.outlineWidth = 6;
    overlay.canvas = &canvas;
    overlay.fillImage = &fill;
    overlay.text = &label;
    // Stays hidden until Refresh finds a pending operation.
    canvas.SetActive(false);
    return overlay;
}

}  // namespace game
