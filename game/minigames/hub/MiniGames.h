#pragma once
// The mini-game menu: starts one of the five mini-games, opens another app's store page, or goes back
// to the living room.

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "game/frame/LoadingOverlay.h"

namespace game {

class MiniGames : public engine::Component {
  public:
    static MiniGames* instance;

    std::shared_ptr<engine::AsyncOperation> async;  // the background load this menu started, if any
    LoadingOverlay* LoadingRaycaster = nullptr;     // shows the load's progress
    std::string generatedURL;                       // the last store page opened

    void Start() override;

    void OnButton_MiniGame1();
    void OnButton_MiniGame2();
    void OnButton_MiniGame3();
    void OnButton_MiniGame4();
    void OnButton_MiniGame5();
    void LoadScene(const std::string& scene);
    // Back to the living room, then the exit interstitial over the loading overlay.
    void OnButton_Close();
    void LoadingScene();
    // Opens the store page of another of the publisher's apps.
    void OnButton_OpenApp(const std::string& gameID);
};

}  // namespace game
