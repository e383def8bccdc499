#include "game/rooms/kitchen/KitchenRoom.h"

#include "engine/scene/Engine.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

void KitchenRoom::Start() {
    RoomController<KitchenRoom>::Start();
    // Only the grown-up leans towards food on its way.
    if (colliderRange) colliderRange->SetActive(IsGrownUp());
    // The HUD may start after the room: it is found, not waited for, so the furniture window hides the panel.
    UIButtonHandler* hud =
        UIButtonHandler::instance ? UIButtonHandler::instance : engine().FindObjectOfType<UIButtonHandler>();
    if (hud && panelButtons) hud->kitchenButtonsPanel = panelButtons;
}

void KitchenRoom::OnButton_FurnitureButton() {
    if (UIButtonHandler::instance) UIButtonHandler::instance->OnButton_FurnitureUpgrade();
}

void KitchenRoom::OnButton_FoodShop() {
    engine().scenes().LoadScene(Constants::FOOD_SHOP);
}

void KitchenRoom::OnButton_PotionShop() {
    if (UIButtonHandler::instance) UIButtonHandler::instance->OnButton_PotionCabinet();
}

}  // namespace game
