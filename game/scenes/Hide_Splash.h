#pragma once
// The start-up scene: switches sound and music on, plays the splash animation, shows hints, and on
// "next" decides between the first start, the bedroom (still asleep) and the first room.

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Hide_Splash : public engine::Component {
  public:
    engine::Image* imageSplash = nullptr;
    engine::GameObject* loadingImage = nullptr;
    engine::GameObject* btnNext = nullptr;  // scale 0 until the splash animation ends
    engine::Text* textHint = nullptr;
    engine::GameObject* hintObject = nullptr;
    std::vector<std::string> hints = DefaultHints();
    int randomHintNumber = 0;

    static constexpr int HINT_COUNT = 7;  // the catalogue's "splash.hint1" to "splash.hint7"
    static std::vector<std::string> DefaultHints();

    void Start() override;
    void OnButton_Next();
    void OnButton_Hint();

    // The scene the start-up decision leads to, from the saved state.
    static std::string NextSceneName(const std::vector<std::string>& buildList);
    // A hint index that differs from the last one (the list must hold at least two hints).
    static int DrawHint(engine::Random& random, int count, int last);

  private:
    engine::Task SplashAnimation();
    engine::Task NextRoutine();
    bool nextPressed_ = false;
};

}  // namespace game
