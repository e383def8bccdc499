#pragma once
// The room strip along the bottom of the HUD: a round button per room of the strip with its energy gauge
// (and a lock on the rooms for sale), the gauges' refresh and animation, and the way into another room.
// Its scroll position is carried from room to room while the game runs.

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

class RoomStrip : public engine::Component {
  public:
    static constexpr double GAUGE_STEP_SECONDS = 0.015;
    // Not saved: where the strip was scrolled to when the last room was left.
    static inline float scrollPosition = 0.0f;

    UIButtonHandler* hud = nullptr;

    // Builds the strip into the HUD's button panel and sets the HUD's room button fields.
    static RoomStrip& Build(engine::GameObject& buttons, UIButtonHandler& hud);

    void Start() override;
    void Update() override;

    void RefreshGauges();
    void AddEnergy(const std::string& energyName, engine::GameObject* energyButton, float amountOfEnergy);
    void LoadLevel(const std::string& scene);
    std::string EnergyKeyOf(const engine::GameObject* button) const;
    // The strip button of an energy, null for an energy without one.
    engine::GameObject* ButtonOf(const std::string& energyName) const;
    static void ShowGauge(engine::GameObject& button, float value, bool roundUp);

  private:
    void RememberScroll();
    engine::Task UpdateButtonEnergy(float startValue, float endValue,
                                    engine::Handle<engine::GameObject> button);
};

}  // namespace game
