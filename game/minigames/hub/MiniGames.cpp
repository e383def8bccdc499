#include "game/minigames/hub/MiniGames.h"

#include "engine/scene/Engine.h"
#include "engine/services/Settings.h"
#include "game/frame/Constants.h"
#include "game/minigames/hub/ScreenOrientation.h"
#include "game/services/AdsManager.h"
#include "game/services/RateMe.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

MiniGames* MiniGames::instance = nullptr;

void MiniGames::Start() {
    BindInstance(instance);
    // The scene's loading overlay is added after the menu is built.
    if (!LoadingRaycaster) LoadingRaycaster = engine().FindObjectOfType<LoadingOverlay>(true);
    ScreenOrientation::Set(engine(), engine::Orientation::Portrait);
    // Some mini-games pause by stopping time and can be left while paused.
    engine().time().timeScale = 1.0f;
}

void MiniGames::OnButton_MiniGame1() {
    LoadScene(Constants::MINI_GAME_1);
}
void MiniGames::OnButton_MiniGame2() {
    LoadScene(Constants::MINI_GAME_2);
}
void MiniGames::OnButton_MiniGame3() {
    LoadScene(Constants::MINI_GAME_3);
}
void MiniGames::OnButton_MiniGame4() {
    LoadScene(Constants::MINI_GAME_4);
}
void MiniGames::OnButton_MiniGame5() {
    LoadScene(Constants::MINI_GAME_5);
}

void MiniGames::LoadScene(const std::string& scene) {
    if (async) return;  // one load at a time; the first one wins
    if (LoadingRaycaster)
        async = LoadingRaycaster->Load(scene);
    else
        async = engine().scenes().LoadSceneAsync(scene);
}

void MiniGames::OnButton_Close() {
    LoadingScene();
    if (AdsManager::instance) AdsManager::instance->ShowMiniGamesExitInterstitial();
}

void MiniGames::LoadingScene() {
    LoadScene(Constants::LIVINGROOM);
}

void MiniGames::OnButton_OpenApp(const std::string& gameID) {
    // The room HUD's store selection when one is loaded; it is set from the same setting.
    const SelectStore store = UIButtonHandler::instance
                                  ? UIButtonHandler::instance->Store
                                  : RateMe::StoreFromSettings(engine().Service<engine::Settings>());
    RateMe::OpenAppPage(engine(), store, gameID, &generatedURL);
}

}  // namespace game
