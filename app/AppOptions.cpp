/*
 * Turns the command line into an AppOptions value or one error line. ParseOptions walks the
 * arguments once from left to right, starting from the struct's defaults, and reads numbers and
 * sizes through helpers that refuse partial or out-of-range text. Rules that combine several
 * options run after the loop, so the order of the options does not matter to them. Nothing here
 * prints or touches files; that is left to the caller.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace app {
namespace {
// The whole text must be the number: from_chars takes no leading space or plus sign, and the end
// check refuses trailing text, so "12px" and "" both fail. A value too large for T fails through
// ec, as does "-1" for the unsigned seed.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// "1080x1920" into its two sides, each within bounds.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The split is at the first x, so "64x64x64" leaves "64x64" for the height, which ParseNumber
    // refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    // Both sides are checked before either output is written, so a refused size leaves width and
    // height as they were.
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < MIN_SIDE || w > MAX_SIDE || h < MIN_SIDE || h > MAX_SIDE) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

const char* UsageText() {
    return "usage: lumi [options]\n"
           "  --headless          run without a window (offscreen rendering, fixed 1/60 s steps)\n"
           "  --data-dir DIR      where saved state lives (default: $XDG_DATA_HOME/lumi)\n"
           "  --fresh-data        start from fresh saved state (removes the game's own files in DIR first)\n"
           "  --seed N            seed of the random generator\n"
           "  --scene NAME        start in this scene instead of the first one\n"
           "  --script FILE       run an automation script headless and exit (see docs/automation.md)\n"
           "  --screenshot FILE   write a PNG of the last frame before exiting\n"
           "  --frames N          run N frames and exit\n"
           "  --size WxH          window or offscreen size in pixels (default 540x960; 64 to 8192 a side)\n"
           "  --monkey N          N frames of random touches and presses; exits 0 unless something broke\n"
           "  --dev               developer keys (see the README): wipe, coins, experience, energies, ...\n"
           "  --help              this text\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            // An argument that starts with two dashes counts as the next option, so "--scene
            // --dev" reports a missing value. A single dash passes, so "--frames -5" gets as far
            // as the number check.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "option " + a + " needs a value (see --help)";
                return false;
            }
            // Moving i past the value keeps the loop from reading it as an option; a still refers
            // to the option's name for later messages.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--dev")
            o.dev = true;
        else if (a == "--fresh-data")
            o.freshData = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            // After parsing, an empty dataDir means the option was not given, so an explicit empty
            // name is refused here.
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder, got an empty name";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, each from " + std::to_string(MIN_SIDE) +
                        " to " + std::to_string(MAX_SIDE) + ", got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "--seed needs a whole number, got '" + v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--frames" || a == "--monkey") {
            if (!value(v)) return std::nullopt;
            // Zero is a valid count; negative numbers are refused because -1 in these fields means
            // the option was not given.
            int n = 0;
            if (!ParseNumber(v, n) || n < 0) {
                error = a + " needs a whole number of frames, got '" + v + "'";
                return std::nullopt;
            }
            (a == "--frames" ? o.frames : o.monkey) = n;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (o.freshData && o.dataDir.empty()) {
        error = "--fresh-data needs --data-dir, so that it never wipes the player's own saved game";
        return std::nullopt;
    }
    // Scripts and the monkey always run headless at a fixed step.
    if (!o.script.empty() || o.monkey >= 0) o.headless = true;
    return o;
}

}  // namespace app
