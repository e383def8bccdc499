#pragma once
// Colours a percentage text by its value: red when empty, through yellow at half, to green when full.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class TextColor : public engine::Component {
  public:
    void Update() override;

    // The colour for a share from 0 to 1 (clamped): the hue turns from red to green at full brightness.
    static engine::Color ColorFor(float share);
    // The text without its "%" signs read as a number and divided by 100; false when it is not a number.
    static bool ShareOf(std::string_view text, float& share);
};

}  // namespace game
