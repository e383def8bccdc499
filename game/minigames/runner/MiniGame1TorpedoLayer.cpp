/*
 * SpawnElement takes indicators from a free pool, shows them at random heights and starts a timed
 * warning for each. Update runs those warnings, and each one that ends gives its indicator back
 * and launches a torpedo at the same height. A shown indicator is in activeIndicators and has one
 * entry in warnings_, so both lists must change together.
 */
#include "game/minigames/runner/MiniGame1TorpedoLayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/minigames/runner/MiniGame1WorldElement.h"

namespace game {

void MiniGame1TorpedoLayer::Start() {
    canSpawn = true;
    if (indicatorContainer) {
        for (engine::Transform* child : indicatorContainer->children())
            inactiveIndicators.push_back(&child->gameObject());
        activeIndicators.reserve(inactiveIndicators.size());
        warnings_.reserve(inactiveIndicators.size());
    }
    MiniGame1MovingLayer::Start();
}

void MiniGame1TorpedoLayer::SpawnElement(bool /*inMiddle*/) {
    if (!canSpawn) return;
    // The upper bound of an integer Range is excluded, hence the + 1: limits of 1 and 2 give one
    // or two torpedoes. The loop also stops early once the free indicators run out.
    const int count = Dice().Range(minTorpedoes, maxTorpedoes + 1);
    for (int i = 0; i < count && !inactiveIndicators.empty(); ++i) {
        engine::GameObject* indicator = inactiveIndicators.front();
        inactiveIndicators.erase(inactiveIndicators.begin());
        activeIndicators.push_back(indicator);
        const float y = Dice().Range(minPosY, maxPosY);
        indicator->transform().SetPosition({indicator->transform().position().x, y, 0.0f});
        indicator->SetActive(true);
        Warning warning{indicator, y, {}};
        warning.progress.Start();
        warnings_.push_back(warning);
    }
}

void MiniGame1TorpedoLayer::Update() {
    MiniGame1MovingLayer::Update();
    const float delta = time().deltaTime;
    for (size_t i = 0; i < warnings_.size();) {
        Warning& warning = warnings_[i];
        if (!warning.progress.Pass(delta, 1.0f / indicatorTime, paused)) {
            // The index moves on only when the entry stays, since erasing shifts the next warning
            // into this slot.
            ++i;
            continue;
        }
        // Indicator and height are copied out first, because the erase below leaves the warning
        // reference unusable.
        engine::GameObject* indicator = warning.indicator;
        const float y = warning.y;
        warnings_.erase(warnings_.begin() + static_cast<long>(i));
        indicator->SetActive(false);
        inactiveIndicators.push_back(indicator);
        activeIndicators.erase(std::find(activeIndicators.begin(), activeIndicators.end(), indicator));
        SpawnTorpedo(y);
    }
}

void MiniGame1TorpedoLayer::SpawnTorpedo(float yPos) {
    // With every torpedo already in use, the warning ends without a launch.
    if (inactive.empty()) return;
    engine::Transform* torpedo = inactive.front();
    inactive.erase(inactive.begin());
    torpedo->SetPosition({startAt, yPos, 0.0f});
    MiniGame1SwitchElement(torpedo->gameObject(), true);
    if (engine::Transform* fire = torpedo->Find("TorpedoFire")) fire->gameObject().SetActive(true);
    Activate(*torpedo);
}

void MiniGame1TorpedoLayer::Reset() {
    StopRoutines();
    // Warnings go before their indicators return to the pool; one left behind would later return
    // its indicator a second time.
    warnings_.clear();
    while (!activeIndicators.empty()) {
        activeIndicators.front()->SetActive(false);
        inactiveIndicators.push_back(activeIndicators.front());
        activeIndicators.erase(activeIndicators.begin());
    }
    MiniGame1MovingLayer::Reset();
}

}  // namespace game
