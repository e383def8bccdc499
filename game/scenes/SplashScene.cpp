#include "game/scenes/SplashScene.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/SceneKit.h"
#include "game/scenes/Hide_Splash.h"
#include "game/scenes/PersistentObjects.h"

namespace game {

using engine::ui::Anchors;

namespace {
// Bottom-centre points from the bottom edge: Lumi stands on the meadow at the left and says the hints
// (the bubble's tail points at its head); the loading ring and then the next button sit at the right.
constexpr engine::Vector2 LUMI_SIZE{480, 654};
constexpr engine::Vector2 LUMI_SPOT{-290, 100};
constexpr engine::Vector2 HINT_SIZE{640, 250};
constexpr engine::Vector2 HINT_SPOT{100, 720};
constexpr engine::Vector2 BUTTON_SPOT{230, 150};
// The title plate drawn in the splash picture (x 100..980, y 455..715 from the top of 1080 x 1920).
const Anchors TITLE_PLATE{
    {110.0f / 1080, 1 - 715.0f / 1920}, {970.0f / 1080, 1 - 455.0f / 1920}, {0.5f, 0.5f}};
}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    auto& assets = engine::AssetRegistry::Get();
    engine::GameObject& canvas = AddCanvas(scene, "SplashCanvas");

    auto& splash = engine::ui::CreateImage(canvas, "imageSplash", assets.GetSprite("ui/splash/splash"),
                                           Anchors::Stretch(), {0, 0});
    splash.raycastTarget = false;
    // On the picture's title plate, so it stays there however the picture is stretched to the screen.
    auto& title = engine::ui::CreateText(splash.gameObject(), "Title", "My Pet: Lumi", 104, TITLE_PLATE,
                                         {0, 0}, {0, 0}, engine::Color::White());
    title.outlineWidth = 9;
    title.wrap = false;  // one line on the plate at every screen shape

    auto& lumi = engine::ui::CreateImage(canvas, "Lumi", assets.GetSprite("ui/splash/lumi"),
                                         Anchors::Bottom(), LUMI_SIZE, LUMI_SPOT);
    lumi.raycastTarget = false;

    auto& controller = scene.CreateObject("Splash").AddComponent<Hide_Splash>();
    controller.imageSplash = &splash;

    auto& hint = engine::ui::CreateButton(canvas, "hintObject", assets.GetSprite("ui/splash/hint_bubble"),
                                          Anchors::Bottom(), HINT_SIZE, HINT_SPOT,
                                          [&controller] { controller.OnButton_Hint(); });
    auto& hintText = engine::ui::CreateText(hint.gameObject(), "textHint", "", 56, Anchors::Stretch(),
                                            {-90, -70}, {10, 18});
    hintText.bestFit = true;
    controller.hintObject = &hint.gameObject();
    controller.textHint = &hintText;

    auto& loading = engine::ui::CreateImage(canvas, "loadingImage", assets.GetSprite("ui/splash/loading"),
                                            Anchors::Bottom(), {220, 220}, BUTTON_SPOT);
    loading.raycastTarget = false;
    loading.transform().localScale = {0, 0, 1};
    controller.loadingImage = &loading.gameObject();

    auto& next = engine::ui::CreateButton(canvas, "btnNext", assets.GetSprite("ui/splash/next_button"),
                                          Anchors::Bottom(), {280, 280}, BUTTON_SPOT,
                                          [&controller] { controller.OnButton_Next(); });
    next.transform().localScale = {0, 0, 1};
    controller.btnNext = &next.gameObject();
}

}  // namespace game
