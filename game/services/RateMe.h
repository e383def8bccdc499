#pragma once
// Rate this game, the maker's other apps and sharing a link to the game, for whichever store the build
// is sold in. The static entries serve every screen with such buttons (room HUD, mini-game hub).

#include <string>

#include "engine/scene/Component.h"
#include "game/frame/SelectStore.h"

namespace engine {
class Engine;
struct Settings;
}  // namespace engine

namespace game {

class RateMe : public engine::Component {
  public:
    static RateMe* instance;
    static constexpr const char* SHOW_ALL_SUFFIX = "&showAll=1";

    std::string bundleIdentifier;  // the application's package identifier
    std::string channelName;       // the publisher's name as the store lists it
    std::string emailSubject;
    SelectStore Store = SelectStore::Google_Play;

    void Awake() override;
    void Start() override;
    void OnButton_Rate();
    void OnButton_MoreApps();
    void OnButton_Share();

    // The build's store from the settings; Google Play when none is configured.
    static SelectStore StoreFromSettings(const engine::Settings* settings);
    // The store page of a package, or empty for a store without one.
    static std::string StorePage(const engine::Settings& settings, SelectStore store,
                                 const std::string& packageId);
    // Opens the game's own store page; false when nothing was opened.
    static bool OpenRatePage(engine::Engine& engine, SelectStore store, const std::string& bundleIdentifier);
    // Opens the publisher's app list; channelName keeps its blanks replaced by "+".
    static bool OpenMoreApps(engine::Engine& engine, SelectStore store, const std::string& bundleIdentifier,
                             std::string& channelName);
    // Opens another app's store page (the mini-game hub's app buttons).
    static bool OpenAppPage(engine::Engine& engine, SelectStore store, const std::string& packageId,
                            std::string* openedAddress = nullptr);
    // Hands the game's store page to the platform's share sheet, with the product name as subject.
    static void Share(engine::Engine& engine, SelectStore store, const std::string& bundleIdentifier);
};

}  // namespace game
