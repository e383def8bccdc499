#pragma once
// What a bite looks and sounds like at the mouth: a little burst of crumbs and a "yum" for the stage
// the food has reached.

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/rooms/kitchen/FoodBiteStage.h"

namespace game {

class FoodBiteEffects : public engine::Component {
  public:
    static constexpr int CRUMBS = 14;

    engine::ParticleSystem* crumbs = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void Awake() override;
    // One bite at the mouth: `shown` is the item's new picture, `finished` when no unit is left.
    void Bite(BiteStage shown, bool finished);
    // The clip of a bite: "kitchen/yum1" bitten, "kitchen/yum2" almost gone, "kitchen/yum3" a food done.
    static const char* YumClip(BiteStage shown, bool finished);
};

// The crumbs' particle system and the "yum" source on the object given (the mouth zone), drawn above
// the food at `sortingOrder`.
FoodBiteEffects& AddFoodBiteEffects(engine::GameObject& object, int sortingOrder);

}  // namespace game
