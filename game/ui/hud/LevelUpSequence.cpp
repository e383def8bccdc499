/*
 * Turns a change of experience points into motion. RefreshBar notes the level held before and
 * starts AnimateBar, which raises the fill step by step and, when a level was gained, starts
 * PlayLevelUp. That coroutine works behind a closing and opening cover: it swaps the bar for the
 * level strip, sends the mini player to the new marker, then shows the level-complete panel or
 * loads the growing-up room. The bar, scroll and walk coroutines are stopped by name before they
 * start again, so two copies never drive the same object.
 */
#include "game/ui/hud/LevelUpSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/CircleCover.h"
#include "game/frame/Constants.h"
#include "game/frame/Rooms.h"
#include "game/progression/XpLevel.h"
#include "game/progression/levels/ILevelRewards.h"
#include "game/ui/ScrollRectEnsureVisible.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/LevelCompletePanel.h"

namespace game {

using engine::Prefs;
using engine::Vector2;
using C = Constants;

namespace {

// Sequence timings, in seconds.
constexpr float COVER_SECONDS = 1.5f;
constexpr float REVEAL_SECONDS = 1.0f;
constexpr double COVER_WAIT = 1.0;
constexpr double STRIP_WAIT = 1.5;
constexpr double WALK_WAIT = 3.0;

// Clears a flag when the routine that set it ends or is stopped.
struct BusyFlag {
    bool& flag;
    explicit BusyFlag(bool& f) : flag(f) { flag = true; }
    ~BusyFlag() { flag = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
};

// Shows an object while the routine that made it runs; a handle, since the scene may go first.
struct ShownWhileAlive {
    // The handle is tested again in the destructor, because the object may have been destroyed
    // while the routine was waiting.
    engine::Handle<engine::GameObject> object;
    explicit ShownWhileAlive(engine::GameObject* o) : object(o) {
        if (object) object->SetActive(true);
    }
    ~ShownWhileAlive() {
        if (object) object->SetActive(false);
    }
    ShownWhileAlive(const ShownWhileAlive&) = delete;
    ShownWhileAlive& operator=(const ShownWhileAlive&) = delete;
};

// Moves an interface object under another parent, keeping its place on screen.
void Reparent(engine::GameObject& object, engine::Transform& parent) {
    object.transform().SetParent(&parent, true);
}

}  // namespace

engine::GameObject* LevelUpSequence::Marker(int level) const {
    // A level outside the strip gives null, and callers then leave out the marker's part of their
    // work.
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<size_t>(level)];
}

// The bar is found as the parent of its fill image, so hiding it hides the frame together with the
// fill.
engine::GameObject* LevelUpSequence::Bar() const {
    if (!hud || !hud->imageXpBarFill || !hud->imageXpBarFill->transform().parent()) return nullptr;
    return &hud->imageXpBarFill->transform().parent()->gameObject();
}

void LevelUpSequence::ShowBarValue(int steps) {
    // The step count is stored even without a fill image, since RaiseBar loops on it and would
    // otherwise never end. As a fill, 25 steps become 25 / 100 = 0.25.
    barSteps_ = steps;
    if (hud && hud->imageXpBarFill)
        hud->imageXpBarFill->fillAmount = static_cast<float>(steps) / static_cast<float>(BAR_STEPS);
}

void LevelUpSequence::OnHudStart() {
    const int points = XpLevel::Points();
    const int level = XpLevel::LevelOf(points);
    ShowBarValue(points % XpLevel::POINTS_PER_LEVEL);
    if (hud && hud->textXpLevel) hud->textXpLevel->SetText(std::to_string(level));
    DressMiniPlayer();
    PlaceMiniPlayer(level);
    if (engine::GameObject* marker = Marker(level))
        if (auto* rect = marker->GetComponent<engine::RectTransform>()) CenterOn(*rect);
}

void LevelUpSequence::DressMiniPlayer() {
    if (miniPlayer) miniPlayer->sprite = XpLevel::IsGrownUp() ? spriteMiniPlayerAdult : spriteMiniPlayerBaby;
}

void LevelUpSequence::PlaceMiniPlayer(int level) {
    engine::GameObject* marker = Marker(level);
    if (!miniPlayer || !marker || !_content) return;
    engine::GameObject& player = miniPlayer->gameObject();
    // The player visits the marker only so that its spot can be set in the marker's space; moving
    // it back under the content keeps that place on screen.
    Reparent(player, marker->transform());
    player.transform().localPosition = {MINI_PLAYER_SPOT.x, MINI_PLAYER_SPOT.y, 0};
    Reparent(player, _content->transform());
}

void LevelUpSequence::UnlockLevels() {
    const int current = XpLevel::LevelOf(XpLevel::Points());
    auto& assets = engine::AssetRegistry::Get();
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        engine::GameObject* marker = Marker(level);
        if (!marker) continue;
        // With current level 3, markers 0 to 2 are drawn as done, 3 as the open one and 4 upwards
        // as locked; only those from 4 on show their lock.
        if (engine::Transform* lock = marker->transform().GetChild(1))
            lock->gameObject().SetActive(level > current);
        if (auto* image = marker->GetComponent<engine::Image>())
            image->sprite = assets.GetSprite(level < current    ? "ui/levels/level_marker_done"
                                             : level == current ? "ui/levels/level_marker"
                                                                : "ui/levels/level_marker_locked");
    }
}

Vector2 LevelUpSequence::CenteredPosition(Vector2 mask, Vector2 c, Vector2 p) {
    return ScrollRectEnsureVisible::CenteredPosition(mask, c, p);
}

void LevelUpSequence::CenterOn(const engine::RectTransform& marker) {
    if (!_sr || !_content || !MaskTransform) return;
    const engine::Vector3 inContent =
        _content->transform().InverseTransformPoint(marker.transform().position());
    // The target is moved off the marker's position by a quarter of its size: a marker of 200 by
    // 200 shifts it by 50 on both axes.
    const Vector2 p = inContent.XY() + marker.size() * 0.25f;
    StopCoroutine("Scroll");  // a newer target replaces the old one
    StartCoroutine(ScrollTowards(CenteredPosition(MaskTransform->size(), _content->size(), p)), "Scroll");
}

engine::Task LevelUpSequence::ScrollTowards(Vector2 target) {
    // Clearing canUpdateScroll ends the scroll for good; setting it again does not resume it, only
    // a new CenterOn does.
    while (canUpdateScroll && _sr) {
        const float before = _sr->normalizedPosition().y;
        const float y = before + (target.y - before) * SCROLL_Y_SHARE;
        // The horizontal place is set at once and only the vertical one eases. From 0 towards 1 it
        // goes to 0.05, then 0.0975, until the rest is within tolerance.
        _sr->SetNormalizedPosition({target.x, y});
        if (std::fabs(y - target.y) <= tolerance) co_return;
        // A strip that cannot scroll vertically never gets there: its place is already set.
        if (_sr->normalizedPosition().y == before) co_return;
        co_await engine::WaitForSecondsRealtime(AnimTime);
    }
}

void LevelUpSequence::RefreshBar() {
    if (!hud || !hud->imageXpBarFill) return;
    // Without an XpLevel instance the level before equals the current one, so no new level-up is
    // seen. If an unfinished animation began at level 4 and this refresh finds 5, the minimum
    // keeps 4 and the gain is still celebrated.
    const int before = XpLevel::instance ? XpLevel::instance->xpLevel : XpLevel::LevelOf(XpLevel::Points());
    // A refresh during the animation restarts it; a level crossed by an earlier increase still counts.
    fromLevel_ = fromLevel_ < 0 ? before : std::min(fromLevel_, before);
    StopCoroutine("XpBar");
    StartCoroutine(AnimateBar(fromLevel_), "XpBar");
}

engine::Task LevelUpSequence::RaiseBar(int toSteps) {
    while (barSteps_ < toSteps) {
        ShowBarValue(barSteps_ + 1);
        co_await engine::WaitForSeconds(BAR_STEP_SECONDS);  // so a full bar is seen before it empties
    }
}

engine::Task LevelUpSequence::AnimateBar(int fromLevel) {
    BusyFlag busy(barRunning_);
    const int points = XpLevel::Points();
    const int level = XpLevel::LevelOf(points);
    const int target = points % XpLevel::POINTS_PER_LEVEL;
    // From 30 steps to a target of 45 the bar simply rises. With a level gained, 90 steps and a
    // target of 10, it rises to 100, drops to 0 and rises to 10. With neither a higher target nor
    // a new level it stays put.
    if (barSteps_ < target) {
        co_await RaiseBar(target);
    } else if (level > fromLevel) {  // fill up, start the new level from empty
        co_await RaiseBar(BAR_STEPS);
        ShowBarValue(0);
        co_await RaiseBar(target);
    }
    if (hud && hud->textXpLevel) hud->textXpLevel->SetText(std::to_string(level));
    // Reset only once the animation has run to its end; a stopped one leaves the value for the
    // refresh that replaces it. The check below uses the parameter, which is unaffected.
    fromLevel_ = -1;
    if (level > fromLevel && !sequenceRunning_) StartCoroutine(PlayLevelUp(level), "LevelUp");
}

void LevelUpSequence::Cover(bool close, float seconds) {
    if (!hud || !hud->imageXpFade) return;
    engine::Transform& cover = hud->imageXpFade->transform();
    // PlayLevelUp reverses the cover after 1 second although closing is given 1.5, so the old
    // tween is still running and would pull against the new one.
    engine::Tween::KillTweensOf(cover);
    engine::Tween::Scale(cover, close ? CircleCover::CLOSED : CircleCover::OPEN, seconds);
}

engine::Task LevelUpSequence::PlayLevelUp(int newLevel) {
    // Both guards live in the coroutine's frame, across every wait, so the running flag and the
    // touch blocker hold for the whole sequence and are released on any way out.
    BusyFlag busy(sequenceRunning_);
    ShownWhileAlive blocking(touchBlocker);
    if (miniPlayer) {
        DressMiniPlayer();
        miniPlayer->gameObject().SetActive(true);
    }
    if (Character::instance) Character::instance->StopCharacterSound();
    if (CharacterBaby::instance) CharacterBaby::instance->StopCharacterSound();
    Cover(true, COVER_SECONDS);
    co_await engine::WaitForSeconds(COVER_WAIT);

    // The swap from bar to strip happens while the cover is drawn over the screen, before it opens
    // again.
    if (hud->xpLevelPanel) hud->xpLevelPanel->SetActive(true);
    if (engine::GameObject* bar = Bar()) bar->SetActive(false);
    Cover(false, COVER_SECONDS);
    co_await engine::WaitForSeconds(STRIP_WAIT);

    if (engine::GameObject* marker = Marker(newLevel); marker && miniPlayer) {
        // Changing the parent does not move the player on screen, but its local position now
        // measures the way to the new marker, which WalkMiniPlayer reduces.
        Reparent(miniPlayer->gameObject(), marker->transform());
        StopCoroutine("MiniPlayerWalk");
        StartCoroutine(WalkMiniPlayer(), "MiniPlayerWalk");
        if (auto* rect = marker->GetComponent<engine::RectTransform>()) CenterOn(*rect);
    }
    // This is a fixed pause; the sequence does not wait for the walk itself to finish.
    co_await engine::WaitForSeconds(WALK_WAIT);

    Cover(true, COVER_SECONDS);
    co_await engine::WaitForSeconds(COVER_WAIT);

    // Growing up: the room is left at the end of this frame; the panel below is never seen.
    if (newLevel == C::GROWNUP_LEVEL_THRESHOLD / XpLevel::POINTS_PER_LEVEL) {
        // The name is saved before the load is requested, while this room is still the active
        // scene.
        Prefs::SetString(C::LAST_LOAD_SCENE, engine().scenes().activeSceneName());
        engine().scenes().LoadScene(C::GROWING_UP_ROOM);
    }
    ShowLevelComplete(newLevel);

    if (hud->xpLevelPanel) hud->xpLevelPanel->SetActive(false);
    const Room* room = Rooms::Find(engine().scenes().activeSceneName());
    // The bar hidden earlier comes back unless the room is listed as having none; a scene that is
    // not in the list gets it back too.
    if (engine::GameObject* bar = Bar(); bar && (!room || room->xpBar)) bar->SetActive(true);
    Cover(false, REVEAL_SECONDS);
}

void LevelUpSequence::ShowLevelComplete(int newLevel) {
    if (hud->levelCompletedPanel) hud->levelCompletedPanel->SetActive(true);
    // Reaching level 5 means that level 4 was completed, so the panel shows 4.
    if (textLevelCompletedLevel) textLevelCompletedLevel->SetText(std::to_string(newLevel - 1));
    slots.HideAll();
    if (textYouHaveUnlocked) textYouHaveUnlocked->gameObject().SetActive(false);
    // The number of filled slots decides the rest: above 0 the heading shows, at 0 the picture
    // takes its place.
    const int filled = slots.Fill(newLevel, ILevelRewards::Of(engine()));
    if (textYouHaveUnlocked) textYouHaveUnlocked->gameObject().SetActive(filled > 0);
    if (noRewardPicture) {
        noRewardPicture->SetActive(filled == 0);
        if (auto* image = noRewardPicture->GetComponent<engine::Image>(); image && miniPlayer)
            image->sprite = miniPlayer->sprite;
    }
    // Setting this after the panel was activated is early enough, because the open animation waits
    // FIRST_SLOT_DELAY before its first sound.
    if (levelCompletePanel) levelCompletePanel->maxTimesSoundSouldPlay = filled;
}

engine::Task LevelUpSequence::WalkMiniPlayer() {
    if (Prefs::GetInt(C::SOUND) == 1 && hud && hud->audioSource && AudioManager::instance)
        hud->audioSource->PlayOneShot(AudioManager::instance->clips.levelUpTransition);
    if (!miniPlayer) co_return;
    engine::Transform& player = miniPlayer->transform();
    // With the default tolerance of 0.01 the walk ends within 1 unit of the spot on both axes.
    // Moving by a share of what is left never lands exactly on it, so an exact comparison would
    // not do.
    const float close = tolerance * 100.0f;
    while (std::fabs(player.localPosition.x - MINI_PLAYER_SPOT.x) > close ||
           std::fabs(player.localPosition.y - MINI_PLAYER_SPOT.y) > close) {
        // A gap of 200 shrinks to 195, then to 190.125. The share is taken per frame, so the
        // walking speed follows the frame rate.
        player.localPosition.x += (MINI_PLAYER_SPOT.x - player.localPosition.x) * WALK_X_SHARE;
        player.localPosition.y += (MINI_PLAYER_SPOT.y - player.localPosition.y) * WALK_Y_SHARE;
        co_await engine::WaitForEndOfFrame();
    }
    // Back under the content, as PlaceMiniPlayer leaves it, the player no longer depends on the
    // marker it reached.
    if (_content) Reparent(miniPlayer->gameObject(), _content->transform());
}

}  // namespace game
