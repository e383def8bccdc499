#pragma once
// The runner's screens: the main screen and its menu panels, the in-run counters, pause and finish,
// the revive offer after a crash, the power-up buttons and the shop.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1LevelManager;
class MiniGame1PlayerManager;
class MiniGame1MissionManager;
class MiniGame1PowerupManager;
class MiniGame1SubmarineAnimator;

class MiniGame1GUIManager : public engine::Component {
  public:
    static inline MiniGame1GUIManager* instance = nullptr;
    static constexpr float FINISH_DELAY = 2.0f;
    static constexpr float REVIVE_SHOWS_AFTER = 1.5f;
    static constexpr int PAYOUT_METRES = 150;
    static constexpr int REVIVE_ICON = 3;

    engine::SpriteRenderer* player = nullptr;
    engine::SpritePtr subs1, subs2;
    MiniGame1SubmarineAnimator* sub1 = nullptr;
    MiniGame1SubmarineAnimator* sub2 = nullptr;
    MiniGame1LevelManager* levelManager = nullptr;
    MiniGame1PlayerManager* playerManager = nullptr;
    MiniGame1MissionManager* missionManager = nullptr;
    MiniGame1PowerupManager* powerupManager = nullptr;
    engine::GameObject* backgroundMover = nullptr;  // the main screen's title: away while "isPlaying"
    engine::GameObject *menuPanel = nullptr, *pausePanel = nullptr, *missionsPanel = nullptr,
                       *shopPanel = nullptr, *howToUsePanel = nullptr, *infoPanel = nullptr,
                       *confirmationPanel = nullptr, *exitPanel = nullptr;
    engine::GameObject* mainPanel = nullptr;  // the main screen's buttons
    engine::GameObject* playPanel = nullptr;  // the in-run counters and buttons
    engine::Text *coinAmmountPlayPage = nullptr, *distancePlayPage = nullptr;
    engine::Text *coinAmmountShop = nullptr, *distanceBest = nullptr;
    std::array<engine::Text*, 5> shopItemsPrices{};
    std::array<engine::Text*, 4> shopItemsAmmount{};
    engine::Button* resumeButton = nullptr;
    std::array<engine::GameObject*, 4> powerupIcons{};  // speed boost, shield, sonic blast, revive
    std::array<engine::Image*, 2> playerShopButtons{};
    std::array<engine::SpritePtr, 3> buttonSprites;  // for sale, owned, selected
    float reviveCountdown = 5.0f;
    std::vector<std::string> shopPrices = {"40", "30", "50", "80", "300"};
    bool isOnlyMenuActive = true;
    bool isPlayButtonClicked = false;

    void Awake() override { BindInstance(instance); }
    void Start() override;
    void Update() override;
    // The app sent to the background mid-run comes back to the pause screen, not to a crash.
    void OnApplicationPause(bool paused) override;

    void OnPlayButtonClicked();
    void OnPauseButtonClicked();
    void OnResumeButtonClicked();
    void OnRetryButtonClicked();
    void OnMenuButtonClicked();
    void BackToMainMenu();
    void BackToMenuPanel();
    void OnMissionsButtonClicked();
    void OnShopButtonClicked();
    void OnHowToUseButtonClicked();
    void OnButtonInfoClicked();
    void OnSoundButtonClicked();
    void OnMusicButtonClicked();
    void OnExitButtonClicked();
    void OnButton_ExitYes();
    void OnButton_ExitNo();
    void ShowConfirmationWindow();
    void ConfirmationButtonYesClicked();
    void CloseConfirmationWindow();
    void BuyPowerUp(int powerUpNo);
    void UsePowerUp(int powerUpNo);

    void ShowCrashScreen(int distance);
    void ShowFinishScreen();
    void ShowPowerup(const std::string& name);
    void UpdateDistance(int newDist);
    void UpdateCoins(int newAmmount);
    void ShowPowerUpIcon(int powerUpNo);
    void HidePowerUpIcon(int powerUpNo);
    void UpdateShopPrices();
    void UpdateUIText(int coinsAmmount, int bestDistance);
    void Reset();
    void Resume();
    bool reviveOffered() const { return reviveOffer_.running; }

    // The coins a crash at this distance pays into the pet's wallet.
    static int Payout(int distance) { return distance / PAYOUT_METRES; }

  private:
    void Click() const;
    static void Show(engine::GameObject* panel, bool visible);
    static bool Showing(const engine::GameObject* panel) { return panel && panel->activeSelf(); }
    void StopReviveOffer();
    void OpenSubPanel(engine::GameObject* panel);
    void BackKey();
    int Price(size_t item) const;
    void SetSubmarine(int skin);
    static void SetNumber(engine::Text* text, int value, const char* suffix = "");

    MiniGame1Progress finishDelay_;
    MiniGame1Progress reviveOffer_;
    int reviveStage_ = 0;
    int shownDistance_ = -1;
    int shownCoins_ = -1;
};

}  // namespace game
