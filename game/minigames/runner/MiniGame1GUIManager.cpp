/*
 * Runs the runner's menus, in-run counters, shop and the sequence after a crash, working on the
 * static counters in the save manager. ShowCrashScreen starts either a finish timer or a two-stage
 * revive offer; Update advances both, and they end in ShowFinishScreen unless a retry or a used
 * revive stops them. Purchases, pickups and power-up use change the counters, save them and then
 * refresh the shop labels. Power-up numbers start at 1 in BuyPowerUp and UsePowerUp but at 0 for
 * the icons.
 */
#include "game/minigames/runner/MiniGame1GUIManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/Constants.h"
#include "game/minigames/hub/MiniGamePayout.h"
#include "game/minigames/hub/ScreenOrientation.h"
#include "game/minigames/kit/MiniGameScene.h"
#include "game/minigames/runner/MiniGame1LevelManager.h"
#include "game/minigames/runner/MiniGame1MissionManager.h"
#include "game/minigames/runner/MiniGame1MusicHandler.h"
#include "game/minigames/runner/MiniGame1PlayerManager.h"
#include "game/minigames/runner/MiniGame1PowerupManager.h"
#include "game/minigames/runner/MiniGame1SaveManager.h"
#include "game/minigames/runner/MiniGame1Tags.h"
#include "game/services/AdsManager.h"

namespace game {

using Save = MiniGame1SaveManager;

void MiniGame1GUIManager::Start() {
    ScreenOrientation::Set(engine(), engine::Orientation::LandscapeLeft);
    UpdateUIText(Save::coinAmmount, Save::bestDistance);
    if (missionManager) missionManager->LoadData();
    UpdateShopPrices();
}

void MiniGame1GUIManager::Click() const {
    if (auto* music = MiniGame1MusicHandler::instance) music->PlayClickSound();
}

void MiniGame1GUIManager::Show(engine::GameObject* panel, bool visible) {
    if (panel) panel->SetActive(visible);
}

void MiniGame1GUIManager::SetNumber(engine::Text* text, int value, const char* suffix) {
    if (!text) return;
    // A 32-bit int needs at most 11 characters with its sign, so the conversion cannot run out of
    // room.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text->text.assign(digits, end);
    text->text += suffix;
}

void MiniGame1GUIManager::Update() {
    const float delta = time().deltaTime;
    if (finishDelay_.Pass(delta, 1.0f / FINISH_DELAY, false)) ShowFinishScreen();
    // Stage 0 waits 1.5 seconds before the revive icon appears; stage 1 keeps it up for the rest
    // of reviveCountdown, 5.0 - 1.5 = 3.5 seconds by default. The floor of 0.01 avoids dividing by
    // zero or a negative rate when the countdown is 1.5 or less.
    if (reviveOffer_.Pass(delta,
                          reviveStage_ == 0 ? 1.0f / REVIVE_SHOWS_AFTER
                                            : 1.0f / std::max(reviveCountdown - REVIVE_SHOWS_AFTER, 0.01f),
                          false)) {
        if (reviveStage_ == 0) {
            ShowPowerUpIcon(REVIVE_ICON);
            reviveStage_ = 1;
            reviveOffer_.Start();
        } else {
            HidePowerUpIcon(REVIVE_ICON);
            reviveStage_ = 0;
            ShowFinishScreen();
        }
    }
    if (input().BackPressed()) BackKey();
}

void MiniGame1GUIManager::OnApplicationPause(bool paused) {
    // Left alone while either crash timer runs: the finish screen is about to open this same panel
    // with resume disabled, and OnPauseButtonClicked would enable it.
    if (paused && isPlayButtonClicked && !Showing(pausePanel) && !reviveOffer_.running &&
        !finishDelay_.running)
        OnPauseButtonClicked();
}

void MiniGame1GUIManager::BackKey() {
    if (isPlayButtonClicked) {
        // The confirmation window is tested first because it is open together with the pause
        // panel. When resume is disabled, as on the finish screen, the press falls through to
        // OnPauseButtonClicked, which returns at once while the submarine is wrecked.
        if (Showing(confirmationPanel) && Showing(pausePanel))
            CloseConfirmationWindow();
        else if (Showing(pausePanel) && resumeButton && resumeButton->interactable)
            Resume();
        else
            OnPauseButtonClicked();
        return;
    }
    // Sub-panels open while the menu panel stays active, so its visibility alone cannot tell the
    // two levels apart; isOnlyMenuActive does.
    if (Showing(menuPanel) && isOnlyMenuActive)
        BackToMainMenu();
    else if (Showing(missionsPanel) || Showing(shopPanel) || Showing(howToUsePanel) || Showing(infoPanel))
        BackToMenuPanel();
    else
        OnExitButtonClicked();
}

void MiniGame1GUIManager::OnPlayButtonClicked() {
    isPlayButtonClicked = true;
    Click();
    Show(backgroundMover, false);
    Show(mainPanel, false);
    Show(playPanel, true);
    if (levelManager) levelManager->StartLevel();
    // Same order as the first three icons. Revive is left out because its icon appears only as an
    // offer after a crash.
    const std::array<int, 3> stocks = {Save::extraSpeed, Save::shield, Save::sonicWave};
    for (int i = 0; i < 3; ++i)
        if (stocks[static_cast<size_t>(i)] > 0) ShowPowerUpIcon(i);
}

void MiniGame1GUIManager::OnMenuButtonClicked() {
    Click();
    isOnlyMenuActive = true;
    Show(menuPanel, true);
}

void MiniGame1GUIManager::OpenSubPanel(engine::GameObject* panel) {
    Click();
    isOnlyMenuActive = false;
    Show(panel, true);
}

void MiniGame1GUIManager::OnMissionsButtonClicked() {
    if (missionManager) missionManager->LoadData();
    OpenSubPanel(missionsPanel);
}

void MiniGame1GUIManager::OnShopButtonClicked() {
    UpdateShopPrices();
    OpenSubPanel(shopPanel);
}

void MiniGame1GUIManager::OnHowToUseButtonClicked() {
    OpenSubPanel(howToUsePanel);
}

void MiniGame1GUIManager::OnButtonInfoClicked() {
    OpenSubPanel(infoPanel);
}

void MiniGame1GUIManager::BackToMenuPanel() {
    Click();
    isOnlyMenuActive = true;
    for (auto* panel : {missionsPanel, infoPanel, howToUsePanel, shopPanel}) Show(panel, false);
}

void MiniGame1GUIManager::BackToMainMenu() {
    Show(backgroundMover, true);
    Click();
    for (auto* panel : {menuPanel, pausePanel, missionsPanel, shopPanel, howToUsePanel, infoPanel})
        Show(panel, false);
}

void MiniGame1GUIManager::OnExitButtonClicked() {
    minigame::LoadMenu(engine());
}

void MiniGame1GUIManager::OnButton_ExitYes() {
    Click();
    minigame::LoadMenu(engine());
}

void MiniGame1GUIManager::OnButton_ExitNo() {
    Show(exitPanel, false);
}

void MiniGame1GUIManager::ShowConfirmationWindow() {
    Show(confirmationPanel, true);
}

void MiniGame1GUIManager::ConfirmationButtonYesClicked() {
    isPlayButtonClicked = false;
    engine().scenes().LoadScene(Constants::MINI_GAME_1);
}

void MiniGame1GUIManager::CloseConfirmationWindow() {
    Show(confirmationPanel, false);
}

void MiniGame1GUIManager::OnPauseButtonClicked() {
    if (playerManager && playerManager->Wrecked()) return;
    Click();
    if (missionManager) missionManager->LoadData();
    // The finish screen shares this panel and disables the button, so a normal pause has to enable
    // it again.
    if (resumeButton) resumeButton->interactable = true;
    Show(pausePanel, true);
    if (levelManager) levelManager->PauseLevel();
    if (playerManager) playerManager->SetCharacterAnimationRunning(false);
}

void MiniGame1GUIManager::OnResumeButtonClicked() {
    Click();
    Show(pausePanel, false);
    if (levelManager) levelManager->ResumeLevel();
    if (playerManager) playerManager->SetCharacterAnimationRunning(true);
}

void MiniGame1GUIManager::Resume() {
    Show(pausePanel, false);
    if (levelManager) levelManager->ResumeLevel();
}

// The text is rebuilt only when the number differs from the one shown.
void MiniGame1GUIManager::UpdateDistance(int newDist) {
    if (newDist == shownDistance_) return;
    shownDistance_ = newDist;
    SetNumber(distancePlayPage, newDist, "M");
}

void MiniGame1GUIManager::UpdateCoins(int newAmmount) {
    if (newAmmount == shownCoins_) return;
    shownCoins_ = newAmmount;
    SetNumber(coinAmmountPlayPage, newAmmount);
}

void MiniGame1GUIManager::Reset() {
    // Distance and coins shown are not negative in normal play, so -1 forces both updates below to
    // write their 0.
    shownDistance_ = shownCoins_ = -1;
    UpdateDistance(0);
    UpdateCoins(0);
}

void MiniGame1GUIManager::ShowCrashScreen(int distance) {
    if (missionManager) missionManager->LoadData();
    for (int i = 0; i < 3; ++i) HidePowerUpIcon(i);
    // With no revive in stock the run is over: the finish screen follows after FINISH_DELAY and
    // the distance is paid at once, rounded down, so 449 metres give 2 coins and 450 give 3.
    if (Save::revive <= 0) {
        finishDelay_.Start();
        PayMiniGameReward(Payout(distance));
        return;
    }
    reviveStage_ = 0;
    reviveOffer_.Start();
}

void MiniGame1GUIManager::StopReviveOffer() {
    reviveOffer_.Stop();
    reviveStage_ = 0;
}

// Reuses the pause panel as the finish screen; disabling resume is what tells them apart, and
// BackKey relies on it.
void MiniGame1GUIManager::ShowFinishScreen() {
    Show(pausePanel, true);
    if (resumeButton) resumeButton->interactable = false;
    if (levelManager) levelManager->LevelEnded();
    UpdateUIText(Save::coinAmmount, Save::bestDistance);
}

void MiniGame1GUIManager::OnRetryButtonClicked() {
    Click();
    // Both timers must stop before the new run, or one left over from the crash would open the
    // finish screen in the middle of it.
    StopReviveOffer();
    finishDelay_.Stop();
    HidePowerUpIcon(REVIVE_ICON);
    Show(pausePanel, false);
    if (levelManager) levelManager->Restart();
    Reset();
    for (int i = 0; i < 3; ++i) HidePowerUpIcon(i);
    const std::array<int, 3> stocks = {Save::extraSpeed, Save::shield, Save::sonicWave};
    for (int i = 0; i < 3; ++i)
        if (stocks[static_cast<size_t>(i)] > 0) ShowPowerUpIcon(i);
    if (AdsManager::instance) AdsManager::instance->ShowMiniGame1Interstitial();
}

void MiniGame1GUIManager::ShowPowerUpIcon(int powerUpNo) {
    if (powerUpNo >= 0 && powerUpNo < 4) Show(powerupIcons[static_cast<size_t>(powerUpNo)], true);
}

void MiniGame1GUIManager::HidePowerUpIcon(int powerUpNo) {
    if (powerUpNo >= 0 && powerUpNo < 4) Show(powerupIcons[static_cast<size_t>(powerUpNo)], false);
}

// Adds one to the stock matching the tag and saves it. A revive gets no icon here, and an unknown
// name only refreshes the shop.
void MiniGame1GUIManager::ShowPowerup(const std::string& name) {
    if (name == MiniGame1Tags::EXTRA_SPEED) {
        ++Save::extraSpeed;
        ShowPowerUpIcon(0);
    } else if (name == MiniGame1Tags::SHIELD) {
        ++Save::shield;
        ShowPowerUpIcon(1);
    } else if (name == MiniGame1Tags::SONIC_BLAST) {
        ++Save::sonicWave;
        ShowPowerUpIcon(2);
    } else if (name == MiniGame1Tags::REVIVE) {
        ++Save::revive;
    } else {
        UpdateShopPrices();
        return;
    }
    Save::SaveData();
    UpdateShopPrices();
}

// Prices are kept as text, so "40" is parsed to 40. An index past the list, or text that does not
// start with a number, gives 0.
int MiniGame1GUIManager::Price(size_t item) const {
    if (item >= shopPrices.size()) return 0;
    int value = 0;
    const std::string& text = shopPrices[item];
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void MiniGame1GUIManager::UpdateShopPrices() {
    for (size_t i = 0; i < shopItemsPrices.size(); ++i)
        if (shopItemsPrices[i] && i < shopPrices.size()) shopItemsPrices[i]->SetText(shopPrices[i]);
    const std::array<int, 4> stocks = {Save::extraSpeed, Save::shield, Save::sonicWave, Save::revive};
    for (size_t i = 0; i < 4; ++i) SetNumber(shopItemsAmmount[i], stocks[i]);
    // Sprite 0 is for sale, 1 owned, 2 selected. With skin 1 worn the buttons show 1 and 2;
    // otherwise the first shows 2 and the second 1 or 0, depending on whether it was bought.
    const bool second = Save::currentSkinID == 1;
    if (playerShopButtons[0]) playerShopButtons[0]->sprite = buttonSprites[second ? 1 : 2];
    if (playerShopButtons[1])
        playerShopButtons[1]->sprite = buttonSprites[second ? 2 : (Save::skin2Unlocked == 1 ? 1 : 0)];
    SetNumber(coinAmmountShop, Save::coinAmmount);
}

void MiniGame1GUIManager::UpdateUIText(int coinsAmmount, int bestDistance) {
    SetNumber(coinAmmountShop, coinsAmmount);
    SetNumber(distanceBest, bestDistance, "M");
}

// Changes the skin in the save fields and on screen but does not write the save; callers follow
// with SaveData.
void MiniGame1GUIManager::SetSubmarine(int skin) {
    Save::currentSkinID = skin;
    if (player) player->sprite = skin == 0 ? subs1 : subs2;
    if (playerManager) playerManager->ChangeSkin(skin);
}

// Numbers 1 to 4 buy a stocked power-up, 5 selects the first submarine free of charge, and 6
// selects the second, buying it if needed. Other numbers do nothing beyond the click.
void MiniGame1GUIManager::BuyPowerUp(int powerUpNo) {
    Click();
    static constexpr std::array<const char*, 4> NAMES = {MiniGame1Tags::EXTRA_SPEED, MiniGame1Tags::SHIELD,
                                                         MiniGame1Tags::SONIC_BLAST, MiniGame1Tags::REVIVE};
    if (powerUpNo >= 1 && powerUpNo <= 4) {
        const int price = Price(static_cast<size_t>(powerUpNo - 1));
        // The exact price is enough: 40 coins buy a 40-coin item and leave 0.
        if (Save::coinAmmount - price < 0) return;
        Save::coinAmmount -= price;
        std::array<int*, 4> stocks = {&Save::extraSpeed, &Save::shield, &Save::sonicWave, &Save::revive};
        ++*stocks[static_cast<size_t>(powerUpNo - 1)];
        Save::SaveData();
        if (missionManager) missionManager->ShopEvent(NAMES[static_cast<size_t>(powerUpNo - 1)]);
        UpdateShopPrices();
        return;
    }
    if (powerUpNo == 5) {
        if (Save::currentSkinID == 0) return;
        SetSubmarine(0);
        Save::SaveData();
        UpdateShopPrices();
        if (playerManager) playerManager->ChangeCollider();
        return;
    }
    if (powerUpNo != 6) return;
    if (Save::skin2Unlocked == 1 && Save::currentSkinID == 1) {
        if (playerManager) playerManager->ChangeCollider();
        return;
    }
    // Paid for once, at the fifth price in the list; when already unlocked, the code goes straight
    // to selecting it.
    if (Save::skin2Unlocked != 1) {
        const int price = Price(4);
        if (Save::coinAmmount - price < 0) {
            if (playerManager) playerManager->ChangeCollider();
            return;
        }
        Save::coinAmmount -= price;
        Save::skin2Unlocked = 1;
    }
    SetSubmarine(1);
    Save::SaveData();
    UpdateShopPrices();
    if (playerManager) playerManager->ChangeCollider();
}

void MiniGame1GUIManager::UsePowerUp(int powerUpNo) {
    auto* music = MiniGame1MusicHandler::instance;
    if (powerUpNo == 4) {
        if (music) music->PlayReviveSound();
        // Stopped first, or the countdown would run on and show the finish screen over the revived
        // run.
        StopReviveOffer();
        if (levelManager) levelManager->ReviveUsed();
        if (powerupManager) powerupManager->Revive();
        --Save::revive;
        Save::SaveData();
        UpdateShopPrices();
        HidePowerUpIcon(REVIVE_ICON);
        for (int i = 0; i < 3; ++i)  // the stocked power-ups come back with the submarine
            if (std::array<int, 3>{Save::extraSpeed, Save::shield, Save::sonicWave}[static_cast<size_t>(i)] >
                0)
                ShowPowerUpIcon(i);
        return;
    }
    if (powerUpNo < 1 || powerUpNo > 3 || !playerManager || !playerManager->CanUsePowerup()) return;
    if (music) music->PlayPowerupUsedSound();
    std::array<int*, 3> stocks = {&Save::extraSpeed, &Save::shield, &Save::sonicWave};
    // A reference into the save fields, so the decrement below changes the stored count itself.
    int& stock = *stocks[static_cast<size_t>(powerUpNo - 1)];
    if (stock <= 0) return;
    --stock;
    Save::SaveData();
    UpdateShopPrices();
    // Hidden even if more are in stock; the icon returns with a pickup, a revive or the next run.
    HidePowerUpIcon(powerUpNo - 1);
    if (!powerupManager) return;
    if (powerUpNo == 1)
        powerupManager->ExtraSpeed();
    else if (powerUpNo == 2)
        powerupManager->Shield();
    else
        powerupManager->SonicBlast();
}

void MiniGame1GUIManager::OnSoundButtonClicked() {
    // The click is requested before the setting changes.
    Click();
    if (auto* music = MiniGame1MusicHandler::instance) music->OnButtonSound();
}

void MiniGame1GUIManager::OnMusicButtonClicked() {
    Click();
    if (auto* music = MiniGame1MusicHandler::instance) music->OnButtonMusic();
}

}  // namespace game
