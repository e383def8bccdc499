/*
 * Scrolls the levels map to the player's level and dresses its markers. Awake finds the scroll
 * view and its content, which Start needs for centring the strip and placing the mini player.
 * CenterOn turns a marker's place into content coordinates, and CenteredPosition turns those into
 * a scroll position. Update then drives the background from the strip's scroll.
 */
#include "game/ui/ScrollRectEnsureVisible.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "game/progression/XpLevel.h"

namespace game {

using engine::Vector2;

namespace {
float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
// Content exactly half as large as the window would make the divisor zero; the ratio is then 0.
float Ratio(float value, float over) {
    return over == 0.0f ? 0.0f : value / over;
}
}  // namespace

void ScrollRectEnsureVisible::Awake() {
    if (!_sr) _sr = gameObject().GetComponent<engine::ScrollRect>();
    if (!_content && _sr) _content = _sr->content.get();
}

Vector2 ScrollRectEnsureVisible::CenteredPosition(Vector2 mask, Vector2 c, Vector2 p) {
    const Vector2 half = mask * 0.5f;
    float nx = Clamp01(Ratio(p.x, c.x - half.x));
    float ny = 1.0f - Clamp01(Ratio(p.y, -(c.y - half.y)));
    nx = Clamp01(nx - (1.0f - nx) * Ratio(half.x, c.x));
    ny = Clamp01(ny + ny * Ratio(half.y, c.y));
    return {nx, ny};
}

void ScrollRectEnsureVisible::Start() {
    const int level = std::max(0, XpLevel::LevelOf(XpLevel::Points()));
    if (miniPlayer) miniPlayer->sprite = level > 2 ? spriteAdultMiniPlayer : spriteBabyMiniPlayer;
    // A level past the end of the list has no marker: the strip and the mini player stay put, but
    // the loop below still opens every lock.
    engine::GameObject* marker =
        level < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(level)] : nullptr;
    if (marker) {
        if (auto* rect = marker->GetComponent<engine::RectTransform>()) CenterOn(*rect);
        if (miniPlayer && _content) {
            engine::Transform& player = miniPlayer->transform();
            // Parented to the marker just long enough for the spot to be read in its space, then
            // handed to the content.
            player.SetParent(&marker->transform(), true);
            player.localPosition = {MINI_PLAYER_SPOT.x, MINI_PLAYER_SPOT.y, 0};
            player.SetParent(&_content->transform(), true);
        }
    }
    for (int i = 0; i <= level && i < static_cast<int>(levels.size()); ++i)
        if (levels[static_cast<size_t>(i)])
            if (engine::Transform* lock = levels[static_cast<size_t>(i)]->transform().GetChild(1))
                lock->gameObject().SetActive(false);
}

void ScrollRectEnsureVisible::CenterOn(const engine::RectTransform& marker) {
    if (!_sr || !_content || !MaskTransform) return;
    // Measured from the content's top-left corner, whatever its pivot.
    const engine::Rect area = _content->rect();
    const engine::Vector3 inContent =
        _content->transform().InverseTransformPoint(marker.transform().position());
    // With the content's top edge at y = 250, a marker at y = 100 lies at -150 before the quarter
    // of its size is added.
    const Vector2 p =
        Vector2{inContent.x - area.x, inContent.y - (area.y + area.height)} + marker.size() * 0.25f;
    _sr->SetNormalizedPosition(CenteredPosition(MaskTransform->size(), _content->size(), p));
}

void ScrollRectEnsureVisible::Update() {
    for (const engine::Touch& touch : input().touches()) {
        if (touch.phase == engine::TouchPhase::Began) canUpdateScroll = false;
        if (touch.phase == engine::TouchPhase::Ended) canUpdateScroll = true;
    }
    // A strip at 0.8 puts the background at 0.4.
    if (paralax && _sr) paralax->SetNormalizedPosition(_sr->normalizedPosition() * PARALLAX_SHARE);
}

}  // namespace game
