#pragma once
// The experience side of a room's HUD: the bar that fills point by point, the level strip with the mini
// player walking to the new level, the circular cover between them and the level-complete panel.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/levels/RewardSlots.h"

namespace game {

class UIButtonHandler;
class LevelCompletePanel;

class LevelUpSequence : public engine::Component {
  public:
    static constexpr int LEVEL_COUNT = 61;  // levels 0 to 60, one marker each
    static constexpr int BAR_STEPS = 100;   // the bar moves in hundredths
    static constexpr double BAR_STEP_SECONDS = 0.01;
    static constexpr engine::Vector2 MINI_PLAYER_SPOT{0, 60};  // on a marker, in the marker's space
    static constexpr float WALK_X_SHARE = 0.025f;              // of the distance left, per frame
    static constexpr float WALK_Y_SHARE = 0.05f;
    static constexpr float SCROLL_Y_SHARE = 0.05f;

    UIButtonHandler* hud = nullptr;  // the bar, the panels and the cover are its fields

    // The level strip: its scroll view, content, visible window and one marker per level (index =
    // level; a marker's second child is its lock).
    engine::ScrollRect* _sr = nullptr;
    engine::RectTransform* _content = nullptr;
    engine::RectTransform* MaskTransform = nullptr;
    std::vector<engine::GameObject*> levels;
    engine::Image* miniPlayer = nullptr;
    engine::SpritePtr spriteMiniPlayerBaby, spriteMiniPlayerAdult;

    // The level-complete panel.
    LevelCompletePanel* levelCompletePanel = nullptr;
    engine::Text* textLevelCompletedLevel = nullptr;
    engine::Text* textYouHaveUnlocked = nullptr;
    RewardSlots slots;                              // textUnlockedItem, imageUnlockedItem, wardrobe pictures
    engine::GameObject* noRewardPicture = nullptr;  // a cheering pet where a level lists no reward
    engine::GameObject* touchBlocker = nullptr;     // shown while the sequence plays

    float AnimTime = 0.01f;  // real seconds between two steps of the strip's scroll
    float tolerance = 0.01f;
    bool canUpdateScroll = true;

    // The HUD starts: bar and level text, the mini player on its level, the strip on it, the locks.
    void OnHudStart();
    // The points changed: animate the bar, then show the level and, after a level-up, the sequence.
    void RefreshBar();
    // Hides the lock of every marker up to the current level and shows the others'.
    void UnlockLevels();
    // Scrolls the strip towards a marker (animated).
    void CenterOn(const engine::RectTransform& marker);
    // The strip's normalised position that shows the marker at p (in the content's space, already
    // moved by a quarter of the marker's size), for a window of mask size and content of size c.
    static engine::Vector2 CenteredPosition(engine::Vector2 mask, engine::Vector2 c, engine::Vector2 p);

    bool barAnimating() const { return barRunning_; }
    bool sequenceRunning() const { return sequenceRunning_; }

  private:
    engine::Task AnimateBar(int fromLevel);
    engine::Task RaiseBar(int toSteps);
    engine::Task PlayLevelUp(int newLevel);
    engine::Task WalkMiniPlayer();
    engine::Task ScrollTowards(engine::Vector2 target);
    void ShowBarValue(int steps);
    void ShowLevelComplete(int newLevel);
    void Cover(bool close, float seconds);
    void PlaceMiniPlayer(int level);
    void DressMiniPlayer();
    engine::GameObject* Marker(int level) const;
    engine::GameObject* Bar() const;

    int barSteps_ = 0;
    int fromLevel_ = -1;  // the lowest level seen before the increases the running bar animation shows
    bool barRunning_ = false;
    bool sequenceRunning_ = false;
};

}  // namespace game
