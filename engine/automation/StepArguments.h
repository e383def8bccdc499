#pragma once
// Reading a step's arguments: wrong types and out-of-range numbers are bad input (the script is
// malformed, not failed), and values are described in bounded text whatever their size or depth.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A step the runner cannot carry out as written: unknown kind, missing field, wrong type, bad number.
class ScriptInputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace step {

// Deepest nesting a script file may have; deeper files are refused before parsing.
constexpr int MAX_DEPTH = 64;
// Longest description of a value in a message.
constexpr std::size_t MAX_BRIEF = 120;

// The value as JSON text, cut to MAX_BRIEF characters and three levels ("[...]" below).
std::string Brief(const nlohmann::json& value);
// Text cut to MAX_BRIEF characters ("..." added).
std::string Cut(std::string text);
// Text cut as above, in double quotes.
std::string Quote(const std::string& text);
// The deepest nesting of arrays and objects in JSON text (strings skipped); stops counting past limit.
int NestingDepth(const std::string& text, int limit);

// The field of an object argument; throws ScriptInputError when it is missing.
const nlohmann::json& Field(const nlohmann::json& arg, const char* key, const char* kind);
std::string Text(const nlohmann::json& value, const char* what);
bool Flag(const nlohmann::json& value, const char* what);
// A finite number in [lo, hi].
double Number(const nlohmann::json& value, const char* what, double lo, double hi);
// A whole number in [lo, hi] (3 and 3.0 are whole, 3.7 is not).
int WholeNumber(const nlohmann::json& value, const char* what, int lo, int hi);

}  // namespace step
}  // namespace engine
