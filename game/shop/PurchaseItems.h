#pragma once
// What the room HUD sells for coins: the rooms for sale (from the room table), the kitchen's three
// potions, an activity in each grown-up room and the stage's drum and first dance. The scene column says in
// which room's HUD an item is on the list; the rooms are on it everywhere.

#include <string>
#include <vector>

namespace game {

struct PurchaseItem {
    std::string name;    // also the stem of its saved key (name + "unlocked")
    int price = 0;       // coins
    const char* scene;   // the room whose HUD lists it; null: every room
    const char* button;  // the HUD field (and object name) of its button; null: its room shows it
    bool isRoom = false;
};

struct PurchaseItems {
    PurchaseItems() = delete;

    static const std::vector<PurchaseItem>& All();
    // The purchase list of the HUD in this scene, rooms first.
    static std::vector<const PurchaseItem*> In(const std::string& scene);
};

}  // namespace game
