/*
 * Builds the interface pieces that mini-game scenes are put together from, on top of the engine's
 * UIFactory. Small pieces nest in larger ones: a dialog or pause panel is a dimmed screen holding
 * a card, and the card holds the text, buttons and toggles. Pictures and labels laid over a button
 * ignore raycasts so that touches reach the button below. Dialogs and the pause panel are returned
 * inactive for MiniGameScreens to show, and the callbacks wired to a screens object hold a
 * reference to it, so it must outlive them.
 */
#include "game/minigames/kit/MiniGameUI.h"

#include "engine/assets/AssetRegistry.h"

namespace game::minigame {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;

engine::SpritePtr Art(std::string_view path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, float size, Anchors anchors,
                    Vector2 box, Vector2 position, Color color) {
    auto& label =
        engine::ui::CreateText(parent, std::move(name), std::move(text), size, anchors, box, position, color);
    // Near-white text gets an outline. All three channels must exceed 0.9, so white qualifies but
    // a light yellow of 1, 1, 0.5 does not.
    if (color.r > 0.9f && color.g > 0.9f && color.b > 0.9f) label.outlineWidth = 5;
    label.raycastTarget = false;
    return label;
}

// The icon is as large as the button and would take its touches if it were a raycast target. It is
// raised by 2% of the size: 4.4 units for a button of 220.
engine::Button& IconButton(GameObject& parent, std::string name, std::string_view icon, Anchors anchors,
                           Vector2 position, std::function<void()> onClick, float size) {
    auto& button = engine::ui::CreateButton(parent, std::move(name), Art("ui/button_round"), anchors,
                                            {size, size}, position, std::move(onClick));
    // The base's circle sits a little above its centre (the shadow is below it).
    engine::ui::CreateImage(button.gameObject(), "Icon", Art(icon), Anchors::Center(), {size, size},
                            {0, size * 0.02f})
        .raycastTarget = false;
    return button;
}

// Starts from a plain image and adds the HoldButton to it, since CreateButton takes a click
// callback but has no place for the press and release ones. The image must therefore be set as
// targetGraphic by hand.
HoldButton& HoldIconButton(GameObject& parent, std::string name, std::string_view icon, Anchors anchors,
                           Vector2 position, std::function<void()> onDown, std::function<void()> onUp,
                           float size) {
    auto& image = engine::ui::CreateImage(parent, std::move(name), Art("ui/button_round"), anchors,
                                          {size, size}, position);
    auto& button = image.gameObject().AddComponent<HoldButton>();
    button.targetGraphic = &image;
    button.onDown = std::move(onDown);
    button.onUp = std::move(onUp);
    engine::ui::CreateImage(image.gameObject(), "Icon", Art(icon), Anchors::Center(), {size, size},
                            {0, size * 0.02f})
        .raycastTarget = false;
    return button;
}

engine::Button& WordButton(GameObject& parent, std::string name, std::string text, std::string_view icon,
                           Anchors anchors, Vector2 position, std::function<void()> onClick, Vector2 size) {
    auto& button = engine::ui::CreateButton(parent, std::move(name), Art("ui/panels/button_wide"), anchors,
                                            size, position, std::move(onClick));
    button.gameObject().GetComponent<engine::Image>()->type = engine::ImageType::Sliced;
    // The icon and the label's box follow the button's size, while the text stays at 52. At 500 x
    // 100 the icon is 95 square, and the label gets 500 - 95 - 40 = 365 of width and moves 42.75
    // to the right to make room for the icon. A button no wider than its icon plus 40 leaves no
    // width for the label.
    const float iconSize = size.y * 0.95f;
    engine::ui::CreateImage(button.gameObject(), "Icon", Art(icon), Anchors::Left(), {iconSize, iconSize},
                            {size.y * 0.12f, size.y * 0.03f})
        .raycastTarget = false;
    Label(button.gameObject(), "Label", std::move(text), 52, Anchors::Center(),
          {size.x - iconSize - 40, size.y * 0.8f}, {iconSize * 0.45f, size.y * 0.04f});
    return button;
}

// Stretched anchors with a zero size make the image fill its parent, and without a sprite it is a
// flat area of the given colour.
GameObject& Screen(GameObject& canvas, std::string name, Color color) {
    auto& image =
        engine::ui::CreateImage(canvas, std::move(name), nullptr, Anchors::Stretch(), {0, 0}, {}, color);
    return image.gameObject();
}

GameObject& Card(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
    auto& card = engine::ui::CreateImage(parent, std::move(name), Art("ui/panels/panel_large"),
                                         Anchors::Center(), size, position);
    card.type = engine::ImageType::Sliced;
    return card.gameObject();
}

// Yes is placed on the left and no on the right. The callbacks do all the work: pressing a button
// does not hide the dialog by itself, so onYes and onNo must see to that.
GameObject& Dialog(GameObject& canvas, std::string name, std::string question, std::string yesName,
                   std::function<void()> onYes, std::string noName, std::function<void()> onNo) {
    GameObject& screen = Screen(canvas, std::move(name), DIM);
    GameObject& card = Card(screen, "Card", {820, 640});
    engine::ui::CreateText(card, "Question", std::move(question), 64, Anchors::Center(), {680, 260}, {0, 110},
                           INK)
        .raycastTarget = false;
    engine::ui::CreateButton(card, std::move(yesName), Art("ui/panels/button_yes"), Anchors::Center(),
                             {200, 200}, {-150, -150}, std::move(onYes));
    engine::ui::CreateButton(card, std::move(noName), Art("ui/panels/button_no"), Anchors::Center(),
                             {200, 200}, {150, -150}, std::move(onNo));
    screen.SetActive(false);
    return screen;
}

// Stores both dialogs in the screens object, where CloseDialog and the button handlers look for
// them. The quit callbacks call virtual methods, so a game that overrides them gets its own
// version.
void AddQuitAndExitDialogs(GameObject& canvas, MiniGameScreens& screens, std::string quitQuestion) {
    screens.quitPanel = &Dialog(
        canvas, "quitPanel", std::move(quitQuestion), "buttonQuitYes",
        [&screens] { screens.OnButton_QuitYes(); }, "buttonQuitNo",
        [&screens] { screens.OnButton_QuitNo(); });
    screens.exitPanel = &Dialog(
        canvas, "exitPanel", "Back to the games?", "buttonExitYes",
        [&screens] { screens.OnButton_ExitYes(); }, "buttonExitNo",
        [&screens] { screens.OnButton_ExitNo(); });
}

// Fills sound and music with the new toggles; they are references to pointers, so the caller's own
// fields are set and can later be passed to MiniGameSwitches::Show. The home button only opens the
// quit dialog, so AddQuitAndExitDialogs must also have run for it to show anything.
GameObject& PausePanel(GameObject& canvas, std::string resumeName, std::function<void()> onResume,
                       MiniGameScreens& screens, engine::Toggle*& sound, engine::Toggle*& music) {
    GameObject& pause = Screen(canvas, "pausePanel", DIM);
    GameObject& card = Card(pause, "Card", {820, 900});
    engine::ui::CreateText(card, "Title", "Paused", 72, Anchors::Top(), {600, 110}, {0, -70}, INK);
    IconButton(card, std::move(resumeName), "minigames/kit/icon_play", Anchors::Center(), {-130, 60},
               std::move(onResume), 220);
    IconButton(
        card, "buttonQuit", "minigames/kit/icon_home", Anchors::Center(), {130, 60},
        [&screens] { screens.OnButton_Quit(); }, 220);
    sound = &SwitchToggle(card, "togglePauseSound", false, Anchors::Bottom(), {-110, 110},
                          [&screens](bool on) { screens.OnToggle_Sound(on); });
    music = &SwitchToggle(card, "togglePauseMusic", true, Anchors::Bottom(), {110, 110},
                          [&screens](bool on) { screens.OnToggle_Music(on); });
    pause.SetActive(false);
    return pause;
}

// The music flag only picks the pictures. What the toggle changes is decided by onChange, so the
// two must be chosen to match, as PausePanel does.
engine::Toggle& SwitchToggle(GameObject& parent, std::string name, bool music, Anchors anchors,
                             Vector2 position, std::function<void(bool)> onChange) {
    auto& toggle = engine::ui::CreateToggle(parent, std::move(name),
                                            Art(music ? "ui/hud/music_off" : "ui/hud/sound_off"),
                                            Art(music ? "ui/hud/music_on" : "ui/hud/sound_on"), anchors,
                                            {ROUND_BUTTON, ROUND_BUTTON}, position, true);
    // MiniGameSwitches::Show sets toggles without notifying, so redrawing one from its saved value
    // does not run this listener and store the value again.
    toggle.onValueChanged.AddListener(std::move(onChange));
    return toggle;
}

}  // namespace game::minigame
