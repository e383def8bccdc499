#pragma once
// The tour bathroom's sink: a tap on the sink piece while the tour allows it starts a tooth brushing
// there, which marks the bathroom busy brushing until the brushing clip has ended.

#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace game {

class TutorialSink : public engine::Component {
  public:
    bool usable = false;  // only while the tour points at the sink
    engine::AudioSource* audioSource = nullptr;

    // Starts the brushing (when usable, the bathroom is not busy and the grown-up idles).
    void OnButton_Sink();

  private:
    engine::Task Brushing();
};

}  // namespace game
