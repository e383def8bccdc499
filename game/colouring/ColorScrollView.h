#pragma once
// The scrolling row of colour buttons; their icons follow the tool (a brush or a bucket).

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/colouring/Notification.h"

namespace game::colouring {

class ColorBtn;

class ColorScrollView : public engine::Component {
  public:
    int numColors = 0;
    // Makes one button under content (the row) and returns it.
    std::function<ColorBtn&(engine::GameObject& content, int index)> colorBtn;
    engine::GameObject* content = nullptr;
    std::vector<engine::Color> colorValues;
    std::vector<engine::SpritePtr> spritesBrush;
    std::vector<engine::SpritePtr> spritesBucket;
    std::vector<ColorBtn*> colorBtns;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ChangeIconsToBrush() { ChangeIcons(spritesBrush); }
    void ChangeIconsToBucket() { ChangeIcons(spritesBucket); }
    void DoSortFrames();

  private:
    void ChangeIcons(const std::vector<engine::SpritePtr>& icons);
    Subscriptions subscriptions_;
};

}  // namespace game::colouring
