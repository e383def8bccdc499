/*
 * Puts the memory scene together in code and leaves it showing the main panel. BuildMiniGame4Scene
 * makes the sound manager, the board with its game manager and then the UI manager; the panel
 * builders create buttons that call the UI manager, and hand over the panels, switches and texts
 * that the managers later show or fill in. The other panels and the board end up inactive until
 * the UI manager shows them. Callbacks and pointers refer straight to these components, so the
 * components must live as long as the buttons do.
 */
#include "game/minigames/memory/MiniGame4Scene.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/frame/SceneKit.h"
#include "game/minigames/hub/ScreenOrientation.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/kit/MiniGameUI.h"
#include "game/minigames/memory/MiniGame4GameManager.h"
#include "game/minigames/memory/MiniGame4SoundManager.h"
#include "game/minigames/memory/MiniGame4UIManager.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;
using namespace minigame;

namespace {

constexpr float SQUARE = 2.7f;  // world units: 270 px pictures

std::string ArtPath(const std::string& name) {
    return "minigames/memory/" + name;
}

// Returns a recipe that the game manager runs for each square it deals, so every square gets its
// own components. The tag and the collider are what the square's ray test looks for, and view is
// the renderer its sprites are shown on.
engine::Prefab SquareTemplate() {
    return [](GameObject& root) {
        root.tag = MiniGame4SquareScript::TAG;
        auto& view = root.AddComponent<engine::SpriteRenderer>(Art(ArtPath("square_back")));
        view.sortingOrder = 2;
        auto& collider = root.AddComponent<engine::BoxCollider>();
        // This makes 2.592 units of a 2.7 square. With squares dealt 2.97 apart, a strip of about
        // 0.38 between two colliders belongs to neither.
        collider.size = {SQUARE * 0.96f, SQUARE * 0.96f, 0.2f};
        auto& square = root.AddComponent<MiniGame4SquareScript>();
        square.view = &view;
        square.images[0] = view.sprite;
        // Slot 0 is the face-down art and slots 1 to 9 are picture_1 to picture_9, in step with
        // IMAGEID, which ShowPicture uses as the index.
        for (size_t i = 1; i < square.images.size(); ++i)
            square.images[i] = Art(ArtPath("picture_" + std::to_string(i)));
    };
}

// Makes a caption and a number, and returns only the number, since that is what the game manager
// rewrites. The name "timerText" gives a caption object called "timerTextCaption".
engine::Text& TopCounter(GameObject& parent, const char* name, const char* caption, float x) {
    Label(parent, std::string(name) + "Caption", caption, 40, Anchors::Top(), {260, 50}, {x, -20});
    return Label(parent, name, "0", 64, Anchors::Top(), {260, 80}, {x, -68}, Color::Hex(0xFFCF3F));
}

void BuildMainPanel(GameObject& canvas, MiniGame4UIManager& ui) {
    // Fully transparent, so the backdrop shows through. Unlike the other panels it is not
    // deactivated at the end of its builder, which makes it the opening screen.
    GameObject& main = Screen(canvas, "mainPanel", Color::White().WithAlpha(0.0f));
    ui.mainPanel = &main;
    engine::ui::CreateImage(main, "Title", Art(ArtPath("title")), Anchors::Top(), {1000, 420}, {0, -60})
        .raycastTarget = false;
    WordButton(main, "buttonPlay", "Play", "minigames/kit/icon_play", Anchors::Center(), {0, -150},
               [&ui] { ui.OnButton_Play(); });
    IconButton(main, "buttonInfo", "minigames/kit/icon_info", Anchors::BottomRight(), {-40, 40},
               [&ui] { ui.OnButton_Info(); });
    IconButton(main, "buttonExit", "ui/hud/back", Anchors::TopLeft(), {40, -40},
               [&ui] { ui.OnButton_Exit(); });
    ui.toggleSound = &SwitchToggle(main, "toggleSound", false, Anchors::BottomLeft(), {40, 40},
                                   [&ui](bool on) { ui.OnToggle_Sound(on); });
    ui.toggleMusic = &SwitchToggle(main, "toggleMusic", true, Anchors::BottomLeft(), {240, 40},
                                   [&ui](bool on) { ui.OnToggle_Music(on); });
}

void BuildModePanel(GameObject& canvas, MiniGame4UIManager& ui) {
    GameObject& modes = Screen(canvas, "selectModePanel", DIM);
    ui.selectModePanel = &modes;
    Label(modes, "Title", "How many squares?", 72, Anchors::Top(), {1200, 110}, {0, -90});
    // The three buttons are 200 apart and, at WordButton's default height of 170, leave 30 between
    // them.
    WordButton(modes, "buttonEasy", "Easy", "minigames/kit/icon_easy", Anchors::Center(), {0, 180},
               [&ui] { ui.OnButton_Easy(); });
    WordButton(modes, "buttonMedium", "Medium", "minigames/kit/icon_medium", Anchors::Center(), {0, -20},
               [&ui] { ui.OnButton_Medium(); });
    WordButton(modes, "buttonHard", "Hard", "minigames/kit/icon_hard", Anchors::Center(), {0, -220},
               [&ui] { ui.OnButton_Hard(); });
    IconButton(modes, "buttonHome", "minigames/kit/icon_home", Anchors::TopLeft(), {40, -40},
               [&ui] { ui.OnButton_Home(); });
    modes.SetActive(false);
}

void BuildControls(GameObject& canvas, MiniGame4UIManager& ui, MiniGame4GameManager& game) {
    // A bare rect and not Screen: a full-screen panel would take the touches, and squares ignore
    // touches that began over the UI.
    GameObject& controls =
        engine::ui::CreateRect(canvas, "gamePlayUIPanel", Anchors::Stretch(), {0, 0}).gameObject();
    ui.gamePlayUIPanel = &controls;
    // The three counters are handed to the game manager, which sets them at each deal; the time
    // and the score also change during play.
    game.timerText = &TopCounter(controls, "timerText", "Time", -420);
    game.scoreText = &TopCounter(controls, "scoreText", "Score", 0);
    game.highScoreText = &TopCounter(controls, "highScoreText", "Best", 420);
    IconButton(
        controls, "buttonQuit", "minigames/kit/icon_home", Anchors::TopRight(), {-30, -20},
        [&ui] { ui.OnButton_Quit(); }, 150);
    controls.SetActive(false);
}

void BuildWonPanel(GameObject& canvas, MiniGame4UIManager& ui) {
    GameObject& won = Screen(canvas, "gameWonPanel", DIM);
    ui.gameWonPanel = &won;
    GameObject& card = Card(won, "Card", {1100, 900});
    engine::ui::CreateImage(card, "Picture", Art(ArtPath("won")), Anchors::Top(), {460, 300}, {0, -40})
        .raycastTarget = false;
    engine::ui::CreateText(card, "ScoreCaption", "Score", 48, Anchors::Center(), {400, 60}, {0, 60}, INK);
    // Despite its name this shows the score of the round just won, written by OnGameWon. The best
    // score is in game.highScoreText among the controls.
    ui.highScoreText = &engine::ui::CreateText(card, "highScoreText", "0", 96, Anchors::Center(), {500, 110},
                                               {0, -20}, Color::Hex(0xE8916B));
    IconButton(
        card, "buttonRePlay", "minigames/kit/icon_replay", Anchors::Bottom(), {-250, 90},
        [&ui] { ui.OnButton_RePlay(); }, 200);
    IconButton(
        card, "buttonHome", "minigames/kit/icon_home", Anchors::Bottom(), {0, 90},
        [&ui] { ui.OnButton_Home(); }, 200);
    // Kept as an object so that OnGameWon can hide it after HARD, which has no next board.
    ui.buttonNext = &IconButton(
                         card, "buttonNext", "minigames/kit/icon_next", Anchors::Bottom(), {250, 90},
                         [&ui] { ui.OnButton_Next(); }, 200)
                         .gameObject();
    won.SetActive(false);
}

// Opens over the main panel, which stays active underneath, so closing it needs no other panel to
// be shown again.
void BuildInfoPanel(GameObject& canvas, MiniGame4UIManager& ui) {
    GameObject& info = Screen(canvas, "infoPanel", DIM);
    ui.infoPanel = &info;
    GameObject& card = Card(info, "Card", {1200, 900});
    engine::ui::CreateImage(card, "Picture", Art(ArtPath("how_to_play")), Anchors::Center(), {900, 420},
                            {0, 120})
        .raycastTarget = false;
    engine::ui::CreateText(card, "Text",
                           "Find the two squares with the same picture. Be quick for more points!", 48,
                           Anchors::Center(), {1000, 200}, {0, -170}, INK)
        .raycastTarget = false;
    IconButton(
        card, "buttonBackFromInfo", "ui/hud/close", Anchors::TopRight(), {-20, -20},
        [&ui] { ui.OnButton_BackFromInfo(); }, 150);
    info.SetActive(false);
}

}  // namespace

void BuildMiniGame4Scene(engine::Scene& scene) {
    // Turned before the panels are laid out, so the hidden ones are placed for the landscape screen too.
    ScreenOrientation::Set(scene.engine(), engine::Orientation::LandscapeLeft);
    Frame frame = BuildFrame(scene, Color::Hex(0x8FD3C8));
    GameObject& canvas = frame.canvas;
    AddBackdrop(scene, ArtPath("background"));
    auto& assets = engine::AssetRegistry::Get();

    GameObject& soundObject = scene.CreateObject("MiniGame4SoundManager");
    auto& sound = soundObject.AddComponent<MiniGame4SoundManager>();
    sound.soundSource = &soundObject.AddComponent<engine::AudioSource>();
    sound.backgroundMusic =
        AddMusic(soundObject, "minigames/memory/music").GetComponent<engine::AudioSource>();
    // The music has to wait for the sound manager's Start, which asks the music switch first;
    // playing on awake would ignore a switch that is off.
    sound.backgroundMusic->playOnAwake = false;
    sound.button = assets.GetAudioClip("minigames/kit/button");
    sound.squareTouch = assets.GetAudioClip("minigames/memory/square_touch");
    sound.match = assets.GetAudioClip("minigames/memory/match");
    sound.nomatch = assets.GetAudioClip("minigames/memory/nomatch");
    sound.gameWon = assets.GetAudioClip("minigames/memory/game_won");

    GameObject& board = scene.CreateObject("gamePlay");
    GameObject& layer = board.CreateChild("SquareLayer");
    // The deal is centred on this layer, so the board sits 0.8 lower: the top row's centre comes
    // to 5.94 - 0.8 = 5.14.
    layer.transform().localPosition = {0, -0.8f, 0};
    // On an object of its own, outside gamePlay, so hiding the board does not switch off the
    // manager that has to deal the next one.
    auto& game = scene.CreateObject("MiniGame4GameManager").AddComponent<MiniGame4GameManager>();
    game.SquareLayer = &layer;
    game.SquarePrefb = SquareTemplate();
    // Has to match the size the collider is built from, because Deal spaces the squares by it.
    game.squareSize = {SQUARE, SQUARE};
    game.spriteBlank = Art(ArtPath("square_blank"));
    game.mainCamera = &frame.camera;

    auto& ui = scene.CreateObject("MiniGame4UIManager").AddComponent<MiniGame4UIManager>();
    ui.gamePlay = &board;
    board.SetActive(false);
    BuildMainPanel(canvas, ui);
    BuildModePanel(canvas, ui);
    BuildControls(canvas, ui, game);
    BuildWonPanel(canvas, ui);
    BuildInfoPanel(canvas, ui);
    AddQuitAndExitDialogs(canvas, ui, "Stop this game?");
}

}  // namespace game
