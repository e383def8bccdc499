#pragma once
// The bathroom's room controller: the shower corner (in and out behind the circle wipe), the doors to
// the toilet and the tooth-brushing mirror, and the baby's duck. Its flags hold the touch gate, so the
// pets and the HUD stay out of the way while the pet is being washed.

#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/Messages.h"

namespace game {

class Paste;
class TransitionCircle;

class BathRoom : public engine::Component {
  public:
    static BathRoom* instance;

    // The refusals, as the player reads them.
    static constexpr Message CANT_SHOWER{"bathroom.cantShower"};
    static constexpr Message CANT_TOILET{"bathroom.cantToilet"};
    static constexpr Message NOT_FOR_BABIES{"bathroom.notForBabies"};
    static constexpr Message CANT_BRUSH{"bathroom.cantBrush"};
    // The shower still opens at exactly this energy; the toilet and the mirror do not.
    static constexpr float FULL_ENOUGH = 95.0f;
    static constexpr float DOOR_DELAY = 0.35f;
    static constexpr float GROWN_UP_SHOWER_SCALE = 0.85f;
    static constexpr int DUCK_MIN_SECONDS = 20;  // the baby reaches for its duck every 20 to 29 s
    static constexpr int DUCK_END_SECONDS = 30;  // (upper bound excluded)
    // The tub's front rim covers the pet's legs in the shower: over every part of the pet.
    static constexpr int FRONT_LAYER_ORDER = 300;
    static constexpr int SPLASH_DROPS = 20;

    std::vector<engine::GameObject*> bathroomFurniture;
    engine::GameObject* bathtubObject = nullptr;
    engine::SpriteRenderer* shower = nullptr;
    engine::GameObject* showerParent = nullptr;
    std::vector<Paste*> mySoap;
    TransitionCircle* bathroomTransitionCircle = nullptr;
    engine::GameObject* sponge = nullptr;
    engine::GameObject* btnCloseShower = nullptr;
    engine::ParticleSystem* bubbleParticlesVFX = nullptr;
    engine::ParticleSystem* splashParticlesVFX = nullptr;
    engine::ParticleSystem* splashParticlesVFX2 = nullptr;
    engine::GameObject* wallParent = nullptr;
    engine::SpriteRenderer* imageCorner = nullptr;
    // Where the tub stands in the room and in the shower corner (world units, local to its parent).
    engine::Vector3 bathtubRoomPosition;
    engine::Vector3 bathtubShowerPosition;
    // Where the baby sits in the tub.
    engine::Vector3 babyShowerPosition;

    bool isInToilet = false;
    bool isInShower = false;
    bool isBrushing = false;
    engine::Vector3 adultPosition;
    engine::Vector3 babyPosition;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnButton_Shower();
    void OnButton_CloseShower();
    void OnButton_Toilet();
    void OnButton_Brushing();
    void OnButton_FurnitureButton();
    // The baby's bath clip splashes: 20 drops from each splash system.
    void splashWaterVFX();

  private:
    bool PanelOpen() const;
    bool Asleep() const;
    void ArrangeShowerCorner();
    void RestoreRoom();
    void Wipe();
    engine::Task GrownUpShowerEntry();
    engine::Task BabyShowerEntry();
    engine::Task GrownUpShowerExit();
    engine::Task BabyShowerExit();
    engine::Task DuckRoutine();
    engine::Task LeaveFor(std::string scene, bool throughHud, float delay);
    std::vector<int> gateHolds_;
};

}  // namespace game
