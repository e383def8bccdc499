#pragma once
// The picture buttons a room puts on its own canvas, under the HUD: a column down each side between the
// HUD's top buttons and its furniture and fart buttons, clear of the pet in the middle.

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIFactory.h"

namespace game {

class RoomButtons {
  public:
    static constexpr float SIZE = 170.0f;
    static constexpr float MARGIN = 24.0f;
    static constexpr float TOP = 400.0f;  // below the top bar and the free-coins button
    static constexpr float GAP = 200.0f;
    static constexpr int SORTING_ORDER = -10;  // under every HUD panel

    explicit RoomButtons(engine::Scene& scene);
    engine::GameObject& canvas() { return *canvas_; }

    // The index-th button from the top of the left or right column.
    engine::GameObject& Left(int index, std::string name, const std::string& art,
                             std::function<void()> onClick);
    engine::GameObject& Right(int index, std::string name, const std::string& art,
                              std::function<void()> onClick);

  private:
    engine::GameObject& Add(engine::ui::Anchors anchors, float x, int index, std::string name,
                            const std::string& art, std::function<void()> onClick);
    engine::GameObject* canvas_;
};

}  // namespace game
