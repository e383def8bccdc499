#pragma once
// The levels map's rewards panel: what one level unlocks, and the way back to the room.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/levels/RewardSlots.h"

namespace game {

class LevelsRoom : public engine::Component {
  public:
    static constexpr int LAST_LEVEL_WITHOUT_REWARDS = 2;  // levels 0 to 2 and 60 have no panel

    engine::GameObject* panelLevelRewards = nullptr;
    engine::Transform* rewardsCard = nullptr;  // the card inside the panel, which pops in
    engine::Text* textLevel = nullptr;
    RewardSlots slots;
    engine::GameObject* imageFade = nullptr;     // covers rewards that are still locked
    engine::AudioSource* audioSource = nullptr;  // button clicks

    void Start() override;

    // Bound to each level marker of the map.
    void OnButton_OpenLevelRewards(int level);
    void OnButton_CloseRewardsPanel();
    // Back to the room the map was opened from ("PreviousLoaddidiScene"), else the living room.
    void OnButton_CloseLevelsRoom();

    // The scene the close button loads.
    std::string ReturnScene() const;

  private:
    void PlayClick();
};

}  // namespace game
