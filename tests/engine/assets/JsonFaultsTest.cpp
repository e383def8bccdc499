// Faults in the JSON files the game reads end in one message naming the file and the field, never in
// an aborted game: numbers out of range, bad syntax, wrong types.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/animation/AnimationJson.h"
#include "engine/core/JsonText.h"
#include "engine/services/Settings.h"
#include "game/shop/Catalogues.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace {
namespace fs = std::filesystem;

// Runs each faulty JSON text through each loader and checks the message that comes back. The main
// test crosses two tables: a fault gives the text and the fragments to look for, and a loader
// parses that text and returns what was reported. A loader that reports nothing returns "(no
// error)", which then fails the fragment checks. A second test covers numbers that are valid JSON
// but too big for a float.
struct FaultCase {
    const char* name;
    std::string text;
    std::vector<std::string> mentions;  // in the message
};

// A double ends near 1.8e308, so 1e400 overflows with either sign. The price inside an array is
// expected as rows.price, with no element index in the path.
const std::vector<FaultCase> FAULTS = {
    {"a number too big for a double",
     R"({"app": {"productName": "x", "volume": 1e400}})",
     {"number overflow", "field \"app.volume\""}},
    {"a number too small for a double",
     R"({"rows": [{"price": -1e400}]})",
     {"number overflow", "rows.price"}},
    {"bad syntax", "{\n  \"app\": {\"productName\": ,}\n}", {"line 2", "field \"app.productName\""}},
};

// Each loader reads one file holding the text and reports what went wrong.
struct Loader {
    const char* name;
    std::function<std::string(const fs::path& folder, const std::string& text)> load;  // the message
};

const std::vector<Loader> LOADERS = {
    {"JsonText",
     [](const fs::path& folder, const std::string& text) {
         engine::storetest::WriteFile(folder / "data.json", text);
         std::string error;
         return engine::JsonText::ParseFile((folder / "data.json").string(), error) ? "(no error)" : error;
     }},
    {"settings",
     [](const fs::path& folder, const std::string& text) -> std::string {
         engine::storetest::WriteFile(folder / "settings.json", text);
         try {
             engine::Settings::Load(folder / "settings.json");
         } catch (const engine::SettingsError& error) {
             // The declared std::string return type copies the text here; a plain pointer from
             // what() would outlive the exception that owns it.
             return error.what();
         }
         return "(no error)";
     }},
    {"catalogues",
     [](const fs::path& folder, const std::string& text) {
         engine::storetest::WriteFile(folder / "InventoryFoodList.json", text);
         const game::CatalogueLoad load = game::Catalogues::Load(folder);
         return load.errors.empty() ? std::string("(no error)") : load.errors[0];
     }},
    {"animation controller",
     [](const fs::path& folder, const std::string& text) {
         std::string error;
         return engine::AnimationJson::ParseController(text, folder, &error, "test") ? "(no error)" : error;
     }},
};

TEST(JsonFaults, EveryLoaderNamesTheFileAndTheFieldOfEveryFault) {
    for (const Loader& loader : LOADERS) {
        for (const FaultCase& fault : FAULTS) {
            SCOPED_TRACE(std::string(loader.name) + ": " + fault.name);
            engine::storetest::TempFolder folder;
            const std::string message = loader.load(folder.path, fault.text);
            for (const std::string& part : fault.mentions)
                EXPECT_NE(message.find(part), std::string::npos) << message;
            // The controller is parsed from text and has no file path to report, so it is let off;
            // the others must give the folder or the catalogue's file name.
            const bool namesFile = message.find(folder.path.string()) != std::string::npos ||
                                   message.find("InventoryFoodList.json") != std::string::npos ||
                                   std::string(loader.name) == "animation controller";  // parsed from text
            EXPECT_TRUE(namesFile) << message;
        }
    }
}

TEST(JsonFaults, NumbersThatDoNotFitAFloatAreRefused) {
    struct Case {
        const char* json;
        bool fits;
    };
    // The largest float is about 3.4028e38, so 3.4e38 just fits and -1e39 does not. 1e300 is a
    // valid double, so parsing succeeds and the refusal comes from ToFloat. A quoted 12 is
    // refused, not converted.
    const Case cases[] = {{"1e300", false}, {"-1e39", false},  {"3.4e38", true},
                          {"12", true},     {"\"12\"", false}, {"null", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        float value = 0;
        EXPECT_EQ(engine::JsonText::ToFloat(nlohmann::json::parse(c.json), value), c.fits);
    }
    std::string error;
    // One default that does not fit refuses the whole controller with a null result.
    EXPECT_EQ(engine::AnimationJson::ParseController(
                  R"({"parameters": {"speed": {"type": "float", "default": 1e300}}})", ".", &error, "t"),
              nullptr);
    EXPECT_NE(error.find("fits a float"), std::string::npos) << error;
}

}  // namespace
