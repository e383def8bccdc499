#pragma once
// The HUD's one panel for questions and messages, the purchase list of the room and buying.

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

struct PurchasePanel {
    PurchasePanel() = delete;

    static void Build(engine::GameObject& canvas, UIButtonHandler& hud);
    // The picture shown for "too small": the baby under a grown-up's height mark.
    static constexpr const char* TOO_SMALL_PICTURE = "ui/panels/too_small";
    static constexpr const char* NOT_ENOUGH_COINS_PICTURE = "ui/panels/not_enough_coins";

    static void Show(UIButtonHandler& hud, const std::string& itemName, bool yesNo,
                     const std::string& message);
    // Show with the picture given (empty: none) and, for a message, the free-coins offer or not.
    static void ShowWith(UIButtonHandler& hud, const std::string& itemName, bool yesNo,
                         const std::string& message, const std::string& picture, bool offerCoins);
    static void Close(UIButtonHandler& hud);
    // The purchase list of the active room, with each item's button and lock.
    static void FillList(UIButtonHandler& hud);
    static bool IsBought(const UIButtonHandler& hud, const std::string& itemName);
    static int Price(const UIButtonHandler& hud, const std::string& itemName);
    static void Buy(UIButtonHandler& hud, const std::string& itemName);
    static void ItemPurchased(UIButtonHandler& hud, const std::string& itemName);
    static void RemoveLocks(UIButtonHandler& hud);
};

}  // namespace game
