/*
 * Builds the picture-puzzle scene in code: camera, sounds, board, flash, the pieces of each
 * picture, and the canvas with its panels and coin counter. BuildPuzzleScene creates the game
 * manager and the UI manager and fills their fields as the objects are made; BuildPicture cuts one
 * texture into pieces, and BuildPickPanel makes the buttons that choose a picture. The picture
 * index k ties these together: it selects the grid, the texture, the button and the place in the
 * UI manager's lists, so the lists must be filled in the same order.
 */
#include "game/puzzle/PuzzleScene.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/SceneKit.h"
#include "game/minigames/kit/CameraFit.h"
#include "game/minigames/kit/MiniGameUI.h"
#include "game/progression/Wallet.h"
#include "game/puzzle/PuzzleGameManager.h"
#include "game/puzzle/PuzzlePiece.h"
#include "game/puzzle/PuzzleSound.h"
#include "game/puzzle/PuzzleUIManager.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;

namespace {

constexpr float BOARD_W = 9.0f;  // world units: the 900 x 1200 pictures
constexpr float BOARD_H = 12.0f;
// Above the board's order of 1 and below the flash's 50, with room for a piece to go one up or
// down.
constexpr int LOOSE_ORDER = 10;
// The same 3:4 shape as the board.
constexpr Vector2 THUMB{216, 288};

// k counts from 0 and the file names from 1, so k = 0 gives puzzle/picture_1.
std::string PicturePath(int k) {
    return "puzzle/picture_" + std::to_string(k + 1);
}

// The pieces of picture k: its texture cut into the grid, each piece at its own place.
GameObject& BuildPicture(engine::Scene& scene, PuzzleGameManager& game, int k) {
    GameObject& picture = scene.CreateObject("Puzzle" + std::to_string(k + 1));
    const engine::SpritePtr whole = engine::AssetRegistry::Get().GetSprite(PicturePath(k));
    const auto [columns, rows] = PuzzleUIManager::GridFor(k);
    const float pw = whole->rect().width / static_cast<float>(columns);
    const float ph = whole->rect().height / static_cast<float>(rows);
    const float w = BOARD_W / static_cast<float>(columns), h = BOARD_H / static_cast<float>(rows);
    for (int i = 1; i <= rows; ++i)
        for (int j = 0; j < columns; ++j) {
            // Numbers run from 1 along each row, top row first: in a grid of 3 columns, i = 2 and
            // j = 0 give 4.
            const int number = (i - 1) * columns + j + 1;
            GameObject& piece = picture.CreateChild("piece" + std::to_string(number));
            // Centre of the cell on a board centred on the origin: with 3 columns and 2 rows a
            // cell is 3 by 6, so piece 1 sits at (-3, 3).
            piece.transform().localPosition = {-BOARD_W / 2 + w * (j + 0.5f), BOARD_H / 2 - h * (i - 0.5f),
                                               0};
            piece.transform().localScale = {0.98f, 0.98f, 1};  // a hair of gap shows where the pieces meet
            // The cut's y is counted from the bottom of the picture while rows count from the top,
            // so row 1 starts at height - ph: 600 for a 1200-pixel picture in 2 rows.
            const engine::Rect cut{whole->rect().x + pw * j, whole->rect().y + whole->rect().height - ph * i,
                                   pw, ph};
            // Pixels per unit are chosen so that a cut is w wide before scaling, whatever the
            // picture's resolution: 300 pixels over 3 units give 100.
            auto sprite = engine::Sprite::Create(whole->texture(), cut, {0.5f, 0.5f}, pw / w);
            auto& view = piece.AddComponent<engine::SpriteRenderer>(sprite);
            // Set before PuzzlePiece is added, whose Awake stores this value as the order to go
            // back to.
            view.sortingOrder = LOOSE_ORDER;
            auto& box = piece.AddComponent<engine::BoxCollider2D>();
            box.size = {w, h};
            auto& component = piece.AddComponent<PuzzlePiece>();
            component.pieceNumber = number;
            component.puzzleGameManager = &game;
            component.view = &view;
            component.box = &box;
        }
    return picture;
}

void BuildPickPanel(GameObject& canvas, PuzzleUIManager& ui) {
    GameObject& panel = minigame::Screen(canvas, "panelPickImage", Color::Hex(0xFFE7C2));
    ui.panelPickImage = &panel;
    minigame::Label(panel, "Title", "Pick a picture", 72, Anchors::Top(), {900, 110}, {0, -200});
    for (int k = 0; k < PuzzleUIManager::PICTURES; ++k) {
        const int column = k % 4, row = k / 4;
        // Four to a row: k = 5 is column 1 of row 1, at (-125, -160).
        const Vector2 at{-375.0f + 250.0f * column, 220.0f - 380.0f * row};
        // k is captured by value because each button needs its own number after the loop has
        // ended; ui is held by reference and must outlive the button's use.
        auto& button = engine::ui::CreateButton(
            panel, "picture" + std::to_string(k + 1), minigame::Art("puzzle/frame"), Anchors::Center(),
            {THUMB.x + 24, THUMB.y + 24}, at, [&ui, k] { ui.OnButton_PickImage(k); });
        auto& image = engine::ui::CreateImage(
            button.gameObject(), "Image", minigame::Art(PicturePath(k) + "_grey"), Anchors::Center(), THUMB);
        image.raycastTarget = false;
        // UnlockPuzzles finds the marks by child index, so the lock has to be made first and the
        // solved mark second.
        engine::ui::CreateImage(image.gameObject(), "Lock", minigame::Art("ui/hud/lock"), Anchors::Center(),
                                {130, 130})
            .raycastTarget = false;
        engine::ui::CreateImage(image.gameObject(), "Solved", minigame::Art("puzzle/solved"),
                                Anchors::TopRight(), {110, 110}, {20, 20})
            .raycastTarget = false;
        ui.imagePuzzles.push_back(&image);
        ui.spriteColorPuzzle.push_back(minigame::Art(PicturePath(k)));
    }
    minigame::IconButton(panel, "buttonClosePuzzle", "ui/hud/back", Anchors::BottomLeft(), {40, 40},
                         [&ui] { ui.OnButton_ClosePuzzle(); });
}

}  // namespace

void BuildPuzzleScene(engine::Scene& scene) {
    engine::Camera* cameraFound = MainCameraOf(scene);
    engine::Camera& camera = cameraFound ? *cameraFound : AddMainCamera(scene, Color::Hex(0xFFE7C2));
    // The grid is centred on the origin; the camera looks a little lower, leaving room for the buttons.
    camera.transform().localPosition = {0, -1.2f, -10};
    camera.gameObject().AddComponent<CameraFit>().size = {10.0f, 17.8f};
    AddBackdrop(scene, "rooms/living_room");
    GameObject& canvas = AddCanvas(scene, "Canvas");
    auto& assets = engine::AssetRegistry::Get();

    GameObject& soundObject = scene.CreateObject("PuzzleSound");
    // PuzzleSound looks for its AudioSource on its own object, so both go on this one.
    soundObject.AddComponent<engine::AudioSource>();
    auto& sound = soundObject.AddComponent<PuzzleSound>();
    sound.pickedUp = assets.GetAudioClip("puzzle/picked_up");
    sound.correctPlacement = assets.GetAudioClip("puzzle/correct_placement");
    sound.finishedPuzzle = assets.GetAudioClip("puzzle/finished_puzzle");

    auto& game = scene.CreateObject("PuzzleGameManager").AddComponent<PuzzleGameManager>();
    game.piecePositioner = [](GameObject& root) {
        root.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    };
    GameObject& board = scene.CreateObject("Board");
    auto& boardView = board.AddComponent<engine::SpriteRenderer>(assets.GetSprite("puzzle/board"));
    boardView.sortingOrder = 1;
    // Drawn at the board's size whatever the picture file, since the grid is measured from it.
    boardView.drawMode = engine::SpriteDrawMode::Sliced;
    boardView.size = {BOARD_W, BOARD_H};
    game.srPuzzle = &boardView;
    GameObject& flash = scene.CreateObject("Flash");
    // Level with the camera, so the white is centred on the view.
    flash.transform().localPosition = {0, -1.2f, 0};
    flash.transform().localScale = {4, 4, 1};
    auto& flashView = flash.AddComponent<engine::SpriteRenderer>(assets.GetSprite("puzzle/flash"));
    flashView.color = Color::White().WithAlpha(0.0f);
    flashView.sortingOrder = 50;
    game.flash = &flashView;

    auto& ui = scene.CreateObject("PuzzleUIManager").AddComponent<PuzzleUIManager>();
    ui.puzzleGameManager = &game;
    for (int k = 0; k < PuzzleUIManager::PICTURES; ++k) ui.Puzzle.push_back(&BuildPicture(scene, game, k));

    GameObject& inGame =
        engine::ui::CreateRect(canvas, "panelInGameUI", Anchors::Stretch(), {0, 0}).gameObject();
    ui.panelInGameUI = &inGame;
    minigame::IconButton(inGame, "buttonBackFromGame", "ui/hud/back", Anchors::BottomLeft(), {40, 40},
                         [&ui] { ui.OnButton_BackFromGame(); });
    // The choice of picture comes first; picking one switches this panel on.
    inGame.SetActive(false);
    auto& coinStart =
        engine::ui::CreateRect(canvas, "coinStartPosition", Anchors::Center(), {10, 10}, {0, 200});
    game.coinStartPosition = &coinStart.transform();
    BuildPickPanel(canvas, ui);
    Wallet::CreateCounter(canvas, Anchors::TopLeft(), {24, -24});
}

}  // namespace game
