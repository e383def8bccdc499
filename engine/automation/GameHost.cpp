/*
 * Owns the engine through boot, frames, shutdown and restart, while the store, clock, platform and
 * services are borrowed and outlast each engine. Boot wires these into a new engine before the
 * game registers its scenes, then requests the first one. Frame passes window and service events
 * in ahead of the engine's own frame.
 */
#include "engine/automation/GameHost.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace engine {

GameHost::GameHost(HostOptions options, Platform* platform, PreferenceStore& store, WallClock& clock,
                   GameRegistration registration, Services* services)
    : options_(std::move(options)),
      platform_(platform),
      store_(store),
      clock_(clock),
      registration_(std::move(registration)),
      services_(services) {}

GameHost::~GameHost() {
    Shutdown();
}

bool GameHost::Boot() {
    // Does nothing on the first boot; later it ends the running engine before a new one is made.
    Shutdown();
    Prefs::SetStore(&store_);
    // Adding the boot count gives each boot its own repeatable seed: with seed 1, the boots use 1,
    // 2, 3.
    engine_ = std::make_unique<Engine>(clock_, options_.seed + static_cast<uint64_t>(bootCount_),
                                       options_.backends);
    ++bootCount_;
    engine_->Provide<PreferenceStore>(&store_);
    if (services_) engine_->Provide<Services>(services_);
    // Background scene loads decode the scene's pictures off the game thread.
    AssetRegistry::Get().AttachTo(engine_->scenes());
    if (platform_) {
        engine_->screen() = platform_->screen();
        platform_->Attach(*engine_);
    }
    if (registration_) registration_(*engine_);
    SceneManager& scenes = engine_->scenes();
    // Restart sets the flag and nothing clears it, so from then on each boot starts at build
    // position 0.
    const bool useNamed = !options_.firstScene.empty() && !restartFromBuildStart_;
    if (useNamed) return scenes.LoadScene(options_.firstScene);
    if (scenes.buildList().empty()) {
        Log::Error("the game registered no scenes");
        return false;
    }
    return scenes.LoadScene(0);
}

void GameHost::Shutdown() {
    if (!engine_) return;
    // The order matters: the engine shuts down while the platform is still attached, Detach needs
    // a live engine, and the flush comes last to include preferences written while quitting.
    engine_->Shutdown();
    if (platform_) platform_->Detach(*engine_);
    engine_.reset();
    store_.Flush();
}

bool GameHost::Restart() {
    restartFromBuildStart_ = true;
    return Boot();
}

void GameHost::SetPaused(bool paused) {
    if (!engine_) return;
    engine_->SetApplicationPaused(paused);
    if (paused) store_.Flush();  // everything durable before the application may be killed
}

bool GameHost::Frame(float unscaledDelta) {
    if (!engine_) return false;
    if (platform_) {
        PlatformEvents events = platform_->PollEvents(engine_->input());
        // If both arrive in one poll, the game is paused and then resumed.
        if (events.minimized) SetPaused(true);
        if (events.restored) SetPaused(false);
        if (events.quitRequested) engine_->RequestQuit();
        engine_->screen() = platform_->screen();
    }
    // Outside events (ads, permissions, notifications) reach the game on this thread, before input.
    if (services_) services_->Pump(unscaledDelta);
    engine_->Frame(unscaledDelta);
    if (platform_) platform_->Present();
    return !engine_->quitRequested();
}

}  // namespace engine
