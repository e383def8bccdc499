#pragma once
// How much of a food item on the kitchen table is left to see: whole, bitten or almost gone.

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

enum class BiteStage { Whole, Bitten, AlmostGone };

// The picture after `bites` on this table item with `unitsLeft` units still owned: every three bites
// finish one food and a fresh one follows, and the last unit always looks nearly eaten once bitten.
BiteStage StageAfterBites(int bites, int unitsLeft);
// "Food/Apple" -> "Food/Bitten/Apple" or "Food/AlmostGone/Apple"; the whole food keeps its own path.
std::string StageSprite(const std::string& spriteFood, BiteStage stage);
// Shows the stage on the table item (its child 1 is the picture).
void ShowBiteStage(engine::GameObject& item, const std::string& spriteFood, BiteStage stage);

}  // namespace game
