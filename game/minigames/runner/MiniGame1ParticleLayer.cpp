/*
 * Recycles explosion objects between an active and an inactive list. AddExplosion takes one from
 * the pool, places it and starts its timer; Update advances the timers and Finish returns expired
 * elements, while FixedUpdate moves the active ones left. activeElements and lifetimes_ are
 * parallel, so both must grow and shrink at the same index. Start leaves the layer paused, and
 * timers and drift wait for SetPauseState(false).
 */
#include "game/minigames/runner/MiniGame1ParticleLayer.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {
constexpr size_t RESERVE = 16;
}

void MiniGame1ParticleLayer::Start() {
    speedMultiplier = 1.0f;
    paused = true;
    activeElements.reserve(RESERVE);
    inactive.reserve(RESERVE);
    lifetimes_.reserve(RESERVE);
    if (container)
        for (engine::Transform* child : container->children()) inactive.push_back(child);
}

void MiniGame1ParticleLayer::AddExplosion(engine::Vector2 position) {
    auto free = std::find_if(inactive.begin(), inactive.end(),
                             [](engine::Transform* t) { return t->gameObject().name == ELEMENT; });
    if (free == inactive.end()) {
        if (!explosionPrefab) return;
        engine::GameObject& made = engine().Instantiate(explosionPrefab, &transform(), ELEMENT);
        made.SetActive(false);
        inactive.push_back(&made.transform());
        // push_back may reallocate the vector and invalidate free, so the iterator is taken again
        // from the end.
        free = inactive.end() - 1;
    }
    engine::Transform* element = *free;
    inactive.erase(free);
    element->SetPosition({position.x, position.y, 0.0f});
    element->gameObject().SetActive(true);
    activeElements.push_back(element);
    MiniGame1Progress life;
    life.Start();
    lifetimes_.push_back(life);
    if (auto* particles = element->gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
}

void MiniGame1ParticleLayer::Update() {
    const float delta = time().deltaTime;
    for (size_t i = 0; i < lifetimes_.size();) {
        // The default lifetime of 2 seconds gives a rate of 0.5 a second. Finish erases index i
        // and the next element slides into it, so i advances only when nothing was removed.
        if (lifetimes_[i].Pass(delta, 1.0f / LIFETIME, paused))
            Finish(i);
        else
            ++i;
    }
}

void MiniGame1ParticleLayer::Finish(size_t index) {
    engine::Transform* element = activeElements[index];
    if (auto* particles = element->gameObject().GetComponent<engine::ParticleSystem>()) particles->Stop(true);
    element->SetPosition({PARK_X, element->position().y, 0.0f});
    activeElements.erase(activeElements.begin() + static_cast<long>(index));
    lifetimes_.erase(lifetimes_.begin() + static_cast<long>(index));
    inactive.push_back(element);
    element->gameObject().SetActive(false);
}

void MiniGame1ParticleLayer::FixedUpdate() {
    if (paused) return;
    const float step = -startingSpeed * speedMultiplier * time().fixedDeltaTime;
    for (engine::Transform* element : activeElements) element->Translate({step, 0.0f, 0.0f});
}

void MiniGame1ParticleLayer::Reset() {
    paused = true;
    while (!activeElements.empty()) Finish(0);
}

}  // namespace game
