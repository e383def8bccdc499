/*
 * Hands the device to the engine's render system and fills two engine hooks: screenshots go to
 * that system, and screen points come from an object's own placement or else the main camera.
 */
#include "engine/render/RenderHooks.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Introspection.h"

namespace engine {

void InstallRenderHooks(Engine& engine, RenderDevice& device) {
    RenderSystem& system = engine.System<RenderSystem>();
    system.SetDevice(&device);
    engine.screenshotHandler = [&system](const std::string& path) { return system.Screenshot(path); };
    engine.worldToScreenPoint = [](const GameObject& object) -> std::optional<Vector2> {
        // Interface objects know their own place; world objects go through the main camera.
        if (auto* placement = object.GetComponent<IScreenPlacement>()) return placement->ScreenPoint();
        // Looked up on each call, so a change of main camera takes effect at once.
        Camera* camera = Camera::main();
        if (!camera) return std::nullopt;
        return camera->WorldToScreenPoint(object.transform().position()).XY();
    };
}

}  // namespace engine
