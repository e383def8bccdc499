#pragma once
// The levels map's strip: centred at once on the current level's marker when it starts, the mini player
// (baby or grown-up) on that marker, the locks of the reached levels hidden, and a background scroll view
// that follows at half the strip's scroll for depth.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollRectEnsureVisible : public engine::Component {
  public:
    static constexpr engine::Vector2 MINI_PLAYER_SPOT{0, 30};  // on the marker, in the marker's space
    static constexpr float PARALLAX_SHARE = 0.5f;

    std::vector<engine::GameObject*> levels;  // index = level; a marker's second child is its lock
    engine::Image* miniPlayer = nullptr;
    engine::SpritePtr spriteBabyMiniPlayer, spriteAdultMiniPlayer;
    engine::RectTransform* MaskTransform = nullptr;  // the visible window
    engine::ScrollRect* _sr = nullptr;               // taken from the own object when created
    engine::RectTransform* _content = nullptr;
    engine::ScrollRect* paralax = nullptr;  // the background
    bool canUpdateScroll = true;
    float AnimTime = 0.01f;
    float tolerance = 0.01f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Centres the strip on a marker at once.
    void CenterOn(const engine::RectTransform& marker);
    // The normalised position that shows the marker at p (measured from the content's top-left corner, y
    // up, already moved by a quarter of the marker's size) for a window of mask size and content of size c.
    static engine::Vector2 CenteredPosition(engine::Vector2 mask, engine::Vector2 c, engine::Vector2 p);
};

}  // namespace game
