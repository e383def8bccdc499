/*
 * Drives the game from a JSON list of steps and reports the first one that fails. A file is
 * vetted, read and parsed, then handed to Run, which checks the kind of every step before RunStep
 * carries them out in order. A step answers with an empty string or "<expected>, found <found>";
 * exceptions for unusable arguments are caught in Run and mark the script, not the game, as at
 * fault. Steps that need game time go through Advance, which moves the wall clock and the host's
 * frames together.
 */
#include "engine/automation/ScriptRunner.h"

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "engine/automation/ObjectLookup.h"
#include "engine/automation/StepArguments.h"
#include "engine/core/Log.h"
#include "engine/scene/Introspection.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

using nlohmann::json;

using step::Quote;

// Gives the stored type along with the value, so a failed expectPref shows when only the type
// differs: "int 1" against "float 1".
std::string Describe(PreferenceStore& store, const std::string& key) {
    switch (store.TypeOf(key)) {
        case PreferenceStore::ValueType::None:
            return "no value";
        case PreferenceStore::ValueType::Int:
            return "int " + std::to_string(store.GetInt(key));
        case PreferenceStore::ValueType::Float: {
            std::ostringstream out;
            out << "float " << store.GetFloat(key);
            return out.str();
        }
        case PreferenceStore::ValueType::String:
            return "string " + Quote(store.GetString(key));
    }
    return "?";
}

// The dynamic_cast lets T be an interface such as IPressable. The first match in component order
// wins; the object keeps ownership of what is returned.
template <class T>
T* FindOn(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// Empty means "not a step": not an object, no key, several keys, or one key that is itself empty.
// Run refuses all of these.
std::string StepKind(const json& step) {
    if (!step.is_object() || step.size() != 1) return {};
    return step.begin().key();
}

// Must match the branches of RunStep. A kind with a branch but no entry here is refused by Run
// unless it was added with AddStep; an entry without a branch passes that check and throws only
// when its turn comes, after earlier steps have run.
constexpr const char* BUILT_IN_STEPS[] = {
    "load",       "advance",     "press",      "tap",          "swipe",       "drag",         "touch",
    "hold",       "key",         "clock",      "clockAdvance", "pauseApp",    "resumeApp",    "restart",
    "setPref",    "deletePref",  "expectPref", "expectNoPref", "expectScene", "expectActive", "expectAbsent",
    "expectText", "expectState", "screenshot", "log"};

// Longest a script waits, in real time, for a scene being prepared in the background.
constexpr auto MAX_LOAD_WAIT = std::chrono::seconds(20);
// Larger scripts are refused before reading: no real script comes near.
constexpr std::uintmax_t MAX_SCRIPT_BYTES = 4u << 20;
// Longest a finger may rest on an object in one hold step.
constexpr double MAX_HOLD_SECONDS = 60.0;
// Furthest a touch may lie outside the screen, in pixels.
constexpr double MAX_TOUCH_PIXELS = 100000.0;

// For faults of the script itself; a failed expectation leaves malformed false.
ScriptResult Malformed(std::string message) {
    return {false, std::move(message), true};
}

std::string ScriptName(const std::filesystem::path& file) {
    return step::Cut(file.string());
}

// A whole number for an int pref, a float in float range for a float pref.
int IntValue(const json& v, const char* what) {
    // Also takes a float without a fraction, so 3.0 is read as 3 while 3.5 is refused.
    return step::WholeNumber(v, what, INT_MIN, INT_MAX);
}
// The range is checked while the value is still a double, so 1e39 is refused before the narrowing
// cast.
float FloatValue(const json& v, const char* what) {
    return static_cast<float>(step::Number(v, what, -FLT_MAX, FLT_MAX));
}

}  // namespace

// Both are kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(GameHost& host, ManualWallClock& clock) : host_(host), clock_(clock) {}

// Adding the same kind again replaces its handler. A built-in kind cannot be overridden, because
// RunStep looks here last. Handlers must be in place before Run, which checks kinds up front.
void ScriptRunner::AddStep(std::string kind, StepHandler handler) {
    extraSteps_[std::move(kind)] = std::move(handler);
}

void ScriptRunner::Advance(int frames) {
    for (int i = 0; i < frames && host_.running(); ++i) {
        // The clock moves first, so the frame already sees its own time.
        clock_.AdvanceSeconds(STEP);
        host_.Frame(STEP);
    }
    // Scenes are prepared on a worker thread, in real time; a script's frames run faster than that on a
    // busy machine. Frames go on until a load the game let activate has landed, so no script depends on
    // the machine's speed.
    const auto deadline = std::chrono::steady_clock::now() + MAX_LOAD_WAIT;
    // Measured on the steady clock because the wall clock belongs to the script. After the
    // deadline the script simply goes on, and a later expectation has to notice the absent scene.
    // Advance(0) waits here as well.
    while (host_.running() && host_.engine().scenes().activationAwaited() &&
           std::chrono::steady_clock::now() < deadline) {
        // Gives the worker real time between frames. Each round still moves the game by one STEP,
        // so a slow load adds game time beyond what the step asked for: at most about 10 000
        // rounds fit in 20 s, or some 167 s of game clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        clock_.AdvanceSeconds(STEP);
        host_.Frame(STEP);
    }
}

std::optional<std::string> ScriptRunner::CheckFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // A missing file is let through here so that the next check can give it the clearer "not
    // found" message.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return "cannot read script " + ScriptName(file) + ": " + ec.message();
    // Works on the status already fetched and does not go back to the disk.
    if (!std::filesystem::exists(status)) return "script file not found: " + ScriptName(file);
    if (!std::filesystem::is_regular_file(status)) return "script " + ScriptName(file) + " is not a file";
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot read script " + ScriptName(file) + ": " + ec.message();
    if (size > MAX_SCRIPT_BYTES)
        return "script " + ScriptName(file) + " is larger than " + std::to_string(MAX_SCRIPT_BYTES) +
               " bytes";
    return std::nullopt;
}

ScriptResult ScriptRunner::RunFile(const std::filesystem::path& file) {
    // Comes before reading, since the whole file is about to be loaded into memory.
    if (auto why = CheckFile(file)) return Malformed(*why);
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return Malformed("cannot open script " + ScriptName(file));
    // Stream-buffer iterators copy the bytes as they are; formatted reading would drop white
    // space.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return Malformed("cannot read script " + ScriptName(file));
    // The parser copes with any depth, but printing or walking such a value would not.
    if (step::NestingDepth(text, step::MAX_DEPTH) > step::MAX_DEPTH)
        return Malformed("script " + ScriptName(file) + " nests arrays or objects deeper than " +
                         std::to_string(step::MAX_DEPTH) + " levels");
    json script;
    try {
        script = json::parse(text);
    } catch (const json::exception& e) {
        // The parser's message can repeat text from the script, hence the cut.
        return Malformed("script " + ScriptName(file) + " is not valid JSON: " + step::Cut(e.what()));
    }
    return Run(script);
}

bool ScriptRunner::IsKnownStep(const std::string& kind) const {
    for (const char* known : BUILT_IN_STEPS)
        if (kind == known) return true;
    return extraSteps_.count(kind) > 0;
}

// Stops at the first failing step; what earlier steps did to the game and its prefs stays done. An
// empty list of steps succeeds.
ScriptResult ScriptRunner::Run(const json& script) {
    if (!script.is_object() || !script.contains("steps") || !script["steps"].is_array())
        return Malformed("a script is an object {\"steps\": [...]}");
    // Reading a const object with [] requires the key to exist, which the check above has
    // established.
    const json& steps = script["steps"];
    // Every step kind is checked before the first runs, so a typo never runs half a script.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string where = "step " + std::to_string(i + 1) + ": ";
        const std::string kind = StepKind(steps[i]);
        if (kind.empty())
            return Malformed(where + "a step object with one key, found " + step::Brief(steps[i]));
        if (!IsKnownStep(kind)) return Malformed(where + "a known step kind, found " + step::Quote(kind));
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string where = "step " + std::to_string(i + 1) + ": ";
        std::string error;
        try {
            // The result is the game's answer: empty for success, otherwise a failure with
            // malformed left false. A wrong argument arrives as an exception instead.
            error = RunStep(steps[i]);
        } catch (const ScriptInputError& e) {
            return Malformed(where + e.what());
        } catch (const json::exception& e) {
            // Thrown by at() for an absent key and by get() for a wrong type, which many steps use
            // without checking first.
            return Malformed(where + "a well-formed step, found " + step::Cut(e.what()));
        }
        if (!error.empty()) return {false, where + error};
    }
    return {};
}

GameObject* ScriptRunner::FindUnique(const std::string& name, bool includeInactive, std::string& error) {
    return lookup::FindUnique(host_.engine(), name, includeInactive, error);
}

// Asks the components in order and takes the first that yields a point; one without a point does
// not end the search. The engine's worldToScreenPoint hook, which may be unset, is the fallback.
// On failure, error is filled in the form RunStep returns.
std::optional<Vector2> ScriptRunner::ScreenPointOf(GameObject& object, std::string& error) {
    for (const auto& c : object.components())
        if (auto* placement = dynamic_cast<IScreenPlacement*>(c.get()))
            if (auto p = placement->ScreenPoint()) return p;
    if (host_.engine().worldToScreenPoint)
        if (auto p = host_.engine().worldToScreenPoint(object)) return p;
    error = "a screen position for " + Quote(object.name) + ", found none";
    return std::nullopt;
}

// Carries out one step. The argument must be an object with one key, as Run has checked, because
// the first entry is read without a test. Return an error text when the game does not meet the
// step, and throw when the argument itself is unusable: Run reports the two differently.
std::string ScriptRunner::RunStep(const json& stepObject) {
    const std::string kind = StepKind(stepObject);
    const json& arg = stepObject.begin().value();
    Engine& engine = host_.engine();
    Input& input = engine.input();
    std::string error;

    if (kind == "load") {
        const std::string name = arg.get<std::string>();
        // Tested before any frame runs, so an unknown scene fails at once.
        if (!engine.scenes().LoadScene(name)) return "a known scene " + Quote(name) + ", found none";
        Advance(FRAMES_TO_START);
        return {};
    }
    if (kind == "advance") {
        const double seconds = step::Number(arg, "advance", 0.0, MAX_ADVANCE_SECONDS);
        // Nearest whole frame; any positive time runs at least one.
        const int frames = std::max(seconds > 0 ? 1 : 0, static_cast<int>(std::lround(seconds / STEP)));
        if (engine.applicationPaused())
            clock_.AdvanceSeconds(seconds);  // a paused application runs no frames
        else
            Advance(frames);
        return {};
    }
    if (kind == "press") {
        // Inactive objects are not found, so pressing a hidden button fails as "found 0".
        GameObject* object = FindUnique(arg.get<std::string>(), false, error);
        if (!object) return error;
        auto* pressable = FindOn<IPressable>(*object);
        if (!pressable) return "a button on " + Quote(object->name) + ", found none";
        std::string why;
        if (!pressable->CanPress(&why)) return "a pressable button " + Quote(object->name) + ", found " + why;
        // Calls the button directly without any touch, so this step needs no screen position; tap
        // is the one that goes through input. The frame afterwards lets the game react.
        pressable->Press();
        Advance(1);
        return {};
    }
    if (kind == "tap") {
        GameObject* object = FindUnique(arg.get<std::string>(), false, error);
        if (!object) return error;
        // Taken once, before the finger goes down: an object that moves meanwhile is not followed.
        auto point = ScreenPointOf(*object, error);
        if (!point) return error;
        input.QueueTouch(0, TouchPhase::Began, *point);
        // Keeps the finger down for two frames, so press and release fall in different frames.
        Advance(2);
        input.QueueTouch(0, TouchPhase::Ended, *point);
        Advance(1);
        return {};
    }
    if (kind == "hold") {
        // The duration is checked before the object is looked up, so a bad number is reported as a
        // malformed script whatever the scene holds.
        const double seconds =
            step::Number(step::Field(arg, "seconds", "hold"), "hold", 0.0, MAX_HOLD_SECONDS);
        GameObject* object = FindUnique(step::Field(arg, "object", "hold").get<std::string>(), false, error);
        if (!object) return error;
        auto point = ScreenPointOf(*object, error);
        if (!point) return error;
        input.QueueTouch(0, TouchPhase::Began, *point);
        // 1.5 s holds for 90 frames; 0 s still holds for one, so that Began and Ended stay apart.
        Advance(std::max(1, static_cast<int>(std::lround(seconds / STEP))));
        input.QueueTouch(0, TouchPhase::Ended, *point);
        Advance(1);
        return {};
    }
    if (kind == "swipe") {
        GameObject* object = FindUnique(arg.at("over").get<std::string>(), false, error);
        if (!object) return error;
        auto point = ScreenPointOf(*object, error);
        if (!point) return error;
        // The finger crosses the object from left to right, 15% of the screen width to either
        // side: on a screen 1000 pixels wide, from 150 left of it to 150 right.
        const float reach = static_cast<float>(engine.screen().width) * 0.15f;
        const Vector2 from = *point - Vector2{reach, 0}, to = *point + Vector2{reach, 0};
        input.QueueTouch(0, TouchPhase::Began, from);
        Advance(1);
        constexpr int MOVES = 8;
        for (int i = 1; i <= MOVES; ++i) {
            // i runs from 1 to MOVES, so the first move is already an eighth of the way and the
            // last lands exactly on the end point, where the finger lifts.
            input.QueueTouch(0, TouchPhase::Moved, Vector2::Lerp(from, to, static_cast<float>(i) / MOVES));
            Advance(1);
        }
        input.QueueTouch(0, TouchPhase::Ended, to);
        Advance(1);
        return {};
    }
    if (kind == "drag") {
        GameObject* a = FindUnique(arg.at("object").get<std::string>(), false, error);
        if (!a) return error;
        GameObject* b = FindUnique(arg.at("to").get<std::string>(), false, error);
        if (!b) return error;
        // Both points are taken before the first frame runs. After that neither object pointer is
        // used, so the drag does not depend on the objects still existing.
        auto from = ScreenPointOf(*a, error);
        if (!from) return error;
        auto to = ScreenPointOf(*b, error);
        if (!to) return error;
        input.QueueTouch(0, TouchPhase::Began, *from);
        Advance(1);
        constexpr int MOVES = 12;
        // One frame for each twelfth of the way gives the game a gradual movement; with the first
        // and last frame a drag asks for 14.
        for (int i = 1; i <= MOVES; ++i) {
            input.QueueTouch(0, TouchPhase::Moved, Vector2::Lerp(*from, *to, static_cast<float>(i) / MOVES));
            Advance(1);
        }
        input.QueueTouch(0, TouchPhase::Ended, *to);
        Advance(1);
        return {};
    }
    // Queues a single phase for finger 0. The script has to send began, moved and ended in a
    // sensible order; nothing here tracks whether the finger is down.
    if (kind == "touch") {
        const std::string phase = arg.at("phase").get<std::string>();
        TouchPhase p;
        if (phase == "began")
            p = TouchPhase::Began;
        else if (phase == "moved")
            p = TouchPhase::Moved;
        else if (phase == "ended")
            p = TouchPhase::Ended;
        else
            return "a phase began, moved or ended, found " + Quote(phase);
        const auto coordinate = [&arg](const char* axis) {
            return static_cast<float>(
                step::Number(step::Field(arg, axis, "touch"), "touch", -MAX_TOUCH_PIXELS, MAX_TOUCH_PIXELS));
        };
        // Braced values are evaluated left to right, so a missing x is reported before a missing
        // y.
        input.QueueTouch(0, p, {coordinate("x"), coordinate("y")});
        Advance(1);
        return {};
    }
    if (kind == "key") {
        const std::string name = arg.get<std::string>();
        Key key = KeyFromName(name);
        if (key == Key::Unknown) return "a key name, found " + Quote(name);
        // Down and up each get a frame of their own.
        input.QueueKey(key, true);
        Advance(1);
        input.QueueKey(key, false);
        Advance(1);
        return {};
    }
    if (kind == "clock") {
        auto when = DateTime::Parse(arg.get<std::string>());
        if (!when) return "a local time YYYY-MM-DDTHH:MM:SS, found " + Quote(arg.get<std::string>());
        // Runs no frame, so the game first meets the new time in a later step that does.
        clock_.Set(*when);
        return {};
    }
    if (kind == "clockAdvance") {
        const double seconds =
            step::Number(arg, "clockAdvance", -MAX_CLOCK_ADVANCE_SECONDS, MAX_CLOCK_ADVANCE_SECONDS);
        // The limit on one step is not enough, as several add up and the clock may start anywhere:
        // in the year 50, going back 100 years leaves the calendar. The result is tested before
        // the clock is touched, so a refused step leaves it unchanged.
        const DateTime next = clock_.Now().AddSeconds(seconds);
        if (next.ticks < DateTime::FromCivil(1, 1, 1).ticks ||
            next.ticks > DateTime::FromCivil(9999, 12, 31, 23, 59, 59).ticks)
            throw ScriptInputError("clockAdvance needs a time between the years 1 and 9999, found " +
                                   step::Brief(arg));
        clock_.AdvanceSeconds(seconds);
        return {};
    }
    if (kind == "pauseApp" || kind == "resumeApp") {
        // Runs no frames itself. While the application is paused, "advance" moves only the clock.
        host_.SetPaused(kind == "pauseApp");
        return {};
    }
    if (kind == "restart") {
        // The engine and input references were taken before the restart, so they must not be used
        // after this line; Advance asks the host for the engine again.
        if (!host_.Restart()) return "the game to boot again, found it could not";
        Advance(FRAMES_TO_START);
        return {};
    }
    if (kind == "setPref") {
        // The key in the argument decides the stored type. If several are given, "int" goes before
        // "float" and "float" before "string"; the rest are ignored.
        const std::string key = arg.at("key").get<std::string>();
        if (arg.contains("int"))
            Prefs::SetInt(key, IntValue(arg["int"], "setPref \"int\""));
        else if (arg.contains("float"))
            Prefs::SetFloat(key, FloatValue(arg["float"], "setPref \"float\""));
        else if (arg.contains("string"))
            Prefs::SetString(key, arg["string"].get<std::string>());
        else
            return "\"int\", \"float\" or \"string\" in setPref, found none";
        return {};
    }
    if (kind == "deletePref") {
        Prefs::DeleteKey(arg.get<std::string>());
        return {};
    }
    // An exact value must match in type as well: a stored float 3 does not satisfy "int": 3. Only
    // "min" and "max" accept either kind of number, and they are looked at only when no exact
    // value is given.
    if (kind == "expectPref") {
        PreferenceStore& store = Prefs::Store();
        const std::string key = arg.at("key").get<std::string>();
        const auto type = store.TypeOf(key);
        const std::string found = Describe(store, key);
        const std::string what = Quote(key) + " = ";
        if (arg.contains("int")) {
            const int want = IntValue(arg["int"], "expectPref \"int\"");
            if (type != PreferenceStore::ValueType::Int || store.GetInt(key) != want)
                return what + "int " + std::to_string(want) + ", found " + found;
        } else if (arg.contains("float")) {
            const float want = FloatValue(arg["float"], "expectPref \"float\"");
            // Floats are compared with an absolute tolerance of 0.0001, so a value computed in the
            // game need not match to the last bit.
            if (type != PreferenceStore::ValueType::Float || std::fabs(store.GetFloat(key) - want) > 1e-4f)
                return what + "float " + arg["float"].dump() + ", found " + found;
        } else if (arg.contains("string")) {
            std::string want = arg["string"].get<std::string>();
            if (type != PreferenceStore::ValueType::String || store.GetString(key) != want)
                return what + "string " + Quote(want) + ", found " + found;
        } else if (arg.contains("min") || arg.contains("max")) {
            double value = 0;
            if (type == PreferenceStore::ValueType::Int)
                value = store.GetInt(key);
            else if (type == PreferenceStore::ValueType::Float)
                value = store.GetFloat(key);
            else
                return Quote(key) + " to be a number, found " + found;
            // An absent end becomes infinite and so never fails; a given one must be a number.
            const auto bound = [&arg](const char* end, double otherwise) {
                return arg.contains(end) ? step::Number(arg[end], "expectPref", -DBL_MAX, DBL_MAX)
                                         : otherwise;
            };
            const double lo = bound("min", -INFINITY), hi = bound("max", INFINITY);
            // The slack covers float storage: 0.1 kept as a float reads back as about
            // 0.1000000015, which would otherwise exceed "max": 0.1.
            if (value < lo - 1e-4 || value > hi + 1e-4) {
                std::ostringstream range;
                range << Quote(key) << " in [" << (arg.contains("min") ? arg["min"].dump() : "-inf") << ", "
                      << (arg.contains("max") ? arg["max"].dump() : "inf") << "]";
                return range.str() + ", found " + found;
            }
        } else {
            return "a value, \"min\" or \"max\" in expectPref, found none";
        }
        return {};
    }
    if (kind == "expectNoPref") {
        const std::string key = arg.get<std::string>();
        if (Prefs::HasKey(key))
            return "no value for " + Quote(key) + ", found " + Describe(Prefs::Store(), key);
        return {};
    }
    if (kind == "expectScene") {
        const std::string want = arg.get<std::string>(), found = engine.scenes().activeSceneName();
        if (want != found) return "scene " + Quote(want) + ", found " + Quote(found);
        return {};
    }
    if (kind == "expectActive") {
        // Inactive objects are included, or "active": false could never find its object. The name
        // must therefore be unique among active and inactive objects together.
        GameObject* object = FindUnique(arg.at("object").get<std::string>(), true, error);
        if (!object) return error;
        const bool want = arg.at("active").get<bool>(), found = object->activeInHierarchy();
        if (want != found)
            return Quote(object->name) + (want ? " active" : " inactive") + ", found " +
                   (found ? "active" : "inactive");
        return {};
    }
    if (kind == "expectAbsent") {
        const std::string name = step::Text(arg, "expectAbsent");
        // An object that exists but is inactive counts as absent. FindAll is used because several
        // matches are a failure to describe here, not an ambiguity.
        const auto found = lookup::FindAll(engine, name, false);
        if (found.empty()) return {};
        // Three matches read as the path of the first "and 2 more".
        return "no active object named " + Quote(name) + ", found " + lookup::PathOf(*found.front()) +
               (found.size() > 1 ? " and " + std::to_string(found.size() - 1) + " more" : "");
    }
    if (kind == "expectText") {
        GameObject* object = FindUnique(arg.at("object").get<std::string>(), false, error);
        if (!object) return error;
        auto* source = FindOn<ITextSource>(*object);
        if (!source) return "a text on " + Quote(object->name) + ", found none";
        const std::string text = source->CurrentText();
        // "equals" wins when both are given. "contains" is a plain, case-sensitive search, and an
        // empty one fits any text.
        if (arg.contains("equals")) {
            const std::string want = arg["equals"].get<std::string>();
            if (text != want) return "text " + Quote(want) + ", found " + Quote(text);
        } else if (arg.contains("contains")) {
            const std::string want = arg["contains"].get<std::string>();
            if (text.find(want) == std::string::npos)
                return "text containing " + Quote(want) + ", found " + Quote(text);
        } else {
            return "\"equals\" or \"contains\" in expectText, found none";
        }
        return {};
    }
    if (kind == "expectState") {
        GameObject* object = FindUnique(arg.at("object").get<std::string>(), false, error);
        if (!object) return error;
        auto* source = FindOn<IStateSource>(*object);
        if (!source) return "an animation state machine on " + Quote(object->name) + ", found none";
        const std::string want = arg.at("state").get<std::string>(), found = source->CurrentStateName(0);
        if (want != found) return "state " + Quote(want) + ", found " + Quote(found);
        return {};
    }
    if (kind == "screenshot") {
        const std::string path = arg.get<std::string>();
        // The handler is optional, so it is tested before the call; without one the step fails
        // instead of being skipped.
        if (!engine.screenshotHandler)
            return "a renderer to take a screenshot, found none (no display backend)";
        if (!engine.screenshotHandler(path))
            return "screenshot written to " + Quote(path) + ", found an error";
        return {};
    }
    if (kind == "log") {
        Log::Info("script: " + arg.get<std::string>());
        return {};
    }
    auto extra = extraSteps_.find(kind);
    // The handler's text is passed on as it is, and what it throws reaches the same catches in
    // Run.
    if (extra != extraSteps_.end()) return extra->second(arg);
    // Run has already refused unknown kinds, so this is reached only when BUILT_IN_STEPS names a
    // kind that has no branch above.
    throw ScriptInputError("a known step kind, found " + step::Quote(kind));
}

}  // namespace engine
