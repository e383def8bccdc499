#include "game/services/AdsManager.h"

// Stand-ins until the mini-game interstitials are counted and shown.
namespace game {

void AdsManager::ShowMiniGame1Interstitial() {}
void AdsManager::ShowMiniGame2Interstitial() {}
void AdsManager::ShowMiniGame3Interstitial() {}
void AdsManager::ShowMiniGame4Interstitial() {}
void AdsManager::ShowMiniGame5Interstitial() {}
void AdsManager::ShowMiniGamesExitInterstitial() {}

}  // namespace game
