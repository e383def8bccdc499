#include "game/ui/UpdateTime.h"

#include <cstdio>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void UpdateTime::Start() {
    Show();
    StartCoroutine(Tick());
}

std::string UpdateTime::Format(const engine::DateTime& localTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", localTime.Hour(), localTime.Minute());
    return text;
}

engine::Task UpdateTime::Tick() {
    for (;;) {
        // Real seconds: the clock keeps time even while the game's time runs slower or faster.
        co_await engine::WaitForSecondsRealtime(REFRESH_SECONDS);
        Show();
    }
}

void UpdateTime::Show() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText(Format(engine().clock().Now()));
}

}  // namespace game
