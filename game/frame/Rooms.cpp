/*
 * Holds the fixed table of room scenes and answers questions about it. Find scans the rows for a
 * scene name and Has builds on it to read one yes-or-no column, while Strip picks the rows that
 * have a strip button and Energies reads its names from that selection. The table is constant and
 * lives for the whole run, so the row pointers and the span handed out stay valid and need no
 * freeing. Columns a row leaves out take the defaults declared in Room.
 */
#include "game/frame/Rooms.h"

#include <algorithm>
#include <array>

#include "game/frame/Constants.h"
#include "game/frame/RoomBuilders.h"

namespace game {

namespace {

using C = Constants;

// One price for the gym, the playground and the stage. Rows that name no price keep NOT_FOR_SALE,
// so this must stay different from 0 or forSale() would turn false for those three.
constexpr int ROOM_PRICE = 1000;

// Strip order is table order. The toilet and the brushing corner are reached from the bathroom and
// fill its energy.
const std::array<Room, 11> ROOMS = {{
    {.scene = C::LIVINGROOM,
     .energy = C::LIVINGROOM_ENERGY,
     .hudButton = "livingRoomButton",
     .backdrop = "rooms/living_room",
     .stripIcon = "ui/hud/room_living",
     .petColliders = true,
     .reminders = true,
     .babyBubbles = true,
     .build = BuildLivingRoom},
    {.scene = C::KITCHENROOM,
     .energy = C::KITCHENROOM_ENERGY,
     .hudButton = "kitchenRoomButton",
     .backdrop = "rooms/kitchen",
     .stripIcon = "ui/hud/room_kitchen",
     .reminders = true,
     .potionCabinet = true,
     .build = BuildKitchenRoom},
    {.scene = C::BATHROOM,
     .energy = C::BATHROOM_ENERGY,
     .hudButton = "bathRoomButton",
     .backdrop = "rooms/bathroom",
     .stripIcon = "ui/hud/room_bathroom",
     .petColliders = true,
     .reminders = true,
     .build = BuildBathRoom},
    {.scene = C::TOILETROOM,
     .energy = C::BATHROOM_ENERGY,
     .hudButton = nullptr,
     .backdrop = "rooms/toilet",
     .stripIcon = nullptr,
     .xpBar = false,
     .build = BuildToiletRoom},
    {.scene = C::BRUSHING_ROOM,
     .energy = C::BATHROOM_ENERGY,
     .hudButton = nullptr,
     .backdrop = "rooms/brushing",
     .stripIcon = nullptr,
     .build = BuildBrushingTeethRoom},
    {.scene = C::BEDROOM,
     .energy = C::BEDROOM_ENERGY,
     .hudButton = "bedRoomButton",
     .backdrop = "rooms/bedroom",
     .stripIcon = "ui/hud/room_bedroom",
     .reminders = true,
     .petSleepsHere = true,
     .build = BuildBedRoom},
    {.scene = C::GYMROOM,
     .energy = C::GYMROOM_ENERGY,
     .hudButton = "gymRoomButton",
     .backdrop = "rooms/gym",
     .stripIcon = "ui/hud/room_gym",
     .price = ROOM_PRICE,
     .grownUpOnly = true,
     .petColliders = true,
     .punchingBag = true,
     .build = BuildGymRoom},
    {.scene = C::PLAYGROUNDROOM,
     .energy = C::PLAYGROUNDROOM_ENERGY,
     .hudButton = "playgroundRoomButton",
     .backdrop = "rooms/playground",
     .stripIcon = "ui/hud/room_playground",
     .price = ROOM_PRICE,
     .grownUpOnly = true,
     .petColliders = true,
     .furnitureButton = false,
     .build = BuildPlaygroundRoom},
    {.scene = C::STAGEROOM,
     .energy = C::STAGEROOM_ENERGY,
     .hudButton = "stageRoomButton",
     .backdrop = "rooms/stage",
     .stripIcon = "ui/hud/room_stage",
     .price = ROOM_PRICE,
     .grownUpOnly = true,
     .petColliders = true,
     .build = BuildStageRoom},
    // The guided tour: off the strip, no reminders; the pets' zones answer only what the tour allows.
    {.scene = C::TUTORIAL,
     .energy = C::LIVINGROOM_ENERGY,
     .hudButton = nullptr,
     .backdrop = "rooms/living_room",
     .stripIcon = nullptr,
     .petColliders = true,
     .xpBar = false,
     .tour = true,
     .build = BuildLivingRoomTutorial},
    {.scene = C::TUTORIAL_BATHROOM,
     .energy = C::BATHROOM_ENERGY,
     .hudButton = nullptr,
     .backdrop = "rooms/bathroom",
     .stripIcon = nullptr,
     .petColliders = true,
     .furnitureButton = false,
     .xpBar = false,
     .tour = true,
     .furnitureFrom = C::BATHROOM,
     .build = BuildBathRoomTutorial},
}};

}  // namespace

std::span<const Room> Rooms::All() {
    return ROOMS;
}

// Compares the characters of the name, not the pointers, and returns the first match, so a scene
// name should appear in one row only.
const Room* Rooms::Find(std::string_view scene) {
    auto it =
        std::find_if(ROOMS.begin(), ROOMS.end(), [scene](const Room& room) { return scene == room.scene; });
    return it == ROOMS.end() ? nullptr : &*it;
}

// The column is a pointer to a bool member, as in Has(scene, &Room::reminders). An unknown scene
// gives false even for columns that default to true, such as xpBar.
bool Rooms::Has(std::string_view scene, bool Room::*column) {
    const Room* room = Find(scene);
    return room && room->*column;
}

// Seven of the eleven rows pass; the toilet, the brushing corner and the two tour scenes have a
// null hudButton. Moving a row in the table moves its button on the strip.
std::vector<const Room*> Rooms::Strip() {
    std::vector<const Room*> strip;
    for (const Room& room : ROOMS)
        if (room.onStrip()) strip.push_back(&room);
    return strip;
}

// Going through Strip is what keeps the names from repeating: the rows off the strip reuse the
// living room's or the bathroom's energy, while each strip row names its own constant. A new strip
// room that shared an energy would put it in the list twice.
std::vector<std::string> Rooms::Energies() {
    std::vector<std::string> energies;
    for (const Room* room : Strip()) energies.emplace_back(room->energy);
    return energies;
}

}  // namespace game
