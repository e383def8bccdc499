#pragma once
// A clock on a text: the local time as hh:mm, read from the engine's wall clock when it starts and then
// every second.

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace game {

class UpdateTime : public engine::Component {
  public:
    static constexpr double REFRESH_SECONDS = 1.0;

    void Start() override;
    static std::string Format(const engine::DateTime& localTime);

  private:
    engine::Task Tick();
    void Show();
};

}  // namespace game
