/*
 * Sets up the gym around its controller: the mat, the two exercise buttons on their own canvas,
 * the screen fade and the decorations, with pointers handed to GymRoom for the parts it shows,
 * hides or fades.
 */
#include "game/frame/RoomBuilders.h"
#include "game/rooms/RoomDecorations.h"
#include "game/rooms/activity/ActivityKit.h"
#include "game/rooms/gym/GymRoom.h"

namespace game {

void BuildGymRoom(engine::Scene& scene, engine::GameObject& controller) {
    GymRoom& gym = controller.AddComponent<GymRoom>();
    // The mat lies under the pet's feet (the pets stand at y -4.5).
    gym.exerciseMat =
        &activity::AddProp(scene, "exerciseMat", "rooms/activity/exercise_mat", {0, -4.55f, 0}, 50);
    // Hidden until an exercise brings it out.
    gym.exerciseMat->SetActive(false);
    engine::GameObject& buttons = activity::AddButtonCanvas(scene);
    gym.buttonSixPack =
        &activity::AddButton(buttons, "buttonSixPack", "rooms/activity/icon_situps", 0, [&gym] {
             gym.OnButton_SixPack();
         }).gameObject();
    engine::Button& pushUps = activity::AddButton(buttons, "buttonPushUps", "rooms/activity/icon_pushups", 1,
                                                  [&gym] { gym.OnButton_PushUps(); });
    // Only push-ups get a lock, as sit-ups are free; GymRoom::Update refreshes it.
    activity::AddLock(pushUps);
    gym.buttonPushUps = &pushUps.gameObject();
    gym.imageFade = &activity::AddScreenFade(scene);
    decorations::AddGymDecorations(scene);
}

}  // namespace game
