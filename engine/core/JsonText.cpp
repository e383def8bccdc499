/*
 * Parses JSON with a callback that remembers the key being read at each depth, and turns the
 * library's exceptions into an error string. ParseFile loads the file's bytes and hands them to
 * Parse, so both report faults the same way. ToFloat checks a parsed number before narrowing it.
 */
#include "engine/core/JsonText.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace engine {
namespace {
using Json = nlohmann::json;

// Long keys and deep files would make the message itself a problem.
constexpr std::size_t MAX_FIELD_TEXT = 120;

// Array levels leave empty entries, which are skipped: a fault at b in {"a":[{"b": gives "a.b".
std::string FieldText(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        if (key.empty()) continue;
        if (!text.empty()) text += '.';
        text += key;
        if (text.size() > MAX_FIELD_TEXT) return text.substr(0, MAX_FIELD_TEXT) + "...";
    }
    return text;
}
}  // namespace

std::optional<Json> JsonText::Parse(std::string_view text, std::string_view source, std::string& error) {
    // The key being read at each depth, so a fault inside a value can name its field.
    std::vector<std::string> keys;
    auto track = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        const auto level = static_cast<std::size_t>(std::max(depth, 0));
        if (event == Json::parse_event_t::key) {
            // Depth 1 is the outermost object, so its key goes in slot 0; resizing also drops keys
            // left from deeper levels.
            keys.resize(level);
            if (level > 0) keys[level - 1] = parsed.is_string() ? parsed.get<std::string>() : std::string();
        } else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) {
            // A closing container drops the keys inside it but keeps the key that holds it.
            if (keys.size() > level) keys.resize(level);
        }
        // Returning false would make the parser discard the value.
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), track);
    } catch (const Json::exception& e) {
        const std::string field = FieldText(keys);
        error = (source.empty() ? "" : std::string(source) + ": ") + e.what() +
                (field.empty() ? "" : ", in field \"" + field + "\"");
        return std::nullopt;
    }
}

// With nameFile false, parse errors omit the path, but a failed open still names it.
std::optional<Json> JsonText::ParseFile(const std::string& file, std::string& error, bool nameFile) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, nameFile ? file : std::string(), error);
}

bool JsonText::ToFloat(const Json& value, float& out) {
    if (!value.is_number()) return false;
    // Checked as a double first, because converting a value beyond float's range is undefined. On
    // failure out is left untouched.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

}  // namespace engine
