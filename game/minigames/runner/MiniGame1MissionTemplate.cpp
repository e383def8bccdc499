/*
 * Gives missions default progress handlers that log an error naming the mission, so a kind
 * overrides just the report it supports, and formats progress as text.
 */
#include "game/minigames/runner/MiniGame1MissionTemplate.h"

#include "engine/core/Log.h"

namespace game {

void MiniGame1MissionTemplate::Unsupported(const char* update) const {
    engine::Log::Error(std::string("runner mission \"") + description + "\" has no " + update + " update");
}

void MiniGame1MissionTemplate::UpdateMission(int, int, bool) {
    Unsupported("distance");
}
void MiniGame1MissionTemplate::UpdateMission(int) {
    Unsupported("number");
}
void MiniGame1MissionTemplate::UpdateMission(const std::string&) {
    Unsupported("name");
}

// With 10 required, a value of 3 gives "3/10"; a completed mission shows "10/10" whatever its
// value.
std::string MiniGame1MissionTemplate::Progress(int value, int required) const {
    return std::to_string(isCompleted ? required : value) + "/" + std::to_string(required);
}

}  // namespace game
