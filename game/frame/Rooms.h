#pragma once
// The one table of the room scenes: a row per room with everything the rest of the game asks about a
// room (its energy, its strip button, its art, its price, the parts that differ from room to room).
// Every list of rooms elsewhere is read from here.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

// Adds a room's own controller and parts to its scene (defined in the room's folder, game/rooms/<room>/).
using RoomBuilder = void (*)(engine::Scene& scene, engine::GameObject& controller);

struct Room {
    static constexpr int NOT_FOR_SALE = 0;

    const char* scene;
    const char* energy;     // the energy this room's care fills, also its saved key
    const char* hudButton;  // the strip button, also the HUD field and object name; null: not on the strip
    const char* backdrop;   // art path of the full-screen backdrop
    const char* stripIcon;  // art path of the strip button's picture
    int price = NOT_FOR_SALE;
    bool grownUpOnly = false;             // the baby is told it is too small
    bool petColliders = false;            // the pets' body zones take touches here
    bool reminders = false;               // the grown-up asks for help with its needs here
    bool petSleepsHere = false;           // the sleeping pet is in bed here (and hidden everywhere else)
    bool furnitureButton = true;          // the HUD offers the furniture window
    bool potionCabinet = false;           // the HUD has the potion cabinet
    bool babyBubbles = false;             // the baby's bubbles box stands here
    bool punchingBag = false;             // the grown-up's punching bag stays out
    bool xpBar = true;                    // the experience bar shows after a level-up
    bool tour = false;                    // a scene of the guided tour (reached from the information panel)
    const char* furnitureFrom = nullptr;  // the room whose furniture shows here (null: its own)
    RoomBuilder build = nullptr;

    bool forSale() const { return price != NOT_FOR_SALE; }
    bool onStrip() const { return hudButton != nullptr; }
};

struct Rooms {
    Rooms() = delete;

    static std::span<const Room> All();
    // The row of a scene, null for a scene that is no room.
    static const Room* Find(std::string_view scene);
    // Whether the scene is a room whose column is set.
    static bool Has(std::string_view scene, bool Room::*column);
    // The rooms of the strip, in strip order.
    static std::vector<const Room*> Strip();
    // Every energy once, in strip order (the rooms off the strip share the bathroom's).
    static std::vector<std::string> Energies();
};

}  // namespace game
