#pragma once
// The furniture pieces that are also a room's buttons: each room controller hands its pieces' actions
// to the room's FurnitureUtils when it starts.

namespace game {

class BathRoom;
class BedRoom;
class LivingRoom;

struct RoomFurniture {
    RoomFurniture() = delete;

    static void Wire(BathRoom& room);    // sink: brushing; shower; toilet (hint until first used)
    static void Wire(BedRoom& room);     // lamp: the sleep switch
    static void Wire(LivingRoom& room);  // game corner: the mini-games; drawing corner: the colouring book
};

}  // namespace game
