/*
 * Walks the keys of a JSON object and copies each recognised one into the SpriteSource once its
 * value has been checked. Parsing stops at the first bad key, so keys handled before it have
 * already changed source when false comes back. A caller that needs all or nothing has to pass a
 * scratch copy.
 */
#include "engine/assets/SpriteSettings.h"

#include "engine/core/JsonText.h"

#include <array>

namespace engine {
namespace {
// Accepts exactly N numbers, so a pivot of three values is refused rather than cut short. On
// failure out may be partly filled, which is why Parse reads into a local array and copies to
// source only after success.
template <size_t N>
bool Numbers(const nlohmann::json& value, const char* key, std::array<float, N>& out, std::string& error) {
    if (!value.is_array() || value.size() != N) {
        error = std::string("'") + key + "' must be a list of " + std::to_string(N) + " numbers";
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        if (!JsonText::ToFloat(value[i], out[i])) {
            error = std::string("'") + key + "' must be a list of " + std::to_string(N) + " numbers";
            return false;
        }
    }
    return true;
}
}  // namespace

bool SpriteSettings::Parse(const nlohmann::json& settings, SpriteSource& source, std::string& error) {
    if (!settings.is_object()) {
        error = "the settings must be an object";
        return false;
    }
    for (const auto& [key, value] : settings.items()) {
        if (key == "pixelsPerUnit") {
            float perUnit = 0;
            if (!JsonText::ToFloat(value, perUnit) || perUnit <= 0.0f) {
                error = "'pixelsPerUnit' must be a number above 0";
                return false;
            }
            source.pixelsPerUnit = perUnit;
        } else if (key == "pivot") {
            std::array<float, 2> p{};
            if (!Numbers(value, "pivot", p, error)) return false;
            source.pivot = {p[0], p[1]};
        } else if (key == "border") {
            std::array<float, 4> b{};
            if (!Numbers(value, "border", b, error)) return false;
            source.border = {b[0], b[1], b[2], b[3]};
        } else if (key == "rect") {
            std::array<float, 4> r{};
            if (!Numbers(value, "rect", r, error)) return false;
            source.rect = Rect{r[0], r[1], r[2], r[3]};
        } else if (key != "comment") {
            // A misspelt key is an error, so it cannot silently leave a default in place.
            error = "unknown key '" + key + "' (allowed: pixelsPerUnit, pivot, border, rect, comment)";
            return false;
        }
    }
    return true;
}

}  // namespace engine
