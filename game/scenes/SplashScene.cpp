#include "game/scenes/SplashScene.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/SceneKit.h"
#include "game/scenes/Hide_Splash.h"
#include "game/scenes/PersistentObjects.h"

namespace game {

using engine::ui::Anchors;

namespace {
constexpr engine::Vector2 BUTTON_SPOT{
    0, 230};  // the loading ring and then the next button, above the bottom edge
}

void BuildSplashScene(engine::Scene& scene) {
    auto& assets = engine::AssetRegistry::Get();
    engine::GameObject& canvas = AddCanvas(scene, "SplashCanvas");

    auto& splash = engine::ui::CreateImage(canvas, "imageSplash", assets.GetSprite("ui/splash/splash"),
                                           Anchors::Stretch(), {0, 0});
    splash.raycastTarget = false;
    auto& title =
        engine::ui::CreateText(canvas, "Title", "My Pet: Lumi", 118, Anchors::Top(), {880, 260}, {0, -455},
                               engine::Color::White());  // centred on the picture's title plate
    title.outlineWidth = 9;

    auto& controller = scene.CreateObject("Splash").AddComponent<Hide_Splash>();
    controller.imageSplash = &splash;

    auto& hint = engine::ui::CreateButton(canvas, "hintObject", assets.GetSprite("ui/splash/hint_bubble"),
                                          Anchors::Bottom(), {760, 250}, {-10, 520},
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
