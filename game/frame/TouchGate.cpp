#include "game/frame/TouchGate.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

using Hold = TouchGate::Hold;
using Zone = TouchGate::Zone;
using Pet = TouchGate::Pet;

enum PetMask : unsigned { GROWN_UP = 1, BABY = 2, BOTH = 3 };

struct Rule {
    Hold hold;
    Zone zone;
    unsigned pets;
};

// The level-up cover and the shower keep every finger off the pet. An open purchase question leaves the
// head and the feet free: only the tummy waits, and the baby's cuddle, which pays.
constexpr Rule RULES[] = {
    {Hold::LevelUp, Zone::Touch, BOTH},
    {Hold::Shower, Zone::Touch, BOTH},
    {Hold::PurchasePanel, Zone::Tummy, BOTH},
    {Hold::PurchasePanel, Zone::Chest, BABY},
    // The pet keeps its wind in while it is washed, on the toilet, brushing or being furnished around.
    {Hold::Shower, Zone::Fart, BOTH},
    {Hold::Toilet, Zone::Fart, BOTH},
    {Hold::Brushing, Zone::Fart, BOTH},
    {Hold::FurnitureWindow, Zone::Fart, BOTH},
    // The guided tour lets only the cheek it points at react (the tour shows that cheek when it asks).
    {Hold::Tour, Zone::Head, BOTH},
    {Hold::Tour, Zone::Tummy, BOTH},
    {Hold::Tour, Zone::Chest, BOTH},
    {Hold::Tour, Zone::Feet, BOTH},
    {Hold::Tour, Zone::Fart, BOTH},
};

struct Taken {
    int id;
    Hold hold;
    std::function<bool()> condition;
};

std::vector<Taken>& Holds() {
    static std::vector<Taken> holds;
    return holds;
}

int nextId = 0;

unsigned MaskOf(Pet pet) {
    return pet == Pet::GrownUp ? GROWN_UP : BABY;
}

}  // namespace

int TouchGate::Take(Hold hold, std::function<bool()> condition) {
    Holds().push_back({++nextId, hold, std::move(condition)});
    return nextId;
}

void TouchGate::Release(int id) {
    std::erase_if(Holds(), [id](const Taken& taken) { return taken.id == id; });
}

bool TouchGate::Held(Hold hold) {
    return std::any_of(Holds().begin(), Holds().end(), [hold](const Taken& taken) {
        return taken.hold == hold && taken.condition && taken.condition();
    });
}

bool TouchGate::Blocked(Zone zone, Pet pet) {
    for (const Rule& rule : RULES) {
        const bool covers = rule.zone == zone || (rule.zone == Zone::Touch && zone != Zone::Fart);
        if (covers && (rule.pets & MaskOf(pet)) && Held(rule.hold)) return true;
    }
    return false;
}

TouchGate::Zone TouchGate::ZoneOf(std::string_view colliderName) {
    if (colliderName == "Head") return Zone::Head;
    if (colliderName == "Tummy") return Zone::Tummy;
    if (colliderName == "Chest") return Zone::Chest;
    if (colliderName == "Feet") return Zone::Feet;
    if (colliderName == "LeftCheek" || colliderName == "RightCheek") return Zone::Cheek;
    return Zone::Touch;
}

bool TouchGate::LetsThrough(const engine::GameObject* widget) {
    return widget && widget->GetComponent<TouchThrough>();
}

void TouchGate::Reset() {
    Holds().clear();
}

}  // namespace game
