#pragma once
// Parses the game's JSON files so that no fault in them (bad syntax, a number out of range) can end the
// game: every error becomes one message naming the source, the place and the field it was in.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
  public:
    // Nothing (and error set to "<source>: <what>, in field \"a.b\"") when the text is not valid JSON; an
    // empty source leaves out its part.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source,
                                               std::string& error);
    // Reads the whole file first; a missing or unreadable file is an error too.
    static std::optional<nlohmann::json> ParseFile(const std::string& file, std::string& error,
                                                   bool nameFile = true);

    // A number that fits a float (1e300 does not); false for anything else.
    static bool ToFloat(const nlohmann::json& value, float& out);
};

}  // namespace engine
