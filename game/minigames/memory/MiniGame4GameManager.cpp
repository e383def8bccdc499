/*
 * Runs one round of the pairs game. InitializeGameScene clears the old board, deals squares and
 * pictures, then starts FlyIn and HideAndCount side by side. Squares report presses to
 * SquareTouched, which remembers the first, compares the second and leaves the outcome to Judge a
 * second later. isAnimationSart is the gate between them: it is up during the preview and while a
 * pair is judged, and presses are dropped until it falls. The last pair only sets won_; the next
 * Update stores the score, clears the board and tells the UI manager.
 */
#include "game/minigames/memory/MiniGame4GameManager.h"

#include <algorithm>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/minigames/memory/MiniGame4SoundManager.h"
#include "game/minigames/memory/MiniGame4UIManager.h"

namespace game {

using engine::Prefs;
using engine::Vector3;

MiniGame4GameManager* MiniGame4GameManager::instance = nullptr;
MiniGame4GameManager::GAMEMODE MiniGame4GameManager::GameMode = MiniGame4GameManager::GAMEMODE::EASY;

void MiniGame4GameManager::Awake() {
    BindInstance(instance);
}

// Each band includes its lower end and excludes its upper one: a 1920 by 1080 screen has ratio
// 1.78 and gets 9.5, a 4:3 screen gets 12.5. Below 1.2 and from 3.0 up the result is 0, which
// Start takes as no change.
float MiniGame4GameManager::CameraSizeFor(float r) {
    if (r >= 1.85f && r < 3.0f) return 8.6f;
    if (r >= 1.65f && r < 1.85f) return 9.5f;
    if (r >= 1.45f && r < 1.65f) return 10.5f;
    if (r >= 1.2f && r < 1.45f) return 12.5f;
    return 0.0f;
}

void MiniGame4GameManager::Start() {
    // The phone's long side over its short side, whichever way it is held at this moment.
    const auto& screen = engine().screen();
    // At least 1, so a screen size of zero cannot lead to a division by zero.
    const float shortSide = static_cast<float>(std::max(1, std::min(screen.width, screen.height)));
    aspectRatio = static_cast<float>(std::max(screen.width, screen.height)) / shortSide;
    if (const float size = CameraSizeFor(aspectRatio); size > 0 && mainCamera)
        mainCamera->orthographicSize = size;
}

const char* MiniGame4GameManager::ModeName(GAMEMODE mode) {
    switch (mode) {
        case GAMEMODE::MEDIUM:
            return "MEDIUM";
        case GAMEMODE::HARD:
            return "HARD";
        default:
            return "EASY";
    }
}

std::string MiniGame4GameManager::HighScoreKey(GAMEMODE mode) {
    return std::string(HIGH_SCORE) + ModeName(mode);
}

int MiniGame4GameManager::getScoreCofactor(int t) {
    struct Band {
        int upTo;
        int points;
    };
    // Kept in rising order of upTo, because the first band that fits wins: 30 seconds gives 100,
    // 31 gives 90, 330 gives 10.
    static constexpr Band bands[] = {{30, 100}, {60, 90},  {120, 80}, {150, 70}, {180, 60},
                                     {210, 50}, {240, 40}, {270, 30}, {300, 20}, {330, 10}};
    for (const Band& band : bands)
        if (t <= band.upTo) return band.points;
    return 100;  // a very long game is worth full points again
}

void MiniGame4GameManager::InitializeGameScene() {
    // Comes first, or the previous round's clock and a pending Judge would go on working on the
    // new board.
    StopAllCoroutines();
    removeSquareRef();
    if (SquareLayer)
        for (engine::Transform* child : SquareLayer->transform().children())
            engine().Destroy(&child->gameObject());
    squaresList.clear();
    timer = 0;
    score = 0;
    won_ = false;
    isAnimationSart = true;
    const std::string key = HighScoreKey(GameMode);
    highScore = Prefs::GetInt(key, 0);
    if (highScore == 0) Prefs::SetInt(key, 0);  // the key exists from the first game on
    if (timerText) timerText->SetText("0");
    if (scoreText) scoreText->SetText("0");
    if (highScoreText) highScoreText->SetText(std::to_string(highScore));
    Deal();
    GivePictures();
    for (MiniGame4SquareScript* square : squaresList) {
        square->ShowPicture();
        square->gameObject().SetActive(false);
    }
    StartCoroutine(FlyIn());
    // The preview is counted from the start of the fly-in, so it has to outlast it. On EASY the
    // last of 20 squares leaves at about 1.9 s and lands at 2.9, just before 3.0; on HARD the last
    // of 40 lands at about 4.9 of 6.0.
    const double preview = GameMode == GAMEMODE::EASY ? 3.0 : GameMode == GAMEMODE::MEDIUM ? 4.5 : 6.0;
    StartCoroutine(HideAndCount(preview), "HideAndCount");
}

void MiniGame4GameManager::Deal() {
    rows = ROWS;
    // EASY gives 4 columns, MEDIUM 6 and HARD 8; an even number of columns keeps the number of
    // squares even, as pairs need.
    columns = 2 * (static_cast<int>(GameMode) - 1) + 4;
    const float w = squareSize.x, h = squareSize.y;
    int id = 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            engine::GameObject& object =
                engine().Instantiate(SquarePrefb, SquareLayer ? &SquareLayer->transform() : nullptr,
                                     "square" + std::to_string(id));
            // Centres the grid on the layer with a tenth of a square between neighbours. Four
            // columns of 2.7 run from x -4.455 to 4.455 in steps of 2.97; the rows go from y 5.94
            // down to -5.94, which is centred only for five rows.
            object.transform().localPosition = {
                -1.1f * w * (static_cast<float>(columns) / 2.0f - 0.5f) + 1.1f * w * column,
                2.2f * h - 1.1f * h * row, 0.0f};
            auto* square = object.GetComponent<MiniGame4SquareScript>();
            if (!square) continue;
            square->SquareId = id++;
            squaresList.push_back(square);
        }
}

// Here open holds the squares that can still become a partner. A square leaves it on its turn, so
// it is never paired with itself, and one that already got its picture as a partner is skipped.
// EASY has ten pairs for seven pictures, so pictures repeat, but on an even number of squares:
// whichever equal ones are matched, none is left over.
void MiniGame4GameManager::GivePictures() {
    std::vector<MiniGame4SquareScript*> open = squaresList;
    for (MiniGame4SquareScript* square : squaresList) {
        if (open.empty()) break;
        std::erase(open, square);
        if (square->ImageId != MiniGame4SquareScript::IMAGEID::Default || open.empty()) continue;
        const auto picture =
            static_cast<MiniGame4SquareScript::IMAGEID>(engine().random().Range(1, PICTURES_USED + 1));
        square->ImageId = picture;
        const int partner = engine().random().Range(0, static_cast<int>(open.size()));
        open[static_cast<size_t>(partner)]->ImageId = picture;
        open.erase(open.begin() + partner);
    }
}

engine::Task MiniGame4GameManager::FlyIn() {
    for (int row = rows - 1; row >= 0; --row)
        for (int column = 0; column < columns; ++column) {
            // The list is filled row by row, so on a 4-column board the first to fly in, row 4 and
            // column 0, is index 16.
            const size_t index = static_cast<size_t>(row * columns + column);
            if (index >= squaresList.size()) continue;
            engine::Handle<engine::GameObject> object(&squaresList[index]->gameObject());
            const Vector3 place = object->transform().localPosition;
            // Raised before it is activated, so it does not flash up at its final place.
            object->transform().localPosition = {place.x, place.y + 5 * squareSize.y, place.z};
            object->SetActive(true);
            engine::Tween::LocalMove(object->transform(), place, FLY_IN_SECONDS);
            co_await engine::WaitForSeconds(FLY_IN_INTERVAL);
        }
}

engine::Task MiniGame4GameManager::HideAndCount(double previewSeconds) {
    co_await engine::WaitForSeconds(previewSeconds);
    for (MiniGame4SquareScript* square : squaresList) square->ShowFaceDown();
    isAnimationSart = false;
    // Has no exit of its own: StopAllCoroutines ends it on a win, a new deal or a return to the
    // main panel.
    while (true) {
        co_await engine::WaitForSeconds(1.0);
        ++timer;
        if (timerText) timerText->SetText(std::to_string(timer));
    }
}

void MiniGame4GameManager::SquareTouched(MiniGame4SquareScript& square) {
    if (isAnimationSart) return;
    square.ShowPicture();
    if (!FirstSquare) {
        FirstSquare = &square;
        return;
    }
    SecondSquare = &square;
    // The id test makes pressing the same square twice a miss, although its picture equals itself.
    const bool match =
        FirstSquare->SquareId != SecondSquare->SquareId && FirstSquare->ImageId == SecondSquare->ImageId;
    if (MiniGame4SoundManager::instance)
        MiniGame4SoundManager::instance->OnPlaySound(match ? MiniGame4SoundManager::instance->match
                                                           : MiniGame4SoundManager::instance->nomatch);
    isAnimationSart = true;
    StartCoroutine(Judge(match));
}

engine::Task MiniGame4GameManager::Judge(bool match) {
    co_await engine::WaitForSeconds(JUDGE_SECONDS);
    if (match) {
        score += getScoreCofactor(timer);
        if (scoreText) scoreText->SetText(std::to_string(score));
        for (MiniGame4SquareScript* square : {FirstSquare, SecondSquare}) {
            // Set before the fade, so isGameOver counts the pair at once and further presses on it
            // are ignored.
            square->isDisplayed = true;
            StartCoroutine(Fade(square));
        }
        removeSquareRef();
        // The win stops every routine of this component, this one included, so it waits for Update.
        if (isGameOver()) won_ = true;
    } else {
        FirstSquare->ShowFaceDown();
        SecondSquare->ShowFaceDown();
        removeSquareRef();
    }
    isAnimationSart = false;
}

engine::Task MiniGame4GameManager::Fade(MiniGame4SquareScript* square) {
    // The square can be destroyed during a wait, so the handle is tested again after each one.
    engine::Handle<MiniGame4SquareScript> alive(square);
    float alpha = 1.0f;
    while (alive && alpha > 0.0f) {
        // From 1.0 in steps of 0.08 this takes 13 rounds, about 0.4 s; the last one falls below
        // zero and is clamped.
        alpha -= FADE_ALPHA;
        if (alive->view) alive->view->color = alive->view->color.WithAlpha(std::max(alpha, 0.0f));
        co_await engine::WaitForSeconds(FADE_STEP);
    }
    if (!alive) co_return;
    // The blank sprite uses the same renderer, so without full alpha it would stay invisible.
    if (alive->view) alive->view->color = alive->view->color.WithAlpha(1.0f);
    alive->ShowSprite(spriteBlank);
}

bool MiniGame4GameManager::isGameOver() const {
    // all_of is true for an empty list, so a board that has not been dealt needs the first test.
    return !squaresList.empty() && std::all_of(squaresList.begin(), squaresList.end(),
                                               [](auto* square) { return square->isDisplayed; });
}

void MiniGame4GameManager::removeSquareRef() {
    FirstSquare = nullptr;
    SecondSquare = nullptr;
}

void MiniGame4GameManager::storeHighScore() {
    const std::string key = HighScoreKey(GameMode);
    if (score > Prefs::GetInt(key, 0)) Prefs::SetInt(key, score);
}

// The score field is left alone here, because OnGameWon reads it after the board is gone.
void MiniGame4GameManager::performGameOverActions() {
    storeHighScore();
    StopAllCoroutines();
    for (MiniGame4SquareScript* square : squaresList) engine().Destroy(&square->gameObject());
    squaresList.clear();
    removeSquareRef();
    if (MiniGame4UIManager::instance) MiniGame4UIManager::instance->OnGameWon();
}

void MiniGame4GameManager::Update() {
    if (!won_) return;
    won_ = false;
    performGameOverActions();
}

}  // namespace game
