/*
 * Runs the puzzle's screens: the marks on the choice panel, the picked picture and the ways back.
 * Start saves the home place of the pieces, hides the pictures, scrambles them and refreshes the
 * marks from Prefs. Picking a picture has the game manager lay out its target boxes, and going
 * back resets the pieces to their homes. The lists Puzzle, imagePuzzles and spriteColorPuzzle
 * share one index, the picture number from 0, which also ends the Prefs keys.
 */
#include "game/puzzle/PuzzleUIManager.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/frame/Constants.h"
#include "game/puzzle/PuzzlePiece.h"

namespace game {

using engine::Prefs;
using C = Constants;

PuzzleUIManager* PuzzleUIManager::instance = nullptr;

std::array<int, 2> PuzzleUIManager::GridFor(int k) {
    // Each pair is columns, then rows: {3, 2} makes six pieces.
    static constexpr std::array<std::array<int, 2>, PICTURES> grids = {
        {{2, 2}, {3, 2}, {4, 2}, {4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}}};
    if (k < 0 || k >= PICTURES) return {1, 1};
    return grids[static_cast<size_t>(k)];
}

namespace {
std::vector<PuzzlePiece*> PiecesOf(engine::GameObject* picture) {
    return picture ? picture->GetComponentsInChildren<PuzzlePiece>(true) : std::vector<PuzzlePiece*>{};
}
}  // namespace

void PuzzleUIManager::Awake() {
    BindInstance(instance);
}

void PuzzleUIManager::Start() {
    // The scene's loading overlay is added after the puzzle is built.
    if (!LoadingRaycaster) LoadingRaycaster = engine().FindObjectOfType<LoadingOverlay>(true);
    for (engine::GameObject* picture : Puzzle) {
        // Homes are saved before the scramble below; afterwards the solved layout would be lost.
        for (PuzzlePiece* piece : PiecesOf(picture)) piece->SetOriginalPosition();
        picture->SetActive(false);
    }
    ScramblePosition();
    UnlockPuzzles();
}

void PuzzleUIManager::UnlockPuzzles() {
    // The first picture is open from the start, whatever was stored.
    Prefs::SetInt(std::string(C::PUZZLE_UNLOCKED) + "0", 1);
    for (size_t p = 0; p < imagePuzzles.size(); ++p) {
        engine::Image* image = imagePuzzles[p];
        const bool unlocked = Prefs::GetInt(C::PUZZLE_UNLOCKED + std::to_string(p), 0) == 1;
        engine::Transform* holder = image->transform().parent();
        if (auto* button = holder ? holder->gameObject().GetComponent<engine::Button>() : nullptr)
            button->interactable = unlocked;
        if (image->transform().childCount() > 0)
            image->transform().GetChild(0)->gameObject().SetActive(!unlocked);
        const bool solved = Prefs::GetInt(C::PUZZLE_SOLVED + std::to_string(p), 0) == 1;
        if (image->transform().childCount() > 1)
            image->transform().GetChild(1)->gameObject().SetActive(solved);
        // The image is built grey and takes its coloured sprite once solved.
        if (solved && p < spriteColorPuzzle.size()) image->sprite = spriteColorPuzzle[p];
    }
}

void PuzzleUIManager::ScramblePosition() {
    for (engine::GameObject* picture : Puzzle) {
        const auto pieces = PiecesOf(picture);
        positions.clear();
        for (PuzzlePiece* piece : pieces) positions.push_back(piece->transform().position());
        for (PuzzlePiece* piece : pieces) {
            // Each place is drawn and then removed, so every place is used once; with four pieces,
            // the first draws an index from 0 to 3 and the last takes what is left.
            const int i = engine().random().Range(0, static_cast<int>(positions.size()));
            piece->transform().SetPosition(positions[static_cast<size_t>(i)]);
            positions.erase(positions.begin() + i);
        }
    }
}

void PuzzleUIManager::OnButton_PickImage(int k) {
    if (k < 0 || k >= static_cast<int>(Puzzle.size())) return;
    for (engine::GameObject* picture : Puzzle) picture->SetActive(false);
    Puzzle[static_cast<size_t>(k)]->SetActive(true);
    if (panelPickImage) panelPickImage->SetActive(false);
    if (panelInGameUI) panelInGameUI->SetActive(true);
    const auto [columns, rows] = GridFor(k);
    // GridFor gives columns first, GenerateColliders takes rows first: picture 4 is {5, 4} and is
    // passed as 4, 5.
    if (puzzleGameManager) puzzleGameManager->GenerateColliders(rows, columns, k);
    ScramblePosition();
}

void PuzzleUIManager::OnButton_BackFromGame() {
    for (engine::GameObject* picture : Puzzle) {
        for (PuzzlePiece* piece : PiecesOf(picture)) piece->ResetPosition();
        picture->SetActive(false);
    }
    if (panelInGameUI) panelInGameUI->SetActive(false);
    if (panelPickImage) panelPickImage->SetActive(true);
}

void PuzzleUIManager::OnButton_ClosePuzzle() {
    if (async) return;  // already on its way
    if (LoadingRaycaster) async = LoadingRaycaster->Load(C::LIVINGROOM);
}

}  // namespace game
