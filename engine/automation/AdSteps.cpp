/*
 * Lets a script act as the ad networks and check the state of their ads. The "ads" step picks a
 * network, changes its state and posts the matching events through Drive or DriveBanner, then
 * advances the runner by a frame. The "expectAds" step reads the same fakes without changing them.
 * A malformed step throws ScriptInputError, while an unmet expectation comes back as text of the
 * form "wanted, found actual", and an empty string means the step passed.
 */
#include "engine/automation/AdSteps.h"

#include "engine/automation/StepArguments.h"

namespace engine {
namespace {

using nlohmann::json;

// The placement the rewarded events name, as the networks' default placement.
constexpr const char* REWARDED_PLACEMENT = "DefaultRewardedVideo";

// Holds borrowed pointers into FakeServices, built afresh on each run of a step.
struct Network {
    std::string name;
    FakeAdNetwork* ads = nullptr;
    FakeAdBanner* banner = nullptr;  // only the primary network has one
};

// The secondary network comes back with a null banner, so code that uses the banner has to test it
// first. Names match exactly, and kind is the step name that the error messages start with.
Network Pick(const json& arg, const FakeServices& fakes, const char* kind) {
    const std::string name = step::Text(step::Field(arg, "network", kind), kind);
    if (name == "primary") return {name, fakes.primaryAds, fakes.primaryBanner};
    if (name == "secondary") return {name, fakes.secondaryAds, nullptr};
    throw ScriptInputError(std::string(kind) + " needs \"network\" primary or secondary, found " +
                           step::Quote(name));
}

const char* FormatName(AdFormat format) {
    return format == AdFormat::Interstitial ? "an interstitial" : "a rewarded video";
}

// One full-screen ad format: readiness, or the end of the ad the game is showing.
std::string Drive(const Network& network, AdFormat format, const std::string& action) {
    // Dereferenced without a test, so both networks in FakeServices must be set before an ads step
    // runs.
    FakeAdNetwork& ads = *network.ads;
    const bool interstitial = format == AdFormat::Interstitial;
    if (action == "ready" || action == "failed") {
        const bool ready = action == "ready";
        // Readiness changes before the event is posted, so a game that asks about the ad while
        // handling the event finds a state that agrees with it.
        interstitial ? ads.SetInterstitialReady(ready) : ads.SetRewardedVideoReady(ready);
        const AdEventType type =
            interstitial
                ? (ready ? AdEventType::InterstitialLoaded : AdEventType::InterstitialFailedToLoad)
                : (ready ? AdEventType::RewardedVideoLoaded : AdEventType::RewardedVideoFailedToLoad);
        // Interstitial events carry an empty placement, and the last field holds an error text for
        // failures only. For example, "video": "failed" posts RewardedVideoFailedToLoad with the
        // rewarded placement and "no fill".
        ads.Post({type, interstitial ? "" : REWARDED_PLACEMENT, ready ? "" : "no fill"});
        return {};
    }
    // An interstitial gives no reward, so "watched" on one leaves this false and ends in the throw
    // below, like an unknown action.
    const bool watched = action == "watched" && !interstitial;
    if (action != "closed" && !watched)
        throw ScriptInputError(std::string("ads needs ") +
                               (interstitial ? "\"interstitial\" ready, failed or closed"
                                             : "\"video\" ready, failed, watched or closed") +
                               ", found " + step::Quote(action));
    // Ending an ad needs one on screen. Its absence is returned as a failed expectation, not
    // thrown, because the script is well formed and it is the game that did not show the ad.
    if (!ads.IsShowing(format))
        return std::string(FormatName(format)) + " showing on the " + network.name + " network, found none";
    ads.EndShowing(format);
    // A watched video posts its reward first and its closing second, while "closed" on a video
    // posts the closing alone, which is how a script plays a player who skips the ad.
    if (watched) ads.Post({AdEventType::RewardedVideoRewarded, REWARDED_PLACEMENT, ""});
    ads.Post({interstitial ? AdEventType::InterstitialClosed : AdEventType::RewardedVideoClosed,
              interstitial ? "" : REWARDED_PLACEMENT, ""});
    return {};
}

std::string DriveBanner(const Network& network, const std::string& action) {
    if (!network.banner) throw ScriptInputError("ads: the " + network.name + " network has no banner");
    if (action != "loaded" && action != "failed")
        throw ScriptInputError("ads needs \"banner\" loaded or failed, found " + step::Quote(action));
    network.banner->Post({action == "loaded" ? AdEventType::BannerLoaded : AdEventType::BannerFailedToLoad,
                          "", action == "loaded" ? "" : "no fill"});
    return {};
}

// Showing is tested before readiness, so an ad that is both reports "showing".
std::string AdState(const FakeAdNetwork& ads, AdFormat format) {
    if (ads.IsShowing(format)) return "showing";
    return ads.IsReady(format) ? "ready" : "none";
}

// A network without a banner and a banner not yet created both read as "none"; "hidden" means that
// it exists but is not visible.
std::string BannerShown(const FakeAdBanner* banner) {
    if (!banner || !banner->Exists()) return "none";
    return banner->IsVisible() ? "visible" : "hidden";
}

}  // namespace

void AddAdSteps(ScriptRunner& runner, const FakeServices& fakes) {
    // The lambda keeps references to runner and fakes, so both must outlive the registered step.
    runner.AddStep("ads", [&runner, &fakes](const json& arg) -> std::string {
        const Network network = Pick(arg, fakes, "ads");
        std::string error;
        bool any = false;
        if (arg.contains("interstitial")) {
            any = true;
            error = Drive(network, AdFormat::Interstitial, step::Text(arg["interstitial"], "ads"));
        }
        // One step may name several formats, handled in the order interstitial, video, banner. The
        // first failure skips the rest, but events already posted stay posted.
        if (error.empty() && arg.contains("video")) {
            any = true;
            error = Drive(network, AdFormat::RewardedVideo, step::Text(arg["video"], "ads"));
        }
        if (error.empty() && arg.contains("banner")) {
            any = true;
            error = DriveBanner(network, step::Text(arg["banner"], "ads"));
        }
        if (!any) throw ScriptInputError("ads needs \"interstitial\", \"video\" or \"banner\"");
        if (error.empty()) runner.Advance(1);  // the network's events reach the game in this frame
        return error;
    });
    runner.AddStep("expectAds", [&fakes](const json& arg) -> std::string {
        const Network network = Pick(arg, fakes, "expectAds");
        struct Check {
            const char* key;
            std::string found;
        };
        // The states of the three formats are taken before comparing, and the first mismatch in
        // this order is the one reported. Wanting "ready" when the video is showing gives "primary
        // video ready, found showing".
        const Check checks[] = {{"interstitial", AdState(*network.ads, AdFormat::Interstitial)},
                                {"video", AdState(*network.ads, AdFormat::RewardedVideo)},
                                {"banner", BannerShown(network.banner)}};
        bool any = false;
        for (const Check& check : checks) {
            if (!arg.contains(check.key)) continue;
            any = true;
            const std::string want = step::Text(arg[check.key], "expectAds");
            if (want != check.found)
                return network.name + " " + check.key + " " + want + ", found " + check.found;
        }
        if (!any) throw ScriptInputError("expectAds needs \"interstitial\", \"video\" or \"banner\"");
        return {};
    });
}

}  // namespace engine
