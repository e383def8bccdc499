/*
 * Checks the arguments of script steps and words the complaint when one does not fit. The readers
 * return the plain value or throw ScriptInputError, which ScriptRunner reports as a malformed
 * script. Values quoted in messages are shortened in length and depth, so a huge argument cannot
 * flood the report.
 */
#include "engine/automation/StepArguments.h"

#include <cmath>
#include <sstream>

namespace engine::step {
namespace {

using nlohmann::json;

// Containers below this depth are abbreviated: [[[[1]]]] prints as [[[[...]]]].
constexpr int BRIEF_LEVELS = 3;

// Appends the value to out, at most a little past MAX_BRIEF characters and BRIEF_LEVELS deep.
void Append(const json& value, int level, std::string& out) {
    if (out.size() > MAX_BRIEF) return;
    if (!value.is_structured()) {
        // With the replace handler, invalid UTF-8 is substituted; the default would throw while an
        // error is being worded.
        out += value.dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    const bool array = value.is_array();
    if (level >= BRIEF_LEVELS) {
        out += array ? "[...]" : "{...}";
        return;
    }
    out += array ? '[' : '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() <= MAX_BRIEF; ++it) {
        if (!first) out += ", ";
        first = false;
        // Wrapping the key in a json value gives it the same quoting and escaping as a string.
        if (!array) out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace) + ": ";
        Append(*it, level + 1, out);
    }
    out += array ? ']' : '}';
}

// A stream keeps large limits short: DBL_MAX prints as 1.79769e+308, where std::to_string would
// write out over 300 digits.
std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

[[noreturn]] void Bad(const char* what, const std::string& wanted, const json& found) {
    throw ScriptInputError(std::string(what) + " needs " + wanted + ", found " + Brief(found));
}

}  // namespace

std::string Cut(std::string text) {
    if (text.size() > MAX_BRIEF) {
        text.resize(MAX_BRIEF);
        text += "...";
    }
    return text;
}

// The marks are added after the cut, so the closing one survives.
std::string Quote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += Cut(text);
    out += '"';
    return out;
}

std::string Brief(const json& value) {
    std::string out;
    Append(value, 0, out);
    return Cut(std::move(out));
}

// Scans the raw text before parsing. Brackets inside strings do not count, so {"a": [1, "["]} has
// depth 2. It stops as soon as limit is passed, and stray closing brackets are left for the parser
// to refuse.
int NestingDepth(const std::string& text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// The reference points into arg and is valid only as long as arg is.
const json& Field(const json& arg, const char* key, const char* kind) {
    if (!arg.is_object()) Bad(kind, "an object", arg);
    auto it = arg.find(key);
    if (it == arg.end())
        throw ScriptInputError(std::string(kind) + " needs \"" + key + "\", found " + Brief(arg));
    return *it;
}

std::string Text(const json& value, const char* what) {
    if (!value.is_string()) Bad(what, "a string", value);
    return value.get<std::string>();
}

bool Flag(const json& value, const char* what) {
    if (!value.is_boolean()) Bad(what, "true or false", value);
    return value.get<bool>();
}

double Number(const json& value, const char* what, double lo, double hi) {
    const std::string range = "a number from " + NumberText(lo) + " to " + NumberText(hi);
    if (!value.is_number()) Bad(what, range, value);
    const double v = value.get<double>();
    // NaN passes both comparisons, hence the separate test for finite values.
    if (!std::isfinite(v) || v < lo || v > hi) Bad(what, range, value);
    return v;
}

int WholeNumber(const json& value, const char* what, int lo, int hi) {
    const std::string range = "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    if (value.is_number_integer()) {
        // Integers too large for 64 bits are parsed as unsigned or float; both land below.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            // A negative hi is tested first, because cast to unsigned it would become a huge
            // limit.
            if (hi < 0 || v > static_cast<std::uint64_t>(hi)) Bad(what, range, value);
            return static_cast<int>(v);
        }
        const auto v = value.get<std::int64_t>();
        if (v < lo || v > hi) Bad(what, range, value);
        return static_cast<int>(v);
    }
    if (!value.is_number_float()) Bad(what, range, value);
    const double v = value.get<double>();
    // Checked before the cast, since converting an out-of-range double to int is undefined.
    if (!std::isfinite(v) || v != std::floor(v) || v < lo || v > hi) Bad(what, range, value);
    return static_cast<int>(v);
}

}  // namespace engine::step
