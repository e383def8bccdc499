/*
 * Builds the whole paddle-ball scene in code: camera and backdrop, sounds, the two managers, the
 * table with its physics bodies, then the menus and match panels. The managers are created first
 * because the table builder fills in the game manager's pointers and the panel builders fill in
 * the UI manager's. Button callbacks keep a reference to the UI manager, so it has to live as long
 * as the buttons. The table and every panel built here except the main one start inactive.
 */
#include "game/minigames/paddle/MiniGame5Scene.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/SceneKit.h"
#include "game/minigames/kit/CameraFit.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/kit/MiniGameUI.h"
#include "game/minigames/paddle/MiniGame5GameManager.h"
#include "game/minigames/paddle/MiniGame5SoundManager.h"
#include "game/minigames/paddle/MiniGame5UIManager.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Anchors;
using namespace minigame;

namespace {

// The table is centred on the origin and measured in world units. Walls and goals are derived from
// these values, but paddle and puck positions, the paddle limits and the camera size are separate
// numbers that must be changed along with them.
constexpr float HALF_WIDTH = 3.2f;  // inside of the side walls
constexpr float END_Y = 5.3f;       // the end walls with the goal mouths
constexpr float GOAL_HALF = 1.2f;   // half the goal mouth
constexpr float WALL = 0.4f;

std::string ArtPath(const std::string& name) {
    return "minigames/paddle/" + name;
}

void Wall(GameObject& table, const char* name, Vector2 centre, Vector2 size) {
    GameObject& wall = table.CreateChild(name);
    wall.transform().localPosition = {centre.x, centre.y, 0};
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.material = {0.0f, 1.0f};
}

// A trigger lets the puck pass through while still reporting the contact. The box is 2.4 wide,
// filling the gap between the end walls, and 1 high, so the top one spans y 4.8 to 5.8. A puck of
// radius 0.32 therefore starts being pulled in at about y 4.48.
void Goal(GameObject& table, const char* name, float y) {
    GameObject& goal = table.CreateChild(name);
    // The puck finds goals by this exact tag; with another one it would roll through without
    // scoring.
    goal.tag = "Goal";
    goal.transform().localPosition = {0, y, 0};
    auto& box = goal.AddComponent<engine::BoxCollider2D>();
    box.size = {GOAL_HALF * 2, 1.0f};
    box.isTrigger = true;
}

// The y given here becomes the paddle's home position when its controller starts. The side must
// agree with the sign of y, because it selects the half in which the paddle accepts targets.
MiniGame5PlayerController& Paddle(GameObject& table, const char* name, const char* art, float y,
                                  MiniGame5PlayerController::PaddlePosition side) {
    GameObject& paddle = table.CreateChild(name);
    // The puck's extra kick is given for objects with this tag, so the walls give none.
    paddle.tag = "Player";
    paddle.transform().localPosition = {0, y, 0};
    // Drawing order on the table is the table picture at 1, the puck at 2 and the paddles at 3.
    paddle.AddComponent<engine::SpriteRenderer>(Art(ArtPath(art))).sortingOrder = 3;
    auto& body = paddle.AddComponent<engine::Rigidbody2D>();
    // The table is seen from above, so gravity would drag everything towards the bottom goal.
    body.gravityScale = 0;
    body.mass = 5;
    // An off-centre hit would otherwise turn the paddle and its picture.
    body.freezeRotation = true;
    // A paddle can move at 50 units a second, a whole unit in a 0.02 s step, which is more than
    // the 0.4 thickness of a wall.
    body.continuous = true;
    auto& circle = paddle.AddComponent<engine::CircleCollider2D>();
    // With the centre held within 4.3 of the middle, the paddle's edge reaches 4.9 and stays short
    // of the end walls at 5.3.
    circle.radius = 0.6f;
    circle.material = {0.0f, 0.5f};
    auto& controller = paddle.AddComponent<MiniGame5PlayerController>();
    controller.rigid = &body;
    controller.paddlePosition = side;
    return controller;
}

// The puck has no start position here, because the game manager places it before each serve.
// Rotation is left free, which is why the puck's Stop also clears the spin.
MiniGame5BallPhysics& Ball(GameObject& table) {
    GameObject& ball = table.CreateChild("Ball");
    ball.AddComponent<engine::SpriteRenderer>(Art(ArtPath("ball"))).sortingOrder = 2;
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    body.gravityScale = 0;
    // Drag slows the puck gradually; once it drops below 2, the puck's own Update speeds it up
    // again, so it does not creep to a halt in play.
    body.drag = 0.2f;
    // At the 15 unit limit the puck covers 0.3 in a 0.02 s step, close to the wall thickness, so
    // collisions are checked along the path.
    body.continuous = true;
    auto& circle = ball.AddComponent<engine::CircleCollider2D>();
    circle.radius = 0.32f;
    circle.material = {0.0f, 0.9f};
    auto& physics = ball.AddComponent<MiniGame5BallPhysics>();
    physics.rigid = &body;
    return physics;
}

GameObject& BuildTable(engine::Scene& scene, MiniGame5GameManager& game) {
    GameObject& table = scene.CreateObject("gamePlay");
    table.AddComponent<engine::SpriteRenderer>(Art(ArtPath("table"))).sortingOrder = 1;
    // A wall is placed by its centre, so half its thickness is added to keep the inner face on the
    // line: 3.2 + 0.2 = 3.4.
    const float sideX = HALF_WIDTH + WALL / 2;
    // The height is 5.3 * 2 + 2 = 12.6, so the side walls reach 6.3 and overlap the ends of the
    // end walls, leaving no gap in the corners.
    Wall(table, "LeftWall", {-sideX, 0}, {WALL, END_Y * 2 + 2});
    Wall(table, "RightWall", {sideX, 0}, {WALL, END_Y * 2 + 2});
    // Each end wall fills the space from the goal mouth to the side wall: 3.2 - 1.2 = 2 wide,
    // centred at 1.2 + 1 = 2.2, so it covers x from 1.2 to 3.2.
    const float endWidth = HALF_WIDTH - GOAL_HALF;
    const float endX = GOAL_HALF + endWidth / 2;
    const float endY = END_Y + WALL / 2;
    // The four sign combinations give one wall piece on either side of both goal mouths. Nothing
    // closes the mouth behind the goal, so the puck can leave through the back and score.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) Wall(table, "EndWall", {sx * endX, sy * endY}, {endWidth, WALL});
    Goal(table, "TopGoal", END_Y);
    Goal(table, "BottomGoal", -END_Y);
    // The bottom paddle belongs to player 1 and the top one to player 2 or the computer;
    // StartNewMatch relies on this when it sets who controls them.
    game.bottomPaddle = &Paddle(table, "bottomPaddle", "paddle_bottom", -4.0f,
                                MiniGame5PlayerController::PaddlePosition::bottom);
    game.topPaddle =
        &Paddle(table, "topPaddle", "paddle_top", 4.0f, MiniGame5PlayerController::PaddlePosition::top);
    game.ball = &Ball(table);
    game.ballBottomStart = {0, -2.0f, 0};
    game.ballTopStart = {0, 2.0f, 0};
    game.ballCenterStart = {0, 0, 0};
    table.SetActive(false);
    return table;
}

// Builds the screens used before a match: main, choice of opponent, choice of difficulty and
// instructions. Each is stored in the UI manager and, apart from main, switched off at once, so
// the scene opens on main alone.
void BuildChoices(GameObject& canvas, MiniGame5UIManager& ui) {
    // Fully transparent, so the backdrop stays visible behind the main menu; the other screens use
    // the DIM colour.
    GameObject& main = Screen(canvas, "mainPanel", Color::White().WithAlpha(0.0f));
    ui.mainPanel = &main;
    // Pictures and texts that are not buttons stop receiving touches, so they cannot block a
    // control they overlap.
    engine::ui::CreateImage(main, "Title", Art(ArtPath("title")), Anchors::Top(), {900, 560}, {0, -180})
        .raycastTarget = false;
    WordButton(main, "buttonPlay", "Play", "minigames/kit/icon_play", Anchors::Center(), {0, -120},
               [&ui] { ui.OnButton_Play(); });
    WordButton(main, "buttonInstruction", "How to play", "minigames/kit/icon_info", Anchors::Center(),
               {0, -330}, [&ui] { ui.OnButton_Instruction(); });
    IconButton(main, "buttonExit", "ui/hud/back", Anchors::TopLeft(), {40, -40},
               [&ui] { ui.OnButton_Exit(); });
    ui.toggleSound = &SwitchToggle(main, "toggleSound", false, Anchors::Bottom(), {-110, 100},
                                   [&ui](bool on) { ui.OnToggle_Sound(on); });
    ui.toggleMusic = &SwitchToggle(main, "toggleMusic", true, Anchors::Bottom(), {110, 100},
                                   [&ui](bool on) { ui.OnToggle_Music(on); });

    GameObject& modes = Screen(canvas, "selectModePanel", DIM);
    ui.selectModePanel = &modes;
    Label(modes, "Title", "Who plays?", 72, Anchors::Top(), {900, 110}, {0, -300});
    WordButton(modes, "buttonAi", "Computer", "minigames/kit/icon_robot", Anchors::Center(), {0, 120},
               [&ui] { ui.OnButton_Ai(); });
    WordButton(modes, "button2Players", "Two players", "minigames/kit/icon_two", Anchors::Center(), {0, -100},
               [&ui] { ui.OnButton_2Players(); });
    IconButton(modes, "buttonHome", "minigames/kit/icon_home", Anchors::TopLeft(), {40, -40},
               [&ui] { ui.OnButton_Home(); });
    modes.SetActive(false);

    GameObject& levels = Screen(canvas, "aiChoseDifficultyPanel", DIM);
    ui.aiChoseDifficultyPanel = &levels;
    Label(levels, "Title", "How strong?", 72, Anchors::Top(), {900, 110}, {0, -300});
    WordButton(levels, "buttonEasy", "Easy", "minigames/kit/icon_easy", Anchors::Center(), {0, 220},
               [&ui] { ui.OnButton_Easy(); });
    WordButton(levels, "buttonMedium", "Medium", "minigames/kit/icon_medium", Anchors::Center(), {0, 0},
               [&ui] { ui.OnButton_Medium(); });
    WordButton(levels, "buttonHard", "Hard", "minigames/kit/icon_hard", Anchors::Center(), {0, -220},
               [&ui] { ui.OnButton_Hard(); });
    IconButton(levels, "buttonHome", "minigames/kit/icon_home", Anchors::TopLeft(), {40, -40},
               [&ui] { ui.OnButton_Home(); });
    levels.SetActive(false);

    GameObject& help = Screen(canvas, "instructionsPanel", DIM);
    ui.instructionsPanel = &help;
    GameObject& card = Card(help, "Card", {900, 1200});
    engine::ui::CreateImage(card, "Picture", Art(ArtPath("how_to_play")), Anchors::Center(), {700, 700},
                            {0, 150})
        .raycastTarget = false;
    engine::ui::CreateText(card, "Text", "Move your paddle with a finger. Push the ball into the other goal!",
                           48, Anchors::Center(), {760, 220}, {0, -330}, INK)
        .raycastTarget = false;
    IconButton(card, "buttonHome", "minigames/kit/icon_home", Anchors::Bottom(), {0, 40},
               [&ui] { ui.OnButton_Home(); });
    help.SetActive(false);
}

// Builds what is shown during and after a match: the score display, the game over card and the
// pause panel. It needs the game manager as well, because that class writes the scores and names.
void BuildMatchPanels(GameObject& canvas, MiniGame5UIManager& ui, MiniGame5GameManager& game) {
    GameObject& controls =
        engine::ui::CreateRect(canvas, "gamePlayUIPanel", Anchors::Stretch(), {0, 0}).gameObject();
    ui.gamePlayUIPanel = &controls;
    // Player 2's name and score sit at the top and player 1's at the bottom, next to the goal each
    // defends. The texts here are placeholders, since StartNewMatch writes both names and zeroes
    // both scores.
    game.player2Label =
        &Label(controls, "player2Label", "Computer :", 48, Anchors::TopLeft(), {420, 70}, {30, -40});
    game.player2Score = &Label(controls, "player2Score", "0", 72, Anchors::TopLeft(), {120, 90}, {450, -30},
                               Color::Hex(0xFFCF3F));
    game.player1Label =
        &Label(controls, "player1Label", "Player :", 48, Anchors::BottomLeft(), {420, 70}, {30, 40});
    game.player1Score = &Label(controls, "player1Score", "0", 72, Anchors::BottomLeft(), {120, 90}, {450, 30},
                               Color::Hex(0xFFCF3F));
    // Both managers point at the same two text objects, so a score written by one is what the
    // other sees.
    ui.player1Score = game.player1Score;
    ui.player2Score = game.player2Score;
    IconButton(
        controls, "buttonPause", "minigames/kit/icon_pause", Anchors::TopRight(), {-30, -20},
        [&ui] { ui.OnButton_Pause(); }, 150);
    controls.SetActive(false);

    GameObject& over = Screen(canvas, "gameOverPanel", DIM);
    ui.gameOverPanel = &over;
    GameObject& card = Card(over, "Card", {860, 900});
    engine::ui::CreateImage(card, "Picture", Art(ArtPath("game_over")), Anchors::Top(), {420, 300}, {0, -50})
        .raycastTarget = false;
    // Starts empty because the winner and the wording are known only when a match ends.
    ui.gameOverText = &engine::ui::CreateText(card, "gameOverText", "", 72, Anchors::Center(), {760, 120},
                                              {0, -30}, Color::Hex(0xE8916B));
    IconButton(
        card, "buttonReplay", "minigames/kit/icon_replay", Anchors::Bottom(), {-130, 90},
        [&ui] { ui.OnButton_Replay(); }, 200);
    IconButton(
        card, "buttonHome", "minigames/kit/icon_home", Anchors::Bottom(), {130, 90},
        [&ui] { ui.OnButton_Home(); }, 200);
    over.SetActive(false);

    // The pause panel has its own pair of sound and music switches, held separately from the two
    // on the main screen.
    ui.pausePanel = &PausePanel(
        canvas, "buttonResume", [&ui] { ui.OnButton_Resume(); }, ui, ui.togglePauseSound,
        ui.togglePauseMusic);
}

}  // namespace

void BuildMiniGame5Scene(engine::Scene& scene) {
    Frame frame = BuildFrame(scene, Color::Hex(0x7ED957));
    GameObject& canvas = frame.canvas;
    // The table with its walls is 7.2 wide and 12.6 high, so this size leaves a small margin on
    // every side.
    frame.camera.gameObject().AddComponent<CameraFit>().size = {7.6f, 14.4f};
    AddBackdrop(scene, ArtPath("background"));
    auto& assets = engine::AssetRegistry::Get();

    GameObject& soundObject = scene.CreateObject("MiniGame5SoundManager");
    auto& sound = soundObject.AddComponent<MiniGame5SoundManager>();
    // Effects get an audio source of their own, on a different object from the music, so switching
    // the music object off does not silence them.
    sound.source = &soundObject.AddComponent<engine::AudioSource>();
    sound.button = assets.GetAudioClip("minigames/kit/button");
    sound.ball = assets.GetAudioClip("minigames/paddle/ball");
    sound.win = assets.GetAudioClip("minigames/paddle/win");
    sound.lose = assets.GetAudioClip("minigames/paddle/lose");
    sound.aiScore = assets.GetAudioClip("minigames/paddle/ai_score");
    sound.playerScore = assets.GetAudioClip("minigames/paddle/player_score");
    sound.backgroundMusic = assets.GetAudioClip("minigames/paddle/music");

    // Both managers must exist before the builders below run, as those take them by reference and
    // store pointers in them.
    auto& game = scene.CreateObject("MiniGame5GameManager").AddComponent<MiniGame5GameManager>();
    auto& ui = scene.CreateObject("MiniGame5UIManager").AddComponent<MiniGame5UIManager>();
    // The music object is on while music is on; its child plays only during a match.
    GameObject& music = scene.CreateObject("backgroundMusic");
    GameObject& matchMusic = AddMusic(music, "minigames/paddle/music", "MatchMusic");
    matchMusic.SetActive(false);
    ui.backgroundMusic = &music;
    // The UI manager keeps the table as one object, so the paddles, puck, walls and goals can be
    // shown or hidden together.
    ui.gamePlay = &BuildTable(scene, game);
    BuildChoices(canvas, ui);
    BuildMatchPanels(canvas, ui, game);
    AddQuitAndExitDialogs(canvas, ui, "Stop this match?");
}

}  // namespace game
