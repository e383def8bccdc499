#pragma once
// A scene whose own contents come later: its backdrop, a friendly "coming soon" picture and a back
// button that returns where the finished scene will return (the registration adds the rest).

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace game {

class RoomShell : public engine::Component {
  public:
    engine::AudioSource* audioSource = nullptr;  // the back button's click

    // The scene the back button opens: the living room.
    std::string ReturnScene() const;
    void OnButton_Back();
};

void BuildRoomShell(engine::Scene& scene, const std::string& backdropPath);

}  // namespace game
