// Behaviour every preference store backend must share; the SQLite one is also checked after reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "engine/platform/sqlite/SqlitePreferenceStore.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace engine {
namespace {
using ValueType = PreferenceStore::ValueType;

// SqliteUnsaved: a store whose file cannot be made, so every change waits in memory for a later save.
enum class Backend { Memory, Sqlite, SqliteReopened, SqliteUnsaved };

// Supplies the last part of each test's name. GoogleTest needs these names to be unique and free
// of blanks and punctuation.
std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    switch (info.param) {
        case Backend::Memory:
            return "Memory";
        case Backend::Sqlite:
            return "Sqlite";
        case Backend::SqliteReopened:
            return "SqliteReopened";
        case Backend::SqliteUnsaved:
            return "SqliteUnsaved";
    }
    return "Unknown";
}

// Runs each TEST_P below once per backend on a new store. Test bodies write, call Reopen, then
// read, so the same expectations cover values held in memory and values read back from disk.
class PreferenceStoreTest : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        // A regular file takes the place where File() expects a folder, so the database beneath it
        // cannot be created.
        if (GetParam() == Backend::SqliteUnsaved)
            storetest::WriteFile(folder.path / "blocker", "not a folder");
        // The memory store is wrapped as a base class pointer explicitly, since both branches of
        // the conditional need a common type.
        store = GetParam() == Backend::Memory ? std::unique_ptr<PreferenceStore>(new MemoryPreferenceStore)
                                              : SqlitePreferenceStore::Open(File());
        log.lines.clear();  // the unsaved backend says once that it cannot save; that is its point
        // Confirms that Open really returned the SQLite store, even for the unsaved backend;
        // otherwise those runs could pass while testing another class.
        ASSERT_TRUE(GetParam() == Backend::Memory || dynamic_cast<SqlitePreferenceStore*>(store.get()));
    }

    // Between writing and reading: the reopened backend must find everything on disk.
    void Reopen() {
        if (GetParam() != Backend::SqliteReopened) return;
        // The old store is destroyed before the file is opened again. Assigning directly would
        // open the second store while the first still existed.
        store.reset();
        store = SqlitePreferenceStore::Open(File());
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
    }

    std::filesystem::path File() const {
        return GetParam() == Backend::SqliteUnsaved ? folder.path / "blocker" / "prefs.db"
                                                    : folder.path / "prefs.db";
    }

    storetest::LogCapture log;
    storetest::TempFolder folder;
    // Declared last and therefore destroyed first, so the store is gone before its folder and the
    // log capture are.
    std::unique_ptr<PreferenceStore> store;
};

// Bit-exact, so -0.0 and the last float digit count; any NaN stands for NaN.
void ExpectSameFloat(float actual, float expected) {
    // NaN has many bit patterns and compares unequal to itself, so it needs its own check.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
        return;
    }
    std::uint32_t actualBits = 0;
    std::uint32_t expectedBits = 0;
    // Copying the bytes exposes what == hides: 0.0 and -0.0 compare equal, but their bits are
    // 0x00000000 and 0x80000000.
    std::memcpy(&actualBits, &actual, sizeof actual);
    std::memcpy(&expectedBits, &expected, sizeof expected);
    EXPECT_EQ(actualBits, expectedBits) << actual << " vs " << expected;
}

// None of the cases below writes 7, 7.5 or "fallback", so getting one of them back proves that the
// default was used.
constexpr int INT_DEFAULT = 7;
constexpr float FLOAT_DEFAULT = 7.5f;
constexpr const char* STRING_DEFAULT = "fallback";

// A write and what each getter should return afterwards. Fields left out keep the defaults, so the
// case that stores the int 42 also expects 7.5 from GetFloat and "fallback" from GetString.
struct TypedCase {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    ValueType type;
    int intValue = INT_DEFAULT;
    float floatValue = FLOAT_DEFAULT;
    std::string stringValue = STRING_DEFAULT;
};

// Every case is read through all three getters, with and without a default. A stored value answers
// only the getter of its own type; there is no conversion, so the string "12" does not read as an
// int.
TEST_P(PreferenceStoreTest, ReadsFollowTheLastWriteAndReturnTheDefaultForOtherTypes) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<TypedCase> cases = {
        {"absent", [](PreferenceStore&) {}, ValueType::None},
        {"int", [](PreferenceStore& s) { s.SetInt("k", 42); }, ValueType::Int, 42},
        {"int zero is present", [](PreferenceStore& s) { s.SetInt("k", 0); }, ValueType::Int, 0},
        {"int min", [](PreferenceStore& s) { s.SetInt("k", std::numeric_limits<int>::min()); },
         ValueType::Int, std::numeric_limits<int>::min()},
        {"int max", [](PreferenceStore& s) { s.SetInt("k", std::numeric_limits<int>::max()); },
         ValueType::Int, std::numeric_limits<int>::max()},
        {"float", [](PreferenceStore& s) { s.SetFloat("k", 0.1f); }, ValueType::Float, INT_DEFAULT, 0.1f},
        {"negative zero", [](PreferenceStore& s) { s.SetFloat("k", -0.0f); }, ValueType::Float, INT_DEFAULT,
         -0.0f},
        {"float max", [](PreferenceStore& s) { s.SetFloat("k", std::numeric_limits<float>::max()); },
         ValueType::Float, INT_DEFAULT, std::numeric_limits<float>::max()},
        {"float denormal",
         [](PreferenceStore& s) { s.SetFloat("k", std::numeric_limits<float>::denorm_min()); },
         ValueType::Float, INT_DEFAULT, std::numeric_limits<float>::denorm_min()},
        {"infinity", [](PreferenceStore& s) { s.SetFloat("k", -inf); }, ValueType::Float, INT_DEFAULT, -inf},
        {"nan", [](PreferenceStore& s) { s.SetFloat("k", nan); }, ValueType::Float, INT_DEFAULT, nan},
        {"string", [](PreferenceStore& s) { s.SetString("k", "hello"); }, ValueType::String, INT_DEFAULT,
         FLOAT_DEFAULT, "hello"},
        {"empty string is present", [](PreferenceStore& s) { s.SetString("k", std::string_view()); },
         ValueType::String, INT_DEFAULT, FLOAT_DEFAULT, ""},
        {"string with zero byte", [](PreferenceStore& s) { s.SetString("k", std::string_view("a\0b", 3)); },
         ValueType::String, INT_DEFAULT, FLOAT_DEFAULT, std::string("a\0b", 3)},
        {"digits stay a string", [](PreferenceStore& s) { s.SetString("k", "12"); }, ValueType::String,
         INT_DEFAULT, FLOAT_DEFAULT, "12"},
        {"int overwritten",
         [](PreferenceStore& s) {
             s.SetInt("k", 1);
             s.SetInt("k", 2);
         },
         ValueType::Int, 2},
        {"int replaced by string",
         [](PreferenceStore& s) {
             // A key holds one value of one type. After the string is written, GetInt must return
             // the default 7, not the earlier 1.
             s.SetInt("k", 1);
             s.SetString("k", "now text");
         },
         ValueType::String, INT_DEFAULT, FLOAT_DEFAULT, "now text"},
        {"string replaced by float",
         [](PreferenceStore& s) {
             s.SetString("k", "x");
             s.SetFloat("k", 3.0f);
         },
         ValueType::Float, INT_DEFAULT, 3.0f},
        {"float replaced by int",
         [](PreferenceStore& s) {
             // The numbers are close on purpose: GetFloat must now give 7.5, neither the old 3.5
             // nor the new int converted to 3.0.
             s.SetFloat("k", 3.5f);
             s.SetInt("k", 3);
         },
         ValueType::Int, 3},
        {"deleted",
         [](PreferenceStore& s) {
             s.SetInt("k", 1);
             s.DeleteKey("k");
         },
         ValueType::None},
        {"written again after delete",
         [](PreferenceStore& s) {
             s.SetInt("k", 1);
             s.DeleteKey("k");
             // Writing after a delete may use another type, and the deleted int must not show
             // through.
             s.SetFloat("k", 2.5f);
         },
         ValueType::Float, INT_DEFAULT, 2.5f},
        {"other key deleted",
         [](PreferenceStore& s) {
             s.SetInt("k", 5);
             // These keys differ from "k" only by case or by one extra letter, so a loose
             // comparison would delete the wrong entry.
             s.DeleteKey("K");
             s.DeleteKey("kk");
         },
         ValueType::Int, 5},
        {"deleted all",
         [](PreferenceStore& s) {
             s.SetInt("k", 1);
             s.SetString("j", "x");
             s.DeleteAll();
         },
         ValueType::None},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, and the reopened backend keeps its data on disk, so each case
        // has to start by emptying it.
        store->DeleteAll();
        c.write(*store);
        Reopen();
        // An absent key and a stored zero or empty string differ here and in HasKey, although the
        // getters without a default return the same for both.
        EXPECT_EQ(store->TypeOf("k"), c.type);
        EXPECT_EQ(store->HasKey("k"), c.type != ValueType::None);
        EXPECT_EQ(store->GetInt("k", INT_DEFAULT), c.intValue);
        ExpectSameFloat(store->GetFloat("k", FLOAT_DEFAULT), c.floatValue);
        EXPECT_EQ(store->GetString("k", STRING_DEFAULT), c.stringValue);
        // Without a default the reader gets 0, 0.0 or "".
        EXPECT_EQ(store->GetInt("k"), c.type == ValueType::Int ? c.intValue : 0);
        // A stored float was already compared above; only the built-in default of 0.0 remains to
        // be checked.
        if (c.type != ValueType::Float) ExpectSameFloat(store->GetFloat("k"), 0.0f);
        EXPECT_EQ(store->GetString("k"), c.type == ValueType::String ? c.stringValue : "");
    }
    // Applies to the unsaved backend too: SetUp cleared its one notice, so later changes must not
    // log again.
    EXPECT_EQ(log.Problems(), "");
}

// Byte order puts capitals before small letters, and "COINS" before "Coins" because 'O' is 0x4F
// and 'o' is 0x6F.
TEST_P(PreferenceStoreTest, KeysAreCaseSensitiveAndListedInByteOrder) {
    store->SetInt("coins", 1);
    store->SetInt("Coins", 2);
    store->SetInt("COINS", 3);
    store->SetInt("b", 4);
    store->SetInt("\xc3\xa9t\xc3\xa9", 5);  // "été": bytes above 0x7f sort after ASCII
    store->SetInt("a", 6);
    store->DeleteKey("b");
    Reopen();
    EXPECT_EQ(store->GetInt("coins"), 1);
    EXPECT_EQ(store->GetInt("Coins"), 2);
    EXPECT_EQ(store->GetInt("COINS"), 3);
    // A spelling that was not written must not match any of the three that were.
    EXPECT_FALSE(store->HasKey("cOins"));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"COINS", "Coins", "a", "coins", "\xc3\xa9t\xc3\xa9"}));
}

// Keys and values that would break a store that pastes text into SQL or treats it as a pattern.
TEST_P(PreferenceStoreTest, OddKeysAndValuesAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "",
        "'",
        "\"",
        "'; DROP TABLE prefs; --",
        "\"); DELETE FROM prefs; --",
        "x' OR '1'='1",
        "%",
        "_",
        "?1",
        ":key",
        "a;b;c",
        std::string("zero\0byte", 9),
        "line\nbreak\ttab",
        "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",      // Cyrillic
        "\xf0\x9f\x90\xbe Lumi",                 // emoji
        "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e",  // Japanese
        std::string(5000, 'k'),
    };
    store->SetInt("Coins", 250);  // a bystander that an injected statement would hit
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The value repeats the odd key and adds a closing quote with a statement, so both are
        // tested as data in one write.
        store->SetString(keys[i], "value of " + keys[i] + "'); DELETE FROM prefs; --");
    }
    store->DeleteKey("%");  // must not act as a wildcard
    Reopen();

    std::vector<std::string> expectedKeys = keys;
    // The expected list is what was written, less the deleted "%" and plus the bystander.
    // std::string compares its characters as unsigned bytes, so this sort gives the order Keys()
    // must use, with the empty key first and non-ASCII keys last.
    expectedKeys.erase(std::find(expectedKeys.begin(), expectedKeys.end(), "%"));
    expectedKeys.push_back("Coins");
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(store->Keys(), expectedKeys);
    for (const std::string& key : keys) {
        if (key == "%") continue;
        EXPECT_EQ(store->GetString(key), "value of " + key + "'); DELETE FROM prefs; --") << key;
    }
    EXPECT_EQ(store->GetInt("Coins"), 250);
    EXPECT_EQ(log.Problems(), "");
}

// A new backend needs an enum value, a name in BackendName, its setup in the fixture and an entry
// here; without the entry its tests do not run.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest,
                         testing::Values(Backend::Memory, Backend::Sqlite, Backend::SqliteReopened,
                                         Backend::SqliteUnsaved),
                         BackendName);

}  // namespace
}  // namespace engine
