/*
 * Moves a pool of world elements past the player and uses them again. Each element is in either
 * inactive or activeElements: SpawnElement takes a random one from the pool, FixedUpdate moves it
 * left, and RemoveElement or Reset parks it and gives it back. StartGenerating begins the first
 * delay, after which StartGenerator spawns and restarts its own timer over and over. Pausing holds
 * both the timers and the movement.
 */
#include "game/minigames/runner/MiniGame1MovingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/runner/MiniGame1WorldElement.h"

namespace game {

void MiniGame1MovingLayer::Start() {
    speedMultiplier = 1.0f;
    paused = true;
    if (container) {
        inactive.reserve(static_cast<size_t>(container->childCount()));
        activeElements.reserve(static_cast<size_t>(container->childCount()));
        for (engine::Transform* child : container->children()) inactive.push_back(child);
    }
    // The pool has to be filled before this, or there would be nothing to spawn.
    if (generateInMiddle) SpawnElement(true);
}

void MiniGame1MovingLayer::StartGenerating() {
    paused = false;
    firstDelay_.Start();
}

void MiniGame1MovingLayer::StartGenerator() {
    SpawnElement(false);
    generator_.Start();
}

engine::Random& MiniGame1MovingLayer::Dice() {
    return random ? *random : engine().random();
}

engine::Transform* MiniGame1MovingLayer::TakeRandom() {
    if (inactive.empty()) {
        engine::Log::Once("runner-pool-" + gameObject().name, engine::LogLevel::Warning,
                          gameObject().name + ": the pool is empty, nothing spawns");
        return nullptr;
    }
    const int index = Dice().Range(0, static_cast<int>(inactive.size()));
    engine::Transform* element = inactive[static_cast<size_t>(index)];
    inactive.erase(inactive.begin() + index);
    return element;
}

void MiniGame1MovingLayer::Activate(engine::Transform& element) {
    element.gameObject().SetActive(true);
    activeElements.push_back(&element);
}

void MiniGame1MovingLayer::SpawnElement(bool inMiddle) {
    engine::Transform* element = TakeRandom();
    if (!element) return;
    // Only the middle spawn sets a position; the others enter from where Park left them, at
    // startAt.
    if (inMiddle) element->SetPosition({0.0f, element->position().y, 0.0f});
    Activate(*element);
}

void MiniGame1MovingLayer::Update() {
    const float delta = time().deltaTime;
    if (firstDelay_.Pass(delta, 1.0f / delayBeforeFirst, paused)) StartGenerator();
    // Spawning keeps pace with the world: with a spawningRate of 3, a multiplier of 2 gives one
    // element every 1.5 seconds.
    if (generator_.Pass(delta, speedMultiplier / spawningRate, paused)) StartGenerator();
}

void MiniGame1MovingLayer::FixedUpdate() {
    if (paused) return;
    // Speed 4 at multiplier 1.5 with a fixed step of 0.02 seconds moves each element 0.12 to the
    // left.
    const float step = -startingSpeed * speedMultiplier * time().fixedDeltaTime;
    removeLast = false;
    for (engine::Transform* element : activeElements) {
        element->Translate({step, 0.0f, 0.0f});
        if (element->position().x < resetAt) removeLast = true;
    }
    // Removal waits until the loop is over, because erasing inside it would break the iteration.
    // At most one element goes per step: the front one, which has been active longest.
    if (removeLast && !activeElements.empty()) RemoveElement(*activeElements.front());
}

void MiniGame1MovingLayer::Park(engine::Transform& element) const {
    if (childCheck) MiniGame1SwitchChildren(element.gameObject());
    element.gameObject().SetActive(false);
    element.SetPosition({startAt, element.position().y, 0.0f});
}

void MiniGame1MovingLayer::RemoveElement(engine::Transform& item) {
    const auto found = std::find(activeElements.begin(), activeElements.end(), &item);
    // An element that is not active is ignored; otherwise it could enter the pool twice and be
    // spawned while already in use.
    if (found == activeElements.end()) return;
    activeElements.erase(found);
    inactive.push_back(&item);
    Park(item);
}

void MiniGame1MovingLayer::StopRoutines() {
    firstDelay_.Stop();
    generator_.Stop();
}

void MiniGame1MovingLayer::Reset() {
    paused = true;
    StopRoutines();
    // RemoveElement is not used here because it erases from the list being walked; the list is
    // cleared afterwards in one go.
    for (engine::Transform* element : activeElements) {
        Park(*element);
        inactive.push_back(element);
    }
    activeElements.clear();
    if (generateInMiddle) SpawnElement(true);
}

}  // namespace game
