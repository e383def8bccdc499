/*
 * Builds the whole mini-game scene in code: camera, board, managers, music and user interface. The
 * managers receive their prefabs, audio source and board by direct assignment. Each panel builder
 * creates its widgets under the canvas, binds the buttons to methods of the one MiniGame2UIManager
 * and stores in it the pointers it needs later. That manager therefore has to exist before the
 * first builder runs.
 */
#include "game/minigames/snake/MiniGame2Scene.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/SceneKit.h"
#include "game/minigames/hub/MiniGameWallet.h"
#include "game/minigames/hub/ScreenOrientation.h"
#include "game/minigames/snake/MiniGame2GameManager.h"
#include "game/minigames/snake/MiniGame2Prefabs.h"
#include "game/minigames/snake/MiniGame2SoundManager.h"
#include "game/minigames/snake/MiniGame2SwipeManager.h"
#include "game/minigames/snake/MiniGame2UIManager.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;

namespace {

constexpr float BOARD_CAMERA_SIZE = 5.0f;  // a 10-unit-high board on the landscape screen
// These sizes are in canvas units, unlike the world units of the camera size above.
constexpr Vector2 ROUND{170, 170};
constexpr Vector2 BIG_ROUND{260, 260};
constexpr Vector2 ARROW{150, 150};
constexpr Vector2 CARD{1000, 760};
constexpr Color INK = Color::Hex(0x3A2E4F);
constexpr float MUSIC_VOLUME = 0.8f;

using Ui = MiniGame2UIManager;

engine::SpritePtr Sprite(const std::string& path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

engine::Button& RoundButton(GameObject& parent, const std::string& name, const std::string& picture,
                            Anchors anchors, Vector2 size, Vector2 position, Ui& ui,
                            void (Ui::*operation)()) {
    // The click handler keeps a reference to ui and a copy of the method pointer, so ui must live
    // as long as the button. Here both belong to the same canvas.
    return engine::ui::CreateButton(parent, name, Sprite(picture), anchors, size, position,
                                    [&ui, operation] { (ui.*operation)(); });
}

// White with an outline over the board; ink on the white cards.
engine::Text& Number(GameObject& parent, const std::string& name, float size, Anchors anchors, Vector2 box,
                     Vector2 position, bool onCard = false) {
    // Every number reads "0" until other code sets it.
    auto& text = engine::ui::CreateText(parent, name, "0", size, anchors, box, position,
                                        onCard ? INK : Color::White());
    text.outlineWidth = onCard ? 0.0f : 6.0f;
    // The text takes no touches, so it cannot shield a button beneath it.
    text.raycastTarget = false;
    return text;
}

engine::Image& Picture(GameObject& parent, const std::string& name, const std::string& picture,
                       Anchors anchors, Vector2 size, Vector2 position) {
    auto& image = engine::ui::CreateImage(parent, name, Sprite(picture), anchors, size, position);
    image.raycastTarget = false;
    // The given size is a box to fit into, not the final shape: the sprite keeps its proportions
    // inside it.
    image.preserveAspect = true;
    return image;
}

// A full-screen panel: a dim cover that keeps touches off the board, and a card in the middle.
GameObject& Panel(GameObject& canvas, const std::string& name, GameObject*& card, float dim = 0.45f) {
    // With stretched anchors a size of {0, 0} means no margin, so the cover fills the canvas. It
    // has no sprite, just the ink colour at the opacity given by dim.
    auto& cover = engine::ui::CreateImage(canvas, name, nullptr, Anchors::Stretch(), {0, 0}, {},
                                          Color::Hex(0x3A2E4F, dim));
    // Callers need both objects: the returned cover is the panel that ui keeps, while the card,
    // handed out through the parameter, takes the content.
    card = &engine::ui::CreateImage(cover.gameObject(), "Card", Sprite("ui/panels/panel_large"),
                                    Anchors::Center(), CARD)
                .gameObject();
    return cover.gameObject();
}

// Sound and music switches: the "off" picture with the "on" picture over it while on.
void Switches(GameObject& parent, const std::string& soundName, const std::string& musicName, Anchors anchors,
              Vector2 position, float gap, Ui& ui, engine::Toggle*& sound, engine::Toggle*& music) {
    // sound and music are references to pointers, so the caller's fields in ui are filled
    // directly. The main panel and the pause panel each get a pair; both pairs call the same two
    // handlers, and nothing here couples a switch to its twin.
    sound = &engine::ui::CreateToggle(parent, soundName, Sprite("ui/hud/sound_off"),
                                      Sprite("ui/hud/sound_on"), anchors, ROUND, position);
    sound->onValueChanged.AddListener([&ui](bool on) { ui.OnToggle_Sound(on); });
    // The music switch stands to the right at the same height. In the main panel that is -230 +
    // 200 = -30 from the right edge; in the pause panel -100 + 200 = 100, which places the pair
    // evenly around the middle.
    music =
        &engine::ui::CreateToggle(parent, musicName, Sprite("ui/hud/music_off"), Sprite("ui/hud/music_on"),
                                  anchors, ROUND, {position.x + gap, position.y});
    music->onValueChanged.AddListener([&ui](bool on) { ui.OnToggle_Music(on); });
}

void BuildMainPanel(GameObject& canvas, Ui& ui) {
    // A bare rectangle instead of Panel, so the title screen has neither a dim cover nor a card.
    auto& panel = engine::ui::CreateRect(canvas, "mainPanel", Anchors::Stretch(), {0, 0}).gameObject();
    Picture(panel, "Title", "minigames/snake/title", Anchors::Top(), {760, 340}, {0, -40});
    // Play is the largest button, with one round button on either side. Their centres are 330
    // apart, which leaves 330 - 130 - 85 = 115 between the edges.
    RoundButton(panel, "buttonPlay", "minigames/snake/ui/play", Anchors::Center(), BIG_ROUND, {0, -110}, ui,
                &Ui::OnButton_Play);
    RoundButton(panel, "buttonInstructions", "minigames/snake/ui/instructions", Anchors::Center(), ROUND,
                {-330, -110}, ui, &Ui::OnButton_Instructions);
    RoundButton(panel, "buttonHighScore", "minigames/snake/ui/trophy", Anchors::Center(), ROUND, {330, -110},
                ui, &Ui::OnButton_HighScore);
    RoundButton(panel, "buttonExit", "ui/hud/back", Anchors::TopLeft(), ROUND, {30, -30}, ui,
                &Ui::OnButton_Exit);
    Switches(panel, "toggleSound", "toggleMusic", Anchors::BottomRight(), {-230, 30}, 200, ui, ui.toggleSound,
             ui.toggleMusic);
    ui.mainPanel = &panel;
}

void BuildInfoPanels(GameObject& canvas, Ui& ui) {
    // Each call to Panel points card at a new card, so the content of one panel must be complete
    // before the next panel is made.
    GameObject* card = nullptr;
    ui.instructionsPanel = &Panel(canvas, "instructionsPanel", card);
    Picture(*card, "Picture", "minigames/snake/instructions", Anchors::Center(), {860, 520}, {0, 60});
    RoundButton(*card, "buttonHome1", "minigames/snake/ui/home", Anchors::Bottom(), ROUND, {0, 40}, ui,
                &Ui::OnButton_Home);

    ui.highScorePanel = &Panel(canvas, "highScorePanel", card);
    Picture(*card, "Trophy", "minigames/snake/ui/trophy", Anchors::Center(), {300, 300}, {0, 150});
    // The last argument selects the look for a white card: ink colour and no outline.
    ui.highScoreText = &Number(*card, "highScoreText", 120, Anchors::Center(), {700, 160}, {0, -70}, true);
    RoundButton(*card, "buttonHome2", "minigames/snake/ui/home", Anchors::Bottom(), ROUND, {0, 40}, ui,
                &Ui::OnButton_Home);
}

void BuildGamePlayUi(GameObject& canvas, Ui& ui) {
    auto& panel = engine::ui::CreateRect(canvas, "gamePlayUIPanel", Anchors::Stretch(), {0, 0}).gameObject();
    // The strip stretches across the top, so its width of 0 adds no margin and only the height of
    // 120 counts.
    auto& strip =
        engine::ui::CreateImage(panel, "Strip", Sprite("ui/hud/top_bar"), Anchors::StretchTop(), {0, 120});
    // Touches pass through the strip to whatever lies behind it.
    strip.raycastTarget = false;
    Picture(strip.gameObject(), "ScoreIcon", "minigames/snake/food1", Anchors::Left(), {90, 90}, {40, 0});
    ui.scoreText = &Number(strip.gameObject(), "scoreText", 64, Anchors::Left(), {300, 100}, {140, 0});
    // The icon ends at 40 + 90 = 130 and the text box starts at 140. Left alignment keeps the
    // score next to the icon and lets it grow to the right.
    ui.scoreText->alignment = engine::TextAnchor::MiddleLeft;
    ui.timeText = &Number(strip.gameObject(), "timeText", 56, Anchors::Center(), {500, 100}, {});
    // Replaces the bare "0" that Number puts in, so the label is there from the start.
    ui.timeText->SetText("Time: 0");
    // The button is 10 units taller than the strip; raising it by 5 brings the centres of both to
    // the same height.
    RoundButton(panel, "buttonPause", "minigames/snake/ui/pause", Anchors::TopRight(), {130, 130}, {-30, 5},
                ui, &Ui::OnButton_Pause);
    struct Arrow {
        const char* name;
        const char* picture;
        Anchors anchors;
        Vector2 position;
        void (Ui::*move)();
    };
    // Left and right stand side by side in the bottom left corner, down and up are stacked in the
    // bottom right one. The steps of 170 between buttons of 150 leave a gap of 20 in both pairs.
    const Arrow arrows[] = {
        {"buttonLeft", "minigames/snake/ui/arrow_left", Anchors::BottomLeft(), {30, 30}, &Ui::OnButton_Left},
        {"buttonRight",
         "minigames/snake/ui/arrow_right",
         Anchors::BottomLeft(),
         {200, 30},
         &Ui::OnButton_Right},
        {"buttonDown",
         "minigames/snake/ui/arrow_down",
         Anchors::BottomRight(),
         {-30, 30},
         &Ui::OnButton_Down},
        {"buttonUp", "minigames/snake/ui/arrow_up", Anchors::BottomRight(), {-30, 200}, &Ui::OnButton_Up},
    };
    // The arrows lie over the board, so they are made slightly see-through. This needs
    // CreateButton to put the Image on the button's own object.
    for (const Arrow& arrow : arrows)
        RoundButton(panel, arrow.name, arrow.picture, arrow.anchors, ARROW, arrow.position, ui, arrow.move)
            .gameObject()
            .GetComponent<engine::Image>()
            ->color.a = 0.85f;
    ui.pressHint =
        &Picture(panel, "PressHint", "minigames/snake/ui/tap", Anchors::Center(), {220, 220}, {0, -200})
             .gameObject();
    ui.gamePlayUIPanel = &panel;
}

void BuildGameOverPanel(GameObject& canvas, Ui& ui) {
    GameObject* card = nullptr;
    // A lighter cover than the usual 0.45, which leaves more of the board visible behind the
    // result.
    ui.gameOverPanel = &Panel(canvas, "gameOverPanel", card, 0.3f);
    Picture(*card, "Face", "minigames/snake/head_sad", Anchors::Top(), {220, 220}, {0, -50});
    // Two rows of an icon and its number, 150 apart: the score at 40, the high score at -110. The
    // icon ends at -200 + 60 = -140 and the number's box begins at 60 - 150 = -90, so 50 units
    // stay free between them.
    Picture(*card, "ScoreIcon", "minigames/snake/food1", Anchors::Center(), {120, 120}, {-200, 40});
    ui.gameoverScoreText =
        &Number(*card, "gameoverScoreText", 96, Anchors::Center(), {300, 130}, {60, 40}, true);
    Picture(*card, "Trophy", "minigames/snake/ui/trophy", Anchors::Center(), {120, 120}, {-200, -110});
    ui.gameOverHighScoreText =
        &Number(*card, "gameOverHighScoreText", 72, Anchors::Center(), {300, 110}, {60, -110}, true);
    RoundButton(*card, "buttonReplay", "minigames/snake/ui/replay", Anchors::Bottom(), ROUND, {-120, 40}, ui,
                &Ui::OnButton_Replay);
    RoundButton(*card, "buttonHome3", "minigames/snake/ui/home", Anchors::Bottom(), ROUND, {120, 40}, ui,
                &Ui::OnButton_Home);
}

void BuildQuestionPanels(GameObject& canvas, Ui& ui) {
    // Reused for the three panels below, each of which is finished before card moves on to the
    // next.
    GameObject* card = nullptr;
    ui.pausePanel = &Panel(canvas, "pausePanel", card);
    Picture(*card, "Paused", "minigames/snake/ui/pause", Anchors::Top(), {200, 200}, {0, -60});
    RoundButton(*card, "buttonContinue", "minigames/snake/ui/play", Anchors::Center(), {220, 220},
                {-150, -20}, ui, &Ui::OnButton_Continue);
    RoundButton(*card, "buttonQuit", "minigames/snake/ui/home", Anchors::Center(), ROUND, {150, -20}, ui,
                &Ui::OnButton_Quit);
    // The second pair of switches goes into fields of its own, so it does not overwrite the pair
    // of the main panel.
    Switches(*card, "togglePauseSound", "togglePauseMusic", Anchors::Bottom(), {-100, 40}, 200, ui,
             ui.togglePauseSound, ui.togglePauseMusic);

    ui.quitPanel = &Panel(canvas, "quitPanel", card);
    Picture(*card, "Question", "minigames/snake/ui/question_home", Anchors::Top(), {420, 320}, {0, -70});
    RoundButton(*card, "buttonQuitYes", "ui/panels/button_yes", Anchors::Bottom(), ROUND, {-150, 60}, ui,
                &Ui::OnButton_QuitYes);
    RoundButton(*card, "buttonQuitNo", "ui/panels/button_no", Anchors::Bottom(), ROUND, {150, 60}, ui,
                &Ui::OnButton_QuitNo);

    // Laid out like the quit question, with yes on the left and no on the right; the picture and
    // the handlers are what differs.
    ui.exitPanel = &Panel(canvas, "exitPanel", card);
    Picture(*card, "Question", "minigames/snake/ui/question_exit", Anchors::Top(), {420, 320}, {0, -70});
    RoundButton(*card, "buttonExitYes", "ui/panels/button_yes", Anchors::Bottom(), ROUND, {-150, 60}, ui,
                &Ui::OnButton_ExitYes);
    RoundButton(*card, "buttonExitNo", "ui/panels/button_no", Anchors::Bottom(), ROUND, {150, 60}, ui,
                &Ui::OnButton_ExitNo);
}

}  // namespace

void BuildMiniGame2Scene(engine::Scene& scene) {
    AddMiniGameWallet(scene);
    // The screen turns first, so everything placed from the screen's edges sees the landscape shape.
    scene.CreateObject("ScreenOrientation").AddComponent<ScreenOrientation>();
    // The size is half the visible height, so the view runs from -5 to 5 and the hedges, from -4.9
    // to 3.9, fit inside. A scene without a main camera is left as it is.
    if (engine::Camera* camera = MainCameraOf(scene)) camera->orthographicSize = BOARD_CAMERA_SIZE;
    AddBackdrop(scene, "minigames/snake/garden");

    auto& board = scene.CreateObject("gamePlayPanel");
    AddMiniGame2Walls(board);

    auto& managers = scene.CreateObject("MiniGame2");
    auto& sounds = managers.AddComponent<MiniGame2SoundManager>();
    // Play does nothing while source is null, so the effects get their audio source right here.
    sounds.source = &managers.AddComponent<engine::AudioSource>();
    managers.AddComponent<MiniGame2SwipeManager>();
    auto& game = managers.AddComponent<MiniGame2GameManager>();
    // These are recipes, not objects: building the scene puts neither a snake nor food on the
    // board.
    game.snakePrefab = MiniGame2SnakePrefab();
    game.snakeFoods = MiniGame2FoodPrefabs();
    // board refers to an object held by the scene, so the pointer remains good after this function
    // returns.
    game.board = &board;

    // The music has its own object and source, apart from the effects, so ui can control it
    // separately through backgroundMusic.
    auto& music = scene.CreateObject("backgroundMusic");
    auto& musicSource = music.AddComponent<engine::AudioSource>();
    musicSource.clip = engine::AssetRegistry::Get().GetAudioClip("minigames/snake/music");
    musicSource.loop = true;
    musicSource.playOnAwake = true;
    musicSource.volume = MUSIC_VOLUME;

    GameObject& canvas = AddCanvas(scene, "MiniGame2Canvas");
    // Created before the panels, because the builders bind their buttons to it and store their
    // pointers in it.
    auto& ui = canvas.AddComponent<MiniGame2UIManager>();
    ui.gamePlayPanel = &board;
    ui.backgroundMusic = &music;
    BuildGamePlayUi(canvas, ui);
    BuildMainPanel(canvas, ui);
    BuildInfoPanels(canvas, ui);
    BuildGameOverPanel(canvas, ui);
    BuildQuestionPanels(canvas, ui);
}

}  // namespace game
