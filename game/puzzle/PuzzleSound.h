#pragma once
// The three puzzle sounds (single instance), heard while the shared "Sound" setting is 1.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace game {

class PuzzleSound : public engine::Component {
  public:
    static PuzzleSound* instance;
    std::shared_ptr<engine::AudioClip> pickedUp, correctPlacement, finishedPuzzle;
    engine::AudioSource* audioSource = nullptr;

    void Awake() override;
    void Start() override;
    void PlaySound(const std::shared_ptr<engine::AudioClip>& sound) const;
};

}  // namespace game
