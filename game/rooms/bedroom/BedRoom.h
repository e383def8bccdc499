#pragma once
// The bedroom: a light switch that puts the pet to bed and wakes it. Asleep, the room is dark, sleep
// symbols float up, the pet snores in its bed and every 7 s the bedroom energy rises a little (and every
// other time the pet earns an experience point). The sleep survives scenes and restarts in the saved flag.

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/rooms/RoomController.h"

namespace game {

class CharacterController;

class BedRoom : public RoomController<BedRoom> {
  public:
    static constexpr float DARK_ALPHA = 0.5f;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float GROWN_UP_SNORE_DELAY = 0.3f;
    static constexpr double TICK_SECONDS = 7.0;
    static constexpr int TICK_ENERGY_MIN = 2;  // 2 or 3 bedroom energy a tick (upper bound excluded)
    static constexpr int TICK_ENERGY_END = 4;

    engine::SpriteRenderer* dark = nullptr;  // the darkness over the room
    engine::ParticleSystem* ZZZParticles = nullptr;
    engine::GameObject* buttonWardrobe = nullptr;  // shown only for the grown-up
    engine::AudioSource* audioSource = nullptr;    // the light switch's click
    bool isSleep = false;
    engine::Coroutine sleeping;  // the sleep routine while it runs

    // Where each pet's feet go in bed (and how big it is there), and the quilt drawn over the sleeper.
    engine::Transform* bedSpotGrownUp = nullptr;
    engine::Transform* bedSpotBaby = nullptr;
    engine::SpriteRenderer* bedFront = nullptr;
    static constexpr int QUILT_OVER_PET = 200;  // sorting order of the quilt while the pet is under it
    // The switch shows whether the light is on.
    engine::Image* switchImage = nullptr;
    engine::SpritePtr spriteLightOn;
    engine::SpritePtr spriteLightOff;

    void Start() override;

    void OnButton_Sleep();
    void OnButton_Wardrobe();
    void OnButton_FurnitureButton();

  private:
    // The pet of the saved stage (the other one is switched off).
    static CharacterController* ActivePet();
    void SetDark(float alpha, bool fade);
    void ShowSwitch();
    void FallAsleep(float snoreDelay);
    // The pet is under the quilt while asleep and stands in the room while awake.
    void PutToBed(bool asleep);
    engine::Task Sleeping();

    engine::Vector3 standSpot_{};
    bool standSpotKnown_ = false;
    int quiltOrder_ = 0;
    bool quiltOrderKnown_ = false;
};

}  // namespace game
