#pragma once
// The kitchen's room controller: its own buttons (the food shop, the potion cabinet, the furniture) and
// the approach zone in front of the grown-up.

#include "engine/scene/GameObject.h"
#include "game/rooms/RoomController.h"

namespace game {

class KitchenRoom : public RoomController<KitchenRoom> {
  public:
    engine::GameObject* colliderRange = nullptr;  // the trigger "Range" the grown-up leans in from
    engine::GameObject* panelButtons = nullptr;   // hidden by the HUD while its windows are open

    void Start() override;
    void OnButton_FurnitureButton();
    void OnButton_FoodShop();
    void OnButton_PotionShop();
};

}  // namespace game
