/*
 * Checks that Settings::Load accepts the shipped settings file and rejects damaged ones with a
 * message that pinpoints the problem. The broken cases start from the shipped document, change one
 * field through a JSON pointer, write the result to a temporary folder and search the error text
 * for the file path and the field. Because of this the cases depend on the shipped file's
 * structure, including at least two cross promotion entries.
 */
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace engine {
namespace {
using nlohmann::json;

// Climbs two levels from the test data folder, so root/tests/data leads to
// root/assets/settings.json. A trailing slash in the macro would use up one of the two steps.
std::filesystem::path ShippedSettings() {
    return std::filesystem::path(LUMI_TEST_DATA_DIR).parent_path().parent_path() / "assets" / "settings.json";
}

// Parsed anew on each call, so a caller can alter its copy without affecting the next case.
json ShippedDocument() {
    std::ifstream in(ShippedSettings());
    return json::parse(in);
}

// Turns the outcome into text. Only SettingsError is caught; another exception type escapes and
// fails the test. The fallback text contains neither a path nor a field name, so a file that loads
// unexpectedly fails the searches too.
std::string LoadError(const std::filesystem::path& file) {
    try {
        Settings::Load(file);
    } catch (const SettingsError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(SettingsFile, ShippedFileLoads) {
    Settings settings = Settings::Load(ShippedSettings());
    EXPECT_EQ(settings.app.productName, "My Pet: Lumi");
    EXPECT_EQ(settings.app.packageIdentifier, "studio.lumi.mypet");
    EXPECT_FALSE(settings.app.publisherName.empty());
    EXPECT_EQ(settings.store.googlePlayMarketPrefix, "market://details?id=");
    EXPECT_EQ(settings.store.googlePlayDetailsPrefix, "https://play.google.com/store/apps/details?id=");
    EXPECT_FALSE(settings.primaryAds.interstitialUnitId.empty());
    EXPECT_FALSE(settings.secondaryAds.appKey.empty());
    EXPECT_GE(settings.adSimulation.fillRate, 0.0);
    EXPECT_LE(settings.adSimulation.fillRate, 1.0);
    EXPECT_FALSE(settings.crossPromotion.entries.empty());
    // The assets folder is taken from where the settings file lies, not from a field in it.
    EXPECT_EQ(settings.assetsDir, ShippedSettings().parent_path());
}

struct BrokenField {
    const char* pointer;  // where the shipped document is changed
    json value;           // null removes the field
    // Matched as a substring, so several entries give only the beginning of the message.
    const char* expected;
};

TEST(SettingsFile, ErrorsNameTheFileAndTheField) {
    const BrokenField cases[] = {
        {"/app/productName", nullptr, "field 'app.productName' is missing"},
        {"/store/selected", "Other_Store",
         "field 'store.selected' must be Google_Play, Amazon_Store or App_Store"},
        {"/app/publisherName", "", "field 'app.publisherName' must not be empty"},
        {"/ads/primary", 3, "field 'ads.primary' must be an object"},
        {"/ads/secondary/appKey", 42, "field 'ads.secondary.appKey' must be a string"},
        {"/ads/simulation/enabled", 1, "field 'ads.simulation.enabled' must be true or false"},
        {"/ads/simulation/fillRate", "high", "field 'ads.simulation.fillRate' must be a number"},
        {"/ads/simulation/fillRate", 1.5, "field 'ads.simulation.fillRate' must be between 0 and 1"},
        {"/ads/simulation/loadDelaySeconds", -1, "field 'ads.simulation.loadDelaySeconds' must be between 0"},
        {"/store/googlePlayDetailsPrefix", "javascript:alert(1)",
         "field 'store.googlePlayDetailsPrefix' must be an http(s) or market address"},
        {"/links/privacyPolicy", "file:///etc/passwd", "field 'links.privacyPolicy' must be an http(s)"},
        {"/crossPromotion/entries/0/id", "1001",
         "field 'crossPromotion.entries[0].id' must be a whole number"},
        {"/crossPromotion/entries/1/image", "../../outside.png",
         "field 'crossPromotion.entries[1].image' must be a relative path inside the assets folder"},
        {"/crossPromotion/entries/1/image", "/etc/passwd",
         "field 'crossPromotion.entries[1].image' must be a relative"},
        {"/crossPromotion/entries", json::object(), "field 'crossPromotion.entries' must be a list"},
    };
    test::TempDir dir;
    for (const auto& broken : cases) {
        json document = ShippedDocument();
        json::json_pointer pointer(broken.pointer);
        if (broken.value.is_null()) {
            // Erasing needs the containing object and the last key: /app/productName becomes the
            // object at /app and the key productName.
            document.at(pointer.parent_pointer()).erase(pointer.back());
        } else {
            // Unlike operator[], at() throws when the path does not exist, so a pointer that no
            // longer fits the shipped file stops the test instead of adding a new field.
            document.at(pointer) = broken.value;
        }
        auto file = dir.Write("settings.json", document.dump(2));
        std::string message = LoadError(file);
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(broken.expected), std::string::npos) << broken.pointer << ": " << message;
    }
}

TEST(SettingsFile, UnreadableFilesNameTheFile) {
    test::TempDir dir;
    auto missing = dir.path / "absent.json";
    std::string message = LoadError(missing);
    EXPECT_NE(message.find(missing.string() + ": cannot open"), std::string::npos) << message;

    // The value is absent after productName, which stands on the third line of this text; the
    // message must report that line.
    auto malformed = dir.Write("settings.json", "{\n  \"app\": {\n    \"productName\": ,\n  }\n}\n");
    message = LoadError(malformed);
    EXPECT_NE(message.find(malformed.string() + ": malformed JSON"), std::string::npos) << message;
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;

    // This is valid JSON, so it passes the parser and must be refused for having a list at the top
    // level.
    auto notAnObject = dir.Write("list.json", "[1, 2]");
    EXPECT_NE(LoadError(notAnObject).find("must be an object"), std::string::npos);
}

}  // namespace
}  // namespace engine
