/*
 * Lays picture buttons out in two columns on one canvas that the constructor adds to the scene.
 * The left and right calls differ only in their anchor and the sign of the margin, and both end in
 * one shared placement.
 */
#include "game/rooms/RoomButtons.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "game/frame/SceneKit.h"

namespace game {

using engine::ui::Anchors;

RoomButtons::RoomButtons(engine::Scene& scene)
    : canvas_(&AddCanvas(scene, ROOM_BUTTONS_CANVAS, SORTING_ORDER)) {}

engine::GameObject& RoomButtons::Left(int index, std::string name, const std::string& art,
                                      std::function<void()> onClick) {
    return Add(Anchors::TopLeft(), MARGIN, index, std::move(name), art, std::move(onClick));
}

engine::GameObject& RoomButtons::Right(int index, std::string name, const std::string& art,
                                       std::function<void()> onClick) {
    return Add(Anchors::TopRight(), -MARGIN, index, std::move(name), art, std::move(onClick));
}

engine::GameObject& RoomButtons::Add(Anchors anchors, float x, int index, std::string name,
                                     const std::string& art, std::function<void()> onClick) {
    // Y grows upwards from the top anchor, so the offset is negative: index 0 sits at -400 and
    // index 2 at -800. Buttons 170 high leave 30 free between neighbours.
    const float y = -(TOP + static_cast<float>(index) * GAP);
    return engine::ui::CreateButton(*canvas_, std::move(name), engine::AssetRegistry::Get().GetSprite(art),
                                    anchors, {SIZE, SIZE}, {x, y}, std::move(onClick))
        .gameObject();
}

}  // namespace game
