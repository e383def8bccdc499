/*
 * Sets the orientation through the device service, skipping the request when the device already
 * reports the wanted one.
 */
#include "game/minigames/hub/ScreenOrientation.h"

#include "engine/scene/Engine.h"
#include "engine/services/Services.h"

namespace game {

void ScreenOrientation::Start() {
    Set(engine(), orientation);
}

// A component destroyed before it started never turned the screen, so it leaves the orientation
// alone.
void ScreenOrientation::OnDestroy() {
    if (started()) Set(engine(), engine::Orientation::Portrait);
}

void ScreenOrientation::Set(engine::Engine& engine, engine::Orientation orientation) {
    auto* services = engine.Service<engine::Services>();
    if (services && services->device && services->device->CurrentOrientation() != orientation)
        services->device->SetOrientation(orientation);
}

}  // namespace game
