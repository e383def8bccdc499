#pragma once
// Experience points and levels (persistent, single instance): every 100 points make a level, at most
// 6000 points (level 60).

#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace game {

class XpLevel : public engine::Component {
  public:
    static XpLevel* instance;

    static constexpr int POINTS_PER_LEVEL = 100;
    static constexpr int MAX_LEVEL = 60;

    int xpValue = 0;  // the points after the last change
    int xpLevel = 0;  // the level before the last increase; the HUD compares it to spot a level-up

    void Start() override;

    // Raised after every change of the points; the room's HUD refreshes its bar.
    static inline engine::UIEvent<> onXpChanged;

    // The only way to earn points: adds them (at most 6000 in all), saves them and raises onXpChanged.
    void IncreaseXpValue(int increaseValue);
    // The level of the saved points.
    int GetXpLevel() const;
    // The progress in the level of the saved points, 0.00 to 0.99.
    float GetXpValue() const;

    // The saved points ("XpLevel", 0 when absent).
    static int Points();
    static int LevelOf(int points) { return points / POINTS_PER_LEVEL; }
    static float ProgressOf(int points) {
        return static_cast<float>(points % POINTS_PER_LEVEL) / static_cast<float>(POINTS_PER_LEVEL);
    }
    // The character is the grown-up from 300 points on.
    static bool IsGrownUp();
};

}  // namespace game
