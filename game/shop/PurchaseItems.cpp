/*
 * Builds the whole price list once and then filters it by scene for each HUD. All() owns the
 * single static list, and In() returns pointers into it, so those pointers last for the whole run.
 */
#include "game/shop/PurchaseItems.h"

#include "game/frame/Constants.h"
#include "game/frame/Rooms.h"

namespace game {

namespace {

using C = Constants;

constexpr int POTION_PRICE = 250;
constexpr int MAX_POTION_PRICE = 500;
constexpr int ACTIVITY_PRICE = 500;

}  // namespace

const std::vector<PurchaseItem>& PurchaseItems::All() {
    // The room table is read at the first call only; prices or rooms changed after that do not
    // reach this list.
    static const std::vector<PurchaseItem> items = [] {
        std::vector<PurchaseItem> list;
        for (const Room& room : Rooms::All())
            if (room.forSale()) list.push_back({room.scene, room.price, nullptr, room.hudButton, true});
        const PurchaseItem others[] = {
            {C::POTION_HUNGRY, POTION_PRICE, C::KITCHENROOM, "potionHungryButton"},
            {C::POTION_ENERGY, POTION_PRICE, C::KITCHENROOM, "potionEnergyButton"},
            {C::POTION_MAX, MAX_POTION_PRICE, C::KITCHENROOM, "potionMaxButton"},
            {C::PIANO, ACTIVITY_PRICE, C::STAGEROOM, nullptr},
            {"Drum1", ACTIVITY_PRICE, C::STAGEROOM, nullptr},
            {C::DANCE_1, ACTIVITY_PRICE, C::STAGEROOM, nullptr},
            {C::PUSHUPS, ACTIVITY_PRICE, C::GYMROOM, nullptr},
            {C::KICK_BALL, ACTIVITY_PRICE, C::PLAYGROUNDROOM, nullptr},
        };
        list.insert(list.end(), std::begin(others), std::end(others));
        return list;
    }();
    return items;
}

// Rooms have a null scene and pass for any name, so a scene that matches no row still gets the
// rooms and nothing else.
std::vector<const PurchaseItem*> PurchaseItems::In(const std::string& scene) {
    std::vector<const PurchaseItem*> list;
    for (const PurchaseItem& item : All())
        if (!item.scene || scene == item.scene) list.push_back(&item);
    return list;
}

}  // namespace game
