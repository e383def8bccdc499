/*
 * Loads the settings file into a Settings value, checking every field it reads. Load parses the
 * text to a JSON tree, then walks it section by section through a SettingsReader, whose typed
 * getters all go through Field. The first problem throws a SettingsError, so a caller gets either
 * a completely filled Settings or none. Fields that are not asked for are ignored.
 */
#include "engine/services/Settings.h"

#include "engine/core/JsonText.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/services/AddressPolicy.h"

namespace engine {
namespace {
using nlohmann::json;

std::string Join(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : parent + "." + std::string(key);
}

// Walks the settings document and turns every problem into an error naming the file and the field.
class SettingsReader {
  public:
    explicit SettingsReader(const std::filesystem::path& file) : fileName(file.string()) {}

    [[noreturn]] void Fail(const std::string& field, std::string_view problem) const {
        throw SettingsError(fileName + ": field '" + field + "' " + std::string(problem));
    }

    // The parent must already be the object that holds the field: only the part after the last dot
    // is looked up, while the full path serves the error text. For "ads.primary.appId" the key is
    // "appId", searched in the primary section. The returned reference points into the parsed
    // document and lives only as long as it does.
    const json& Field(const json& parent, const std::string& path, json::value_t type,
                      std::string_view typeName) const {
        auto dot = path.rfind('.');
        std::string key = dot == std::string::npos ? path : path.substr(dot + 1);
        auto found = parent.find(key);
        if (found == parent.end()) Fail(path, "is missing");
        if (!HasType(*found, type)) Fail(path, "must be " + std::string(typeName));
        return *found;
    }

    const json& Object(const json& parent, const std::string& path) const {
        return Field(parent, path, json::value_t::object, "an object");
    }

    std::string String(const json& parent, const std::string& path) const {
        auto text = Field(parent, path, json::value_t::string, "a string").get<std::string>();
        if (text.empty()) Fail(path, "must not be empty");
        return text;
    }

    std::string Address(const json& parent, const std::string& path) const {
        auto address = String(parent, path);
        if (!AddressPolicy::IsOpenable(address)) Fail(path, "must be an http(s) or market address");
        return address;
    }

    std::string AssetPath(const json& parent, const std::string& path) const {
        auto text = String(parent, path);
        std::filesystem::path relative(text);
        // A root name alone counts too: on Windows "C:image.png" is not absolute, yet it leaves
        // the assets folder.
        bool escapes = relative.is_absolute() || relative.has_root_name() || relative.has_root_directory();
        // Any ".." part is refused, even in "a/../b", which would stay inside. The check is on the
        // text only; whether the file exists is not tested.
        for (const auto& part : relative) escapes = escapes || part == "..";
        if (escapes) Fail(path, "must be a relative path inside the assets folder");
        return text;
    }

    // Both bounds are allowed values, and a whole number such as 1 is accepted as well as 1.0.
    double Number(const json& parent, const std::string& path, double minimum, double maximum) const {
        double value = Field(parent, path, json::value_t::number_float, "a number").get<double>();
        if (value < minimum || value > maximum) {
            Fail(path, "must be between " + Format(minimum) + " and " + Format(maximum));
        }
        return value;
    }

    bool Bool(const json& parent, const std::string& path) const {
        return Field(parent, path, json::value_t::boolean, "true or false").get<bool>();
    }

    std::int64_t Integer(const json& parent, const std::string& path) const {
        const json& value = Field(parent, path, json::value_t::number_integer, "a whole number");
        // The parser keeps non-negative whole numbers as unsigned 64-bit, so one above INT64_MAX
        // would turn negative in the conversion below.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) Fail(path, "is too large");
        return value.get<std::int64_t>();
    }

  private:
    // Integers count as numbers, and unsigned values as integers, the way a person writes them.
    static bool HasType(const json& value, json::value_t type) {
        switch (type) {
            case json::value_t::number_float:
                return value.is_number();
            case json::value_t::number_integer:
                // True for signed and unsigned storage alike, but not for 1.0, which is parsed as
                // a floating-point number.
                return value.is_number_integer();
            default:
                return value.type() == type;
        }
    }

    static std::string Format(double value) {
        // to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5". For
        // 86400 the cut stops at the decimal point, which protects the zeros before it; the point
        // itself is then dropped.
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    std::string fileName;
};

json ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(file.string() + ": cannot open the settings file");
    // Stream-buffer iterators copy every byte, whereas formatted reading would skip whitespace,
    // including that inside strings.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // The message carries the line, the column and the field of the fault.
    if (auto parsed = JsonText::Parse(text, file.string() + ": malformed JSON", error))
        return std::move(*parsed);
    throw SettingsError(error);
}

// Appends one entry per list element, in file order; an empty list is valid. Errors carry the
// zero-based position, for example "crossPromotion.entries[2].id" for the third element.
void ReadCrossPromotion(const SettingsReader& reader, const json& root, Settings::CrossPromotion& out) {
    const std::string base = "crossPromotion";
    const json& section = reader.Object(root, base);
    out.listUrl = reader.Address(section, Join(base, "listUrl"));
    out.backupListUrl = reader.Address(section, Join(base, "backupListUrl"));
    const json& entries = reader.Field(section, Join(base, "entries"), json::value_t::array, "a list");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string path = Join(base, "entries") + "[" + std::to_string(i) + "]";
        // Checked here because Field expects an object as its parent and would report a missing id
        // instead of the wrong type.
        if (!entries[i].is_object()) reader.Fail(path, "must be an object");
        out.entries.push_back({reader.Integer(entries[i], Join(path, "id")),
                               reader.AssetPath(entries[i], Join(path, "image")),
                               reader.Address(entries[i], Join(path, "storeAddress"))});
    }
}
}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    json root = ParseFile(file);
    SettingsReader reader(file);
    // Valid JSON can still be a list or a bare value at the top, which has no fields to read.
    if (!root.is_object()) reader.Fail("(top level)", "must be an object");

    Settings settings;
    // The folder holding the settings file becomes the assets folder; it is empty when the file is
    // given as a bare name.
    settings.assetsDir = file.parent_path();

    const json& app = reader.Object(root, "app");
    settings.app.productName = reader.String(app, "app.productName");
    settings.app.packageIdentifier = reader.String(app, "app.packageIdentifier");
    settings.app.publisherName = reader.String(app, "app.publisherName");

    const json& store = reader.Object(root, "store");
    settings.store.googlePlayMarketPrefix = reader.Address(store, "store.googlePlayMarketPrefix");
    settings.store.googlePlayDetailsPrefix = reader.Address(store, "store.googlePlayDetailsPrefix");
    settings.store.googlePlayDeveloperPrefix = reader.Address(store, "store.googlePlayDeveloperPrefix");
    settings.store.amazonAppPrefix = reader.Address(store, "store.amazonAppPrefix");
    settings.store.selected = reader.String(store, "store.selected");
    // The comparison is exact, including case and underscore.
    if (settings.store.selected != "Google_Play" && settings.store.selected != "Amazon_Store" &&
        settings.store.selected != "App_Store")
        reader.Fail("store.selected", "must be Google_Play, Amazon_Store or App_Store");

    const json& links = reader.Object(root, "links");
    settings.publisherPageAddress = reader.Address(links, "links.publisherPage");
    settings.privacyPolicyAddress = reader.Address(links, "links.privacyPolicy");

    const json& ads = reader.Object(root, "ads");
    const json& primary = reader.Object(ads, "ads.primary");
    settings.primaryAds.appId = reader.String(primary, "ads.primary.appId");
    settings.primaryAds.bannerUnitId = reader.String(primary, "ads.primary.bannerUnitId");
    settings.primaryAds.interstitialUnitId = reader.String(primary, "ads.primary.interstitialUnitId");
    settings.primaryAds.rewardedVideoUnitId = reader.String(primary, "ads.primary.rewardedVideoUnitId");
    const json& secondary = reader.Object(ads, "ads.secondary");
    settings.secondaryAds.appKey = reader.String(secondary, "ads.secondary.appKey");
    const json& simulation = reader.Object(ads, "ads.simulation");
    // Upper limit for both simulated durations; zero is allowed as the lower one.
    constexpr double DAY_SECONDS = 86400.0;
    settings.adSimulation.enabled = reader.Bool(simulation, "ads.simulation.enabled");
    settings.adSimulation.fillRate = reader.Number(simulation, "ads.simulation.fillRate", 0.0, 1.0);
    settings.adSimulation.loadDelaySeconds =
        reader.Number(simulation, "ads.simulation.loadDelaySeconds", 0.0, DAY_SECONDS);
    settings.adSimulation.houseAdCountdownSeconds =
        reader.Number(simulation, "ads.simulation.houseAdCountdownSeconds", 0.0, DAY_SECONDS);

    ReadCrossPromotion(reader, root, settings.crossPromotion);
    return settings;
}

}  // namespace engine
