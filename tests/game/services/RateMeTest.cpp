// Rate, more apps and share open the build's own store, with the publisher's name made address-safe.
#include <gtest/gtest.h>

#include "engine/platform/services/fake/FakeServices.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/services/RateMe.h"
#include "tests/game/minigames/MiniGameFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using game::RateMe;
using game::SelectStore;

// One store's expected results. The addresses are written out in full, so a change in how RateMe
// joins the bundle identifier or publisher name shows up as a plain text difference.
struct StoreCase {
    const char* store;
    const char* rate;      // empty: nothing opens
    const char* moreApps;  // empty: nothing opens
    const char* shared;
};

TEST(RateMe, EachStoreOpensItsOwnPagesAndTheThirdNone) {
    const StoreCase cases[] = {
        {"Google_Play", "https://play.google.com/store/apps/details?id=studio.lumi.mypet",
         "https://play.google.com/store/apps/developer?id=Lumi+Toy+Studio",
         "https://play.google.com/store/apps/details?id=studio.lumi.mypet"},
        {"Amazon_Store", "https://www.amazon.com/gp/mas/dl/android?p=studio.lumi.mypet",
         "https://www.amazon.com/gp/mas/dl/android?p=studio.lumi.mypet&showAll=1",
         "https://www.amazon.com/gp/mas/dl/android?p=studio.lumi.mypet"},
        {"App_Store", "", "", ""},
    };
    // Each store gets its own preferences, settings, fakes and engine, so the opened addresses and
    // shares recorded for one case cannot leak into the next.
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.store);
        engine::MemoryPreferenceStore store;
        engine::Prefs::SetStore(&store);
        // The shipped settings supply the bundle identifier and the share subject checked below;
        // just the store and the publisher name are replaced.
        engine::Settings settings = test::ShippedSettings();
        settings.store.selected = c.store;
        settings.app.publisherName = "Lumi Toy Studio";  // three words, two blanks
        engine::FakeServices fakes = engine::MakeFakeServices(settings);
        {
            // The inner block ends the engine while its services, settings and preferences still
            // exist.
            test::TestEngine t;
            t->Provide<engine::Services>(&fakes.services);
            t->Provide<engine::Settings>(&settings);
            t.LoadBuilt("Room", [](engine::Scene& s) { s.CreateObject("RateMe").AddComponent<RateMe>(); });
            t.Frames(1);  // started
            RateMe& rate = *RateMe::instance;
            EXPECT_EQ(rate.bundleIdentifier, "studio.lumi.mypet");
            rate.OnButton_Rate();
            rate.OnButton_MoreApps();
            // The second press checks that the stored channel name is stable: its blanks became
            // plus signs on the first press, and converting it again must give the same text and
            // the same address.
            rate.OnButton_MoreApps();
            EXPECT_EQ(rate.channelName, "Lumi+Toy+Studio") << "pressing again changes nothing more";
            rate.OnButton_Share();
            // Built in the order of the presses: rate once, then more apps twice. Empty addresses
            // are skipped, so Google_Play and Amazon_Store expect three openings and App_Store
            // expects an empty list.
            std::vector<std::string> expected;
            for (const char* address : {c.rate, c.moreApps, c.moreApps})
                if (*address) expected.emplace_back(address);
            EXPECT_EQ(fakes.links->OpenedAddresses(), expected);
            // Sharing goes through its own call and not through the opened addresses, so one share
            // is expected for App_Store too. The size is asserted first because the next lines
            // index into the list.
            ASSERT_EQ(fakes.links->Shares().size(), 1u);
            EXPECT_EQ(fakes.links->Shares()[0].subject, "My Pet: Lumi");
            EXPECT_EQ(fakes.links->Shares()[0].text, c.shared);
        }
        engine::Prefs::SetStore(nullptr);
    }
}

TEST(RateMe, TheStoreComesFromTheSettings) {
    engine::Settings settings;
    // Without settings the choice falls back to Google_Play instead of failing.
    EXPECT_EQ(RateMe::StoreFromSettings(nullptr), SelectStore::Google_Play);
    for (auto [name, store] : {std::pair{"Google_Play", SelectStore::Google_Play},
                               std::pair{"Amazon_Store", SelectStore::Amazon_Store},
                               std::pair{"App_Store", SelectStore::App_Store}}) {
        // The same settings object is changed in place, so StoreFromSettings has to read the name
        // on each call; a remembered first answer would fail on the second store.
        settings.store.selected = name;
        EXPECT_EQ(RateMe::StoreFromSettings(&settings), store) << name;
    }
}

}  // namespace
