#pragma once
// What the gym, the playground and the stage share: the refusals, the payout of an activity, the short
// black-outs of a show and the round activity buttons down the right edge.

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/Messages.h"

namespace game::activity {

constexpr float FULL_ENERGY = 95.0f;  // at or above it an activity pays nothing (or is refused)
constexpr int COINS = 5;
constexpr int XP_MIN = 5;  // experience per paying activity, 5 to 7
constexpr int XP_END = 8;  // (upper bound excluded)
constexpr float FADE_SECONDS = 0.15f;
constexpr Message WAKE_ME_UP{"hud.wakeMeUp"};
constexpr Message CANT_PLAY{"activity.cantPlay"};

bool Sleeping();
float Energy(const char* energyKey);
// "Wake me up" while asleep, the full message (when given) at 95 or more; true when refused.
bool Refuse(const char* energyKey, const char* fullMessage);
// Coins and experience below 95, then always a random energyMin..energyEnd-1 of the energy.
void Pay(engine::Component& by, const char* energyKey, int energyMin, int energyEnd);

// A picture standing in the room (world units), drawn before the pets below order 100, after them above.
engine::GameObject& AddProp(engine::Scene& scene, std::string name, const std::string& sprite,
                            engine::Vector3 position, int sortingOrder);

// The black overlay over everything, on its own canvas above the HUD; transparent and touch-through.
engine::Image& AddScreenFade(engine::Scene& scene);
// Fades the overlay to the opacity in 0.15 s of real time.
void FadeTo(engine::Image* fade, float alpha);

// A show's change behind a black-out: fade to black, wait, change, wait, fade back.
engine::Task BlackOut(engine::Image* fade, float before, std::function<void()> change, float after);
// A show that has started: its sound plays out less the tail, then it pays and ends.
engine::Task PlayOut(std::shared_ptr<engine::AudioClip> sound, float tail, std::function<void()> end);

// The canvas of a room's own buttons, under the HUD's panels.
engine::GameObject& AddButtonCanvas(engine::Scene& scene);
// A round activity button, the index-th from the top of the right-hand column.
engine::Button& AddButton(engine::GameObject& canvas, std::string name, const std::string& icon, int index,
                          std::function<void()> onClick);
// Calls back with the window's state whenever the HUD's furniture window opens or closes.
class FurnitureWatch {
  public:
    void Poll(const std::function<void(bool open)>& changed);

  private:
    bool open_ = false;
};

// A lock in the corner of a button for sale, shown while it is not bought.
engine::GameObject& AddLock(engine::Button& button);
void ShowLock(engine::GameObject* button, const char* item);

}  // namespace game::activity
