/*
 * Passes the game's notification calls and product name lookups on to the platform services. The
 * static methods have no component to ask for an engine, so they look the services up on each call
 * and keep nothing between calls.
 */
#include "game/progression/NotificationManager.h"

#include "engine/scene/Engine.h"
#include "engine/services/Services.h"

namespace game {

namespace {
// Null both before an engine exists and when the engine has no Services, so callers test a single
// pointer.
engine::Services* CurrentServices() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Service<engine::Services>() : nullptr;
}
}  // namespace

void NotificationManager::Start() {
    if (auto* services = engine().Service<engine::Services>(); services && services->device)
        services->device->SetKeepScreenAwake(true);
}

void NotificationManager::SetNotification(int id, const std::string& title, const std::string& description,
                                          int delayInMinutes) {
    engine::Services* services = CurrentServices();
    if (!services || !services->notifications) return;
    services->notifications->SetNotification(id, title, description, delayInMinutes);
}

std::string NotificationManager::ProductName() {
    engine::Services* services = CurrentServices();
    if (!services || !services->device) return {};
    return services->device->Identity().productName;
}

}  // namespace game
