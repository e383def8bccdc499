#pragma once
// A small card that tells the player, in any scene, while the game's progress cannot be saved; it
// never takes a touch and goes away by itself once saving works again.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class SaveProblemNotice : public engine::Component {
  public:
    static SaveProblemNotice* instance;
    static constexpr const char* OBJECT_NAME = "SaveProblemNotice";
    static constexpr const char* MESSAGE = "Your progress can\u2019t be saved right now";

    void Start() override;
    void LateUpdate() override;

    engine::GameObject* card = nullptr;  // the "noticeCard" shown while saving fails

  private:
    void Build();
};

}  // namespace game
