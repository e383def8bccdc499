// The static facade: it forwards to the store set, and without one it still works and says so once.
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include "engine/storage/MemoryPreferenceStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace engine {
namespace {

// Replaces the base Flush with a counter, so a test can see that Save arrives as exactly one
// Flush, while values keep the in-memory behaviour of the base class.
class FlushCountingStore : public MemoryPreferenceStore {
  public:
    void Flush() override { ++flushes; }
    int flushes = 0;
};

class PrefsTest : public testing::Test {
  protected:
    ~PrefsTest() override {
        // The test body's local store is already gone here, so it must be unset first; DeleteAll
        // then reaches the fallback instead of a dangling store. The log member is still alive, so
        // it captures anything logged meanwhile.
        Prefs::SetStore(nullptr);
        Prefs::DeleteAll();  // leave the process-wide fallback empty for the next test
    }
    storetest::LogCapture log;
};

TEST_F(PrefsTest, ForwardsEveryOperationToTheStoreSet) {
    FlushCountingStore store;
    Prefs::SetStore(&store);
    Prefs::SetInt("Coins", 120);
    Prefs::SetFloat("livingroomEnergy", 40.5f);
    Prefs::SetString("LastRoom", "BathRoom");
    Prefs::SetInt("Temporary", 1);
    Prefs::DeleteKey("Temporary");
    Prefs::Save();

    EXPECT_EQ(&Prefs::Store(), &store);
    EXPECT_EQ(store.GetInt("Coins"), 120);
    EXPECT_EQ(Prefs::GetFloat("livingroomEnergy"), 40.5f);
    EXPECT_EQ(Prefs::GetString("LastRoom"), "BathRoom");
    EXPECT_EQ(Prefs::GetInt("Missing", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("Temporary"));
    EXPECT_EQ(store.flushes, 1);
    Prefs::DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(PrefsTest, WithoutAStoreKeepsValuesInMemoryAndLogsOncePerStretch) {
    Prefs::SetStore(nullptr);
    Prefs::SetInt("Coins", 3);
    EXPECT_EQ(Prefs::GetInt("Coins"), 3);
    EXPECT_TRUE(Prefs::HasKey("Coins"));
    Prefs::Save();
    // Four calls ran without a store, yet they share one error line.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    MemoryPreferenceStore store;
    Prefs::SetStore(&store);
    // Values held by the fallback are not copied into a store set later.
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    Prefs::SetStore(nullptr);
    EXPECT_EQ(Prefs::GetInt("Coins"), 3);
    // Setting a store ended the first stretch, so the next use without one logs again.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
