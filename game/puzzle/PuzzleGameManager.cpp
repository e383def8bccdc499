/*
 * Lays out one target box per puzzle piece, watches the number of pieces left and pays out the
 * win. GenerateColliders comes first for each level, because it sets the count, the energy and the
 * level number that Win relies on. Update polls the count and starts Win when it reads 0. Win
 * grants the rewards and unlocks before its first wait, so only the white flash depends on the
 * coroutine running on.
 */
#include "game/puzzle/PuzzleGameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/puzzle/PuzzleSound.h"
#include "game/puzzle/PuzzleUIManager.h"

namespace game {

using engine::Prefs;
using engine::Vector2;
using C = Constants;

namespace {
constexpr float RICH_ENERGY = 95.0f;  // at or above this the living room pays no coins or experience
}

// Even counts from 4 to 16 map to table entries 0 to 6: 12 pieces give (12 - 4) / 2 = 4, a box of
// 2.5 by 2.5, and 16 give entry 6, 4.5 by 4.5. Counts without a size of their own, such as 18, get
// 2.5 by 2.5.
Vector2 PuzzleGameManager::BoxSize(int n) {
    if (n <= 16 && n >= 4 && n % 2 == 0) {
        static constexpr float widths[] = {5.5f, 5.5f, 5.5f, 2.5f, 2.5f, 2.5f, 4.5f};
        static constexpr float heights[] = {7.5f, 7.5f, 7.5f, 2.5f, 2.5f, 2.5f, 4.5f};
        const size_t i = static_cast<size_t>((n - 4) / 2);
        return {widths[i], heights[i]};
    }
    if (n == 20) return {3.5f, 4.5f};
    if (n == 25) return {3.5f, 3.5f};
    if (n == 30) return {2.5f, 3.0f};
    return {2.5f, 2.5f};
}

// The energy is twice the piece count, so the reward is half the pieces, rounded down and kept
// within 1 to 10: 12 pieces give 24 energy and a reward of 6, and from 20 pieces on it stays at
// 10.
int PuzzleGameManager::RewardFor(float energy) {
    return std::clamp(static_cast<int>(std::floor(energy * 0.25f)), 1, 10);
}

void PuzzleGameManager::GenerateColliders(int rows, int collumns, int level) {
    currentPlayingLevel = level;
    const int n = rows * collumns;
    numberOfPiecesLeft = n;
    energyToGive = 2.0f * static_cast<float>(n);
    for (auto& old : boxes_)
        if (old) engine().Destroy(old.get());
    boxes_.clear();
    // The old entries point at colliders of the boxes just destroyed, so this list has to be reset
    // together with boxes_.
    positionColliders.assign(static_cast<size_t>(n), nullptr);
    const float W = srPuzzle ? srPuzzle->bounds().width : BOX_REFERENCE_WIDTH;
    const float H = srPuzzle ? srPuzzle->bounds().height : BOX_REFERENCE_HEIGHT;
    const float w = W / static_cast<float>(collumns), h = H / static_cast<float>(rows);
    // The box sizes are made for a board of the reference size; ours scales them with it.
    const Vector2 reference = BoxSize(n);
    const Vector2 size{reference.x * W / BOX_REFERENCE_WIDTH, reference.y * H / BOX_REFERENCE_HEIGHT};
    for (int i = 1; i <= rows; ++i)
        for (int j = 0; j < collumns; ++j) {
            const int index = (i - 1) * collumns + j;
            engine::GameObject& box =
                engine().Instantiate(piecePositioner, nullptr, "position" + std::to_string(index + 1));
            // Boxes run row by row from the top left, centred on the origin. With 3 rows and 4
            // columns the first centre is at x = -W/2 + W/8 = -3W/8 and y = H/2 - H/6 = H/3.
            box.transform().SetPosition({-W / 2 + w * (j + 0.5f), H / 2 - h * (i - 0.5f), 0});
            auto* collider = box.GetComponent<engine::BoxCollider2D>();
            if (collider) collider->size = size;
            positionColliders[static_cast<size_t>(index)] = collider;
            boxes_.emplace_back(&box);
            temp = &box;
        }
}

// Pieces are numbered from 1, like the box names, so piece 1 is entry 0. Null means a number
// outside the board or a box without a collider.
engine::Collider2D* PuzzleGameManager::PositionCollider(int pieceNumber) const {
    if (pieceNumber < 1 || pieceNumber > static_cast<int>(positionColliders.size())) return nullptr;
    return positionColliders[static_cast<size_t>(pieceNumber - 1)];
}

void PuzzleGameManager::Update() {
    if (numberOfPiecesLeft == 0) {
        numberOfPiecesLeft = IDLE;  // so the win starts only once
        StartCoroutine(Win());
    }
}

engine::Task PuzzleGameManager::Win() {
    if (PuzzleSound::instance) PuzzleSound::instance->PlaySound(PuzzleSound::instance->finishedPuzzle);
    // Tested before AddEnergy below, so the energy from this win cannot cost the player its coins
    // and experience.
    if (Prefs::GetFloat(C::LIVINGROOM_ENERGY, EnergyHandler::DEFAULT_ENERGY) < RICH_ENERGY) {
        const int value = RewardFor(energyToGive);
        if (Wallet::instance) Wallet::instance->IncreaseCoins(value, coinStartPosition);
        if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(value);
    }
    if (EnergyHandler::instance) EnergyHandler::instance->AddEnergy(C::LIVINGROOM_ENERGY, energyToGive);
    // Winning level 3 marks level 4 as unlocked and level 3 as solved. Both are written before
    // UnlockPuzzles runs, so the new state is already stored by then.
    Prefs::SetInt(C::PUZZLE_UNLOCKED + std::to_string(currentPlayingLevel + 1), 1);
    Prefs::SetInt(C::PUZZLE_SOLVED + std::to_string(currentPlayingLevel), 1);
    if (PuzzleUIManager::instance) PuzzleUIManager::instance->UnlockPuzzles();
    numberOfPiecesLeft = IDLE;
    co_await engine::WaitForSeconds(0.2);
    float alpha = 0.0f;
    // Repeated steps of 0.05 do not land exactly on 0 or 1, hence the clamp here and the exact end
    // values painted after each loop. Each fade takes about 20 steps of 0.01 s.
    auto paint = [this](float a) {
        if (flash) flash->color = engine::Color::White().WithAlpha(std::clamp(a, 0.0f, 1.0f));
    };
    while (alpha < 1.0f) {
        paint(alpha);
        alpha += 0.05f;
        co_await engine::WaitForSeconds(0.01);
    }
    paint(1.0f);
    while (alpha > 0.0f) {
        paint(alpha);
        alpha -= 0.05f;
        co_await engine::WaitForSeconds(0.01);
    }
    paint(0.0f);
}

}  // namespace game
