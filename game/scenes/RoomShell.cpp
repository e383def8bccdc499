#include "game/scenes/RoomShell.h"

#include "engine/ui/UIFactory.h"
#include "game/frame/SceneKit.h"

namespace game {

void BuildRoomShell(engine::Scene& scene, const std::string& backdropPath) {
    AddBackdrop(scene, backdropPath);
    engine::GameObject& canvas = AddCanvas(scene, "RoomCanvas");
    auto& label =
        engine::ui::CreateText(canvas, "SceneName", scene.name(), 40, engine::ui::Anchors::BottomLeft(),
                               {600, 60}, {24, 16}, engine::Color::White());
    label.alignment = engine::TextAnchor::LowerLeft;
    label.outlineWidth = 4;
    label.raycastTarget = false;
}

}  // namespace game
