/*
 * Connects furniture pieces, picked by object name, to operations of the room they stand in. Each
 * lambda captures the room by reference, so the room must still be alive whenever a piece's action
 * runs.
 */
#include "game/rooms/RoomFurniture.h"

#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bedroom/BedRoom.h"
#include "game/rooms/livingroom/LivingRoom.h"
#include "game/ui/furniture/FurnitureUtils.h"

namespace game {

using Action = FurnitureUtils::PieceAction;

void RoomFurniture::Wire(BathRoom& room) {
    // The sink and the shower ask the room, which already refuses while a panel is open.
    FurnitureUtils::OnPiece("Object03", Action{[&room] { room.OnButton_Brushing(); }, false, false});
    FurnitureUtils::OnPiece("Object04", Action{[&room] { room.OnButton_Shower(); }, false, false});
    FurnitureUtils::OnPiece("Object05", Action{[&room] { room.OnButton_Toilet(); }, true, true});
}

void RoomFurniture::Wire(BedRoom& room) {
    FurnitureUtils::OnPiece("Object03", Action{[&room] { room.OnButton_Sleep(); }, false, false});
}

// Names count only within a room: Object03 is the brushing piece in the bathroom and the sleep
// switch in the bedroom, but opens the mini-games here.
void RoomFurniture::Wire(LivingRoom& room) {
    FurnitureUtils::OnPiece("Object03", Action{[&room] { room.OnButton_MiniGames(); }, true, false});
    FurnitureUtils::OnPiece("Object04", Action{[&room] { room.OnButton_ColoringBook(); }, true, false});
}

}  // namespace game
