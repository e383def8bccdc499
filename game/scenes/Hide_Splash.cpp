/*
 * Runs the start-up screen with two coroutines. Start resets the saved settings, shows the current
 * hint and begins a timed animation that ends by scaling up the next button. Pressing that button
 * starts the second coroutine, which asks for an entrance advert, waits a moment and loads the
 * scene chosen from the saved keys. The hint button works beside both and shares only the hint
 * list and its current index with Start.
 */
#include "game/scenes/Hide_Splash.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/frame/Constants.h"
#include "game/frame/Messages.h"
#include "game/frame/TourStage.h"
#include "game/services/AdsManager.h"

namespace game {

using engine::Prefs;
using engine::Tween;

// The keys count from 1 but the list from 0, so "splash.hint1" ends up at index 0 and
// "splash.hint7" at index 6.
std::vector<std::string> Hide_Splash::DefaultHints() {
    std::vector<std::string> hints;
    for (int n = 1; n <= HINT_COUNT; ++n) hints.push_back(Messages::Text("splash.hint" + std::to_string(n)));
    return hints;
}

void Hide_Splash::Start() {
    if (auto* services = engine().Service<engine::Services>(); services && services->device) {
        services->device->SetOrientation(engine::Orientation::Portrait);
        services->device->SetKeepScreenAwake(true);
    }
    // Effects and music are on at every launch, whatever the player chose before.
    Prefs::SetInt(Constants::SOUND, 1);
    Prefs::SetInt(Constants::MUSIC, 1);
    // A tour the game was killed in gives the player's own coins back.
    TourStage::RestoreInterruptedTour();
    if (textHint && !hints.empty()) textHint->SetText(hints[static_cast<size_t>(randomHintNumber)]);
    StartCoroutine(SplashAnimation(), "SplashAnimation");
}

// The ring appears at 1 s and shrinks at 1 + 4 = 5 s, while its 5 s spin would run to 6 s, so it
// is still turning as it disappears. The next button grows at that same moment, in the ring's
// place.
engine::Task Hide_Splash::SplashAnimation() {
    if (imageSplash) Tween::Fade(*imageSplash, 0.5f, 2.0f)->SetIgnoreTimeScale(true);
    co_await engine::WaitForSeconds(1.0);
    if (loadingImage) {
        Tween::Scale(loadingImage->transform(), 1.0f, 0.2f);
        // Ten full turns clockwise.
        Tween::RotateBy(loadingImage->transform(), {0, 0, -3600.0f}, 5.0f)->SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds(4.0);
    if (loadingImage) Tween::Scale(loadingImage->transform(), 0.0f, 0.25f);
    if (btnNext) Tween::Scale(btnNext->transform(), 1.0f, 0.25f);
}

void Hide_Splash::OnButton_Next() {
    // A second press would only repeat the same decision: the first one already leads on.
    if (nextPressed_) return;
    nextPressed_ = true;
    if (btnNext)
        if (auto* button = btnNext->GetComponent<engine::Button>()) button->interactable = false;
    StartCoroutine(NextRoutine(), "NextRoutine");
}

// The order of the checks matters: a missing first-start key wins even over a sleeping pet.
// Otherwise the second scene of the build list is taken, and the living room only when the list
// has fewer than two entries.
std::string Hide_Splash::NextSceneName(const std::vector<std::string>& buildList) {
    if (!Prefs::HasKey(Constants::FIRST_START)) return Constants::FIRST_START_SCENE;
    if (Prefs::HasKey(Constants::IS_SLEEPING) && Prefs::GetInt(Constants::IS_SLEEPING) == 1)
        return Constants::BEDROOM;
    return buildList.size() > 1 ? buildList[1] : std::string(Constants::LIVINGROOM);
}

engine::Task Hide_Splash::NextRoutine() {
    if (AdsManager::instance) AdsManager::instance->ShowEntranceInterstitial();
    co_await engine::WaitForSeconds(0.25);
    engine().scenes().LoadScene(NextSceneName(engine().scenes().buildList()));
}

// Draws again until the result differs: with 7 hints and last = 3, a drawn 3 is thrown away. The
// early return also keeps the loop from running forever, since a single hint could only repeat.
int Hide_Splash::DrawHint(engine::Random& random, int count, int last) {
    if (count < 2) return 0;  // one hint cannot differ from itself
    int next = last;
    while (next == last) next = random.Range(0, count);
    return next;
}

void Hide_Splash::OnButton_Hint() {
    if (hints.empty()) return;
    randomHintNumber = DrawHint(engine().random(), static_cast<int>(hints.size()), randomHintNumber);
    if (textHint) textHint->SetText(hints[static_cast<size_t>(randomHintNumber)]);
    if (hintObject) Tween::ShakeScale(hintObject->transform(), {0.15f, 0.15f, 0.0f}, 0.15f);
}

}  // namespace game
