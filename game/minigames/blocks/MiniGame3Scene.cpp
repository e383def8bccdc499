/*
 * Builds the whole scene in code: camera and backdrop, the manager with its sounds, the board, and
 * the panels on one canvas. The builders store pointers to what they make in the manager or the
 * board, and button callbacks lead back to these two, so both must outlive the widgets. The board
 * has to exist before the controls, which fill in its texts and preview. Board, controls and
 * game-over panel are left inactive here.
 */
#include "game/minigames/blocks/MiniGame3Scene.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/render/Camera.h"
#include "game/frame/SceneKit.h"
#include "game/minigames/blocks/MiniGame3GameScene.h"
#include "game/minigames/blocks/MiniGame3UIManager.h"
#include "game/minigames/kit/CameraFit.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/kit/MiniGameUI.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;
using namespace minigame;

namespace {

constexpr float BLOCK = 0.64f;  // world units per cell: the 12 x 23 board is 7.68 x 14.72
// The centre of the board: half of 7.68 x 14.72 taken off puts the grid's lower-left corner at
// (-5.15, -6.30).
const engine::Vector3 BOARD_AT{-1.31f, 1.06f, 0.0f};

std::string ArtPath(const std::string& name) {
    return "minigames/blocks/" + name;
}

// A caption over a number, for the score, level and rows on the side of the board.
engine::Text& Counter(GameObject& parent, const char* name, const char* caption, float y) {
    // The number sits 56 lower, exactly the caption's height, so the two touch without
    // overlapping.
    Label(parent, std::string(name) + "Caption", caption, 40, Anchors::TopRight(), {250, 56}, {-20, y});
    return Label(parent, name, "0", 64, Anchors::TopRight(), {250, 80}, {-20, y - 56}, Color::Hex(0xFFCF3F));
}

// Hands the board back through boardOut, because the controls need it. The frame and the board
// share one position, and the sorting orders stack them: frame 0, board 1, and the falling blocks
// at 2.
void BuildBoard(engine::Scene& scene, MiniGame3UIManager& ui, MiniGame3GameScene*& boardOut) {
    GameObject& panel = scene.CreateObject("gamePlayPanel");
    GameObject& frame = panel.CreateChild("BoardFrame");
    frame.transform().SetPosition(BOARD_AT);
    frame.AddComponent<engine::SpriteRenderer>(Art(ArtPath("board_frame"))).sortingOrder = 0;
    GameObject& boardObject = panel.CreateChild("Board");
    boardObject.transform().SetPosition(BOARD_AT);
    auto& matrix = boardObject.AddComponent<engine::SpriteRenderer>(Art(ArtPath("board")));
    matrix.sortingOrder = 1;
    // The grid is measured from the board: drawn at exactly 12 x 23 cells whatever the picture file.
    matrix.drawMode = engine::SpriteDrawMode::Sliced;
    matrix.size = {BLOCK * MiniGame3Shape::COLUMNS, BLOCK * MiniGame3Shape::ROWS};
    auto& board = boardObject.AddComponent<MiniGame3GameScene>();
    // NewGame measures this picture's bounds to find the grid's corner, so without it the blocks
    // would start from the board's centre.
    board.gameplayMatrix = &matrix;
    // Must be the same cell size as in the picture's size above, or the blocks drift off the
    // board: at 0.60 the twelfth column would end 0.48 short of the edge.
    board.blockSize = {BLOCK, BLOCK};
    // A parent of their own for the blocks, since clearing the board destroys every child of this
    // object.
    board.generatedObjects = &boardObject.CreateChild("generatedObjects");
    // The position in the list is the colour number that NewShape looks up, so the order must be
    // kept.
    for (int colour = 0; colour < MiniGame3Shape::COLOURS; ++colour)
        board.colorBoxes.push_back(Art(ArtPath("block_" + std::to_string(colour))));
    // Types count from 1 while the list counts from 0: shape_1 lands at index 0, where
    // ShowNextShape looks for type 1.
    for (int type = 1; type <= 7; ++type)
        board.spriteShapes.push_back(Art(ArtPath("shape_" + std::to_string(type))));
    ui.gamePlayPanel = &panel;
    // The board sits under this panel and starts a new game in OnEnable, so showing the panel is
    // what begins play.
    panel.SetActive(false);
    boardOut = &board;
}

// The callbacks capture the manager and the board by reference. Left, right and down need both a
// press and a release, because they act for as long as they are held; a turn happens once per tap.
void BuildControls(GameObject& canvas, MiniGame3UIManager& ui, MiniGame3GameScene& board) {
    GameObject& controls =
        engine::ui::CreateRect(canvas, "gamePlayUIPanel", Anchors::Stretch(), {0, 0}).gameObject();
    ui.gamePlayUIPanel = &controls;
    IconButton(controls, "buttonPause", "minigames/kit/icon_pause", Anchors::TopRight(), {-60, -30},
               [&ui] { ui.OnButton_Pause(); });
    Label(controls, "NextCaption", "Next", 40, Anchors::TopRight(), {250, 56}, {-20, -220});
    // Made without a picture; the board's ShowNextShape sets one whenever a next shape is drawn.
    auto& next =
        engine::ui::CreateImage(controls, "nextShape", nullptr, Anchors::TopRight(), {220, 220}, {-35, -280});
    // The preview is only looked at, so it must not catch touches.
    next.raycastTarget = false;
    board.nextShape = &next;
    // The three counters stand 170 apart: 56 for the caption and 80 for the number leave 34
    // between them.
    board.currentScoreText = &Counter(controls, "currentScoreText", "Score", -530);
    board.currentLevelText = &Counter(controls, "currentLevelText", "Level", -700);
    board.linesDeletedText = &Counter(controls, "linesDeletedText", "Rows", -870);
    // Big buttons along the bottom, where a child's thumbs are: left and right, then turn and drop.
    constexpr float SIZE = 210;
    // Left and right are placed 240 apart, so buttons of 210 leave a gap of 30.
    HoldIconButton(
        controls, "buttonLeft", "minigames/kit/icon_left", Anchors::BottomLeft(), {30, 40},
        [&board] { board.OnButton_Left(); }, [&board] { board.handleTouchEnd(); }, SIZE);
    HoldIconButton(
        controls, "buttonRight", "minigames/kit/icon_right", Anchors::BottomLeft(), {270, 40},
        [&board] { board.OnButton_Right(); }, [&board] { board.handleTouchEnd(); }, SIZE);
    IconButton(
        controls, "buttonRotate", "minigames/kit/icon_rotate", Anchors::BottomRight(), {-270, 40},
        [&board] { board.OnButton_Rotate(); }, SIZE);
    // Down has a release of its own, which puts the fall back to the level's speed.
    HoldIconButton(
        controls, "buttonDown", "minigames/kit/icon_down", Anchors::BottomRight(), {-30, 40},
        [&board] { board.OnButtonDown_PointerDown(); }, [&board] { board.OnButtonDown_PointerUp(); }, SIZE);
    controls.SetActive(false);
}

void BuildMainPanel(GameObject& canvas, MiniGame3UIManager& ui) {
    // Fully transparent, so the backdrop shows behind the title and the buttons.
    GameObject& main = Screen(canvas, "mainPanel", Color::White().WithAlpha(0.0f));
    ui.mainPanel = &main;
    engine::ui::CreateImage(main, "Title", Art(ArtPath("title")), Anchors::Top(), {900, 420}, {0, -220})
        .raycastTarget = false;
    WordButton(main, "buttonPlay", "Play", "minigames/kit/icon_play", Anchors::Center(), {0, -60},
               [&ui] { ui.OnButton_Play(); });
    Label(main, "BestCaption", "Best", 44, Anchors::Center(), {400, 60}, {0, -240});
    auto& best = Label(main, "mainHighScoreText", "0", 72, Anchors::Center(), {400, 90}, {0, -310},
                       Color::Hex(0xFFCF3F));
    // Read once while the scene is built; the "0" above is only a placeholder.
    best.SetText(std::to_string(MiniGame3UIManager::getHighScore()));
    IconButton(main, "buttonExit", "ui/hud/back", Anchors::TopLeft(), {40, -40},
               [&ui] { ui.OnButton_Exit(); });
    ui.toggleSound = &SwitchToggle(main, "toggleSound", false, Anchors::Bottom(), {-110, 120},
                                   [&ui](bool on) { ui.OnToggle_Sound(on); });
    ui.toggleMusic = &SwitchToggle(main, "toggleMusic", true, Anchors::Bottom(), {110, 120},
                                   [&ui](bool on) { ui.OnToggle_Music(on); });
}

void BuildGameOverPanel(GameObject& canvas, MiniGame3UIManager& ui) {
    GameObject& over = Screen(canvas, "gameOverPanel", DIM);
    ui.gameOverPanel = &over;
    GameObject& card = Card(over, "Card", {860, 1000});
    engine::ui::CreateImage(card, "Picture", Art(ArtPath("game_over")), Anchors::Top(), {420, 260}, {0, -50})
        .raycastTarget = false;
    // Score and best form two columns 360 wide, centred at -180 and 180, so they meet in the
    // middle and fill 720 of the card's 860.
    engine::ui::CreateText(card, "ScoreCaption", "Score", 44, Anchors::Center(), {360, 60}, {-180, 90}, INK);
    ui.scoreText = &engine::ui::CreateText(card, "scoreText", "0", 80, Anchors::Center(), {360, 100},
                                           {-180, 10}, Color::Hex(0xE8916B));
    engine::ui::CreateText(card, "BestCaption", "Best", 44, Anchors::Center(), {360, 60}, {180, 90}, INK);
    ui.highScoreText = &engine::ui::CreateText(card, "highScoreText", "0", 80, Anchors::Center(), {360, 100},
                                               {180, 10}, Color::Hex(0xE8916B));
    // At 130 either side of the middle, the two buttons of 200 stand 60 apart.
    IconButton(
        card, "buttonReplay", "minigames/kit/icon_replay", Anchors::Bottom(), {-130, 90},
        [&ui] { ui.OnButton_Replay(); }, 200);
    IconButton(
        card, "buttonHome", "minigames/kit/icon_home", Anchors::Bottom(), {130, 90},
        [&ui] { ui.OnButton_Home(); }, 200);
    over.SetActive(false);
}

void BuildPausePanel(GameObject& canvas, MiniGame3UIManager& ui) {
    // The board's Paused looks at this pointer: while the panel is active in the hierarchy,
    // presses to move, turn or drop are ignored.
    ui.pausePanel = &PausePanel(
        canvas, "buttonContinue", [&ui] { ui.OnButton_Continue(); }, ui, ui.togglePauseSound,
        ui.togglePauseMusic);
}

}  // namespace

void BuildMiniGame3Scene(engine::Scene& scene) {
    Frame frame = BuildFrame(scene, Color::Hex(0xB28DFF));
    GameObject& canvas = frame.canvas;
    frame.camera.gameObject().AddComponent<CameraFit>();
    AddBackdrop(scene, ArtPath("background"));

    GameObject& manager = scene.CreateObject("MiniGame3UIManager");
    // Created before the panels, since each builder below writes into it.
    auto& ui = manager.AddComponent<MiniGame3UIManager>();
    ui.source = &manager.AddComponent<engine::AudioSource>();
    auto& assets = engine::AssetRegistry::Get();
    ui.deleteRow = assets.GetAudioClip("minigames/blocks/delete_row");
    ui.setShape = assets.GetAudioClip("minigames/blocks/set_shape");
    ui.buttonSound = assets.GetAudioClip("minigames/kit/button");
    ui.backgroundMusic = &AddMusic(manager, "minigames/blocks/music");

    MiniGame3GameScene* board = nullptr;
    BuildBoard(scene, ui, board);
    // The pointer is set by BuildBoard just above; swapping the two calls would dereference null.
    BuildControls(canvas, ui, *board);
    BuildMainPanel(canvas, ui);
    BuildGameOverPanel(canvas, ui);
    BuildPausePanel(canvas, ui);
    AddQuitAndExitDialogs(canvas, ui, "Stop this game?");
}

}  // namespace game
