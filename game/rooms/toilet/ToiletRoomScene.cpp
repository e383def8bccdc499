/*
 * Lays out the toilet room and wires it to its controller. The cubicle, the seat and the door are
 * placed as one stacked set, with the door hung on a scaled track so that ToiletDoor can work in
 * its own units. The mat, the pillows, the finger and the buttons are then handed to ToiletRoom as
 * pointers, which it switches on and off during a visit. The button callbacks hold the room by
 * reference, so the component has to outlive them.
 */
#include "game/frame/RoomBuilders.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/RoomProps.h"
#include "game/rooms/TransitionCircle.h"
#include "game/rooms/toilet/ToiletDoor.h"
#include "game/rooms/toilet/ToiletRoom.h"
#include "game/ui/FlashImage.h"

namespace game {

namespace {

using engine::Vector3;
using engine::ui::Anchors;

constexpr const char* SEAT = "Textures/Furnitures/ToiletRoom/Object02/Prefabs/White Toilet Seat";

constexpr Vector3 CUBICLE{-1.9f, -1.35f, 0};
constexpr Vector3 SEAT_AT{-1.9f, -3.85f, 0};
// The door's track: open at its origin, shut 15.5 of its units to the left, over the cubicle.
constexpr Vector3 DOOR_TRACK{1.51f, -1.6f, 0};
// World units per track unit. The shut position of -15.5 is 15.5 * 0.22 = 3.41 to the left, and
// 1.51 - 3.41 = -1.9, the cubicle's x; changing the scale or the track's x alone leaves the door
// beside the cubicle.
constexpr float TRACK_UNIT = 0.22f;
// Shared by the cubicle, the seat and the door panel, so the three keep their proportions.
constexpr float CUBICLE_SCALE = 0.82f;
// The pet waits beside the cubicle.
constexpr Vector3 GROWN_UP_SPOT{2.1f, -4.5f, 0};
constexpr Vector3 BABY_SPOT{2.2f, -4.0f, 0};
// The seat takes the order in between, 11, which puts it over the cubicle and under the door.
constexpr int CUBICLE_ORDER = 10;
constexpr int DOOR_ORDER = 12;
constexpr int MAT_ORDER = 60;

}  // namespace

void BuildToiletRoom(engine::Scene& scene, engine::GameObject& controller) {
    auto& room = controller.AddComponent<ToiletRoom>();
    // Either pet may be absent from the scene; the one that is found gets its own spot.
    if (engine::GameObject* pet = scene.Find("Character")) pet->transform().localPosition = GROWN_UP_SPOT;
    if (engine::GameObject* baby = scene.Find("CharacterBaby")) baby->transform().localPosition = BABY_SPOT;

    props::Picture(scene, "Cubicle", "toilet/cubicle", CUBICLE, CUBICLE_ORDER, nullptr, CUBICLE_SCALE);
    engine::SpriteRenderer& seat =
        props::Picture(scene, "ToiletSeat", SEAT, SEAT_AT, CUBICLE_ORDER + 1, nullptr, CUBICLE_SCALE);
    auto& seatBox = seat.gameObject().AddComponent<engine::BoxCollider>();
    // Taken from the sprite's own size, without CUBICLE_SCALE, because that scale already sits on
    // the object.
    seatBox.size = {seat.sprite->size().x, seat.sprite->size().y, 1};
    seat.SetEnabled(false);  // the seat's touch box; the seat shown is the furniture slot's variant

    engine::GameObject& track = scene.CreateObject("DoorTrack");
    track.transform().localPosition = DOOR_TRACK;
    track.transform().localScale = {TRACK_UNIT, TRACK_UNIT, 1};
    // Dividing by TRACK_UNIT cancels the parent's scale: 0.82 / 0.22 is about 3.73, and 3.73 *
    // 0.22 gives 0.82 again. The empty position is the track's origin, where the door stands open.
    engine::SpriteRenderer& panel = props::Picture(scene, "ToiletDoor", "toilet/door", {}, DOOR_ORDER,
                                                   &track.transform(), CUBICLE_SCALE / TRACK_UNIT);
    auto& doorBox = panel.gameObject().AddComponent<engine::BoxCollider>();
    doorBox.size = {panel.sprite->size().x, panel.sprite->size().y, 1};
    auto& door = panel.gameObject().AddComponent<ToiletDoor>();
    // The door reads taps on the seat through this box, which belongs to another object.
    door.seat = &seatBox;

    room.pillows =
        &props::Picture(scene, "pillows", "toilet/pillows", {2.6f, -3.3f, 0}, CUBICLE_ORDER).gameObject();
    room.diaperChangeRoomBackground =
        &props::Picture(scene, "diaperChangeRoomBackground", "toilet/changing_mat", {0, -1.3f, 0}, MAT_ORDER)
             .gameObject();
    // Hidden until BabyToilet shows it in place of the pillows.
    room.diaperChangeRoomBackground->SetActive(false);
    room.matPosition = {1.9f, -0.6f, 0};
    // A quarter turn about z lays the upright baby down.
    room.matRotation = {0, 0, 90};
    room.matScale = {1, 1, 1};
    room.fingerPointer =
        &props::Picture(scene, "fingerPointer", "toilet/finger", {-0.9f, -1.4f, 0}, props::HELD_PROP_ORDER)
             .gameObject();

    engine::GameObject& canvas = AddCanvas(scene, ROOM_BUTTONS_CANVAS, -1);
    room.buttonBathroom =
        &props::RoundButton(canvas, "buttonCloseToilet", "ui/hud/room_bathroom", Anchors::TopRight(),
                            {-24, -380}, [&room] { room.OnButton_CloseToilet(); })
             .gameObject();
    // One parent for the three nappy buttons, so a single SetActive shows or hides them together.
    engine::GameObject& pampers =
        engine::ui::CreateRect(canvas, "buttonsPampers", Anchors::Stretch(), {0, 0}).gameObject();
    props::RoundButton(pampers, "buttonPreviousChangePampers", "toilet/button_previous", Anchors::Bottom(),
                       {-300, 370}, [&room] { room.PreviousChangePampers(); });
    props::RoundButton(pampers, "buttonCloseChangePampers", "ui/panels/button_ok", Anchors::Bottom(),
                       {0, 370}, [&room] { room.CloseChangePampers(); });
    props::RoundButton(pampers, "buttonNextChangePampers", "toilet/button_next", Anchors::Bottom(),
                       {300, 370}, [&room] { room.NextChangePampers(); });
    pampers.SetActive(false);
    room.buttonsPampers = &pampers;

    room.bathroomTransitionCircle = &TransitionCircle::Create(scene, "bathroomTransitionCircle");
    // Refers to the seat by the name it was created with above, so the two strings must stay the
    // same.
    FlashImage::AddHints(scene, {"ToiletSeat"});
}

}  // namespace game
