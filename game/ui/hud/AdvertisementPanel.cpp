/*
 * Handles the two answers to the free-coins offer. Yes asks for a rewarded video, or shows a
 * message panel when there is no ads manager, then runs the no path, which plays the click and
 * fires the close trigger.
 */
#include "game/ui/hud/AdvertisementPanel.h"

#include "game/services/AdsManager.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

void AdvertisementPanel::OnButton_Yes() {
    if (AdsManager::instance)
        AdsManager::instance->ShowFreeCoinsRewardVideo();
    else if (UIButtonHandler::instance)  // no advertising at all: the same answer as no video
        UIButtonHandler::instance->ShowItemPurchasePanel("", false, AdsManager::NO_ADS_MESSAGE);
    OnButton_No();
}

void AdvertisementPanel::OnButton_No() {
    if (UIButtonHandler::instance) UIButtonHandler::instance->PlayButtonSound();
    SlidingPanel::Fire(&gameObject(), SlidingPanel::CLOSE);
}

}  // namespace game
