/*
 * Builds an AnimatorController from JSON text, checking shapes, names and ranges on the way.
 * ControllerReader makes passes in a fixed order (clips, parameters, layer states, transitions),
 * because each pass turns names into pointers or indices that an earlier one stored. The free
 * functions above it parse single values, curves and clips, and sort keys and events by time. Any
 * fault is thrown through Fail and ends the whole read; ParseController catches it and hands back
 * null with the message, so callers see no exception from a bad file.
 */
#include "engine/animation/AnimationJson.h"

#include "engine/core/JsonText.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/animation/AnimatorController.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_INCLUDE_DEPTH = 8;
constexpr std::string_view ANY_STATE = "Any";

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn so that functions such as Interpolation and StateClip can end in a Fail without
// returning a value.
[[noreturn]] void Fail(const std::string& message) {
    throw ParseError(message);
}

// The `what` text names the place in the file, such as "clip Wave bone Arm", and becomes the start
// of the error message.
float Number(const Json& j, const std::string& what) {
    float number = 0;
    if (!JsonText::ToFloat(j, number)) Fail(what + " must be a number that fits a float");
    return number;
}

std::string String(const Json& j, const std::string& what) {
    if (!j.is_string()) Fail(what + " must be a name in quotes");
    return j.get<std::string>();
}

// Only a missing key gives the fallback; a present value of another type, such as 1 or "true", is
// an error.
bool Flag(const Json& j, const char* key, bool fallback, const std::string& what) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) Fail(what + ": " + key + " must be true or false");
    return j[key].get<bool>();
}

Vector3 VectorValue(const Json& v, BoneChannel channel, const std::string& what) {
    if (v.is_number()) {
        const float f = Number(v, what);
        // A lone number is shorthand: 90 for a rotation is (0, 0, 90), a turn on screen, and 2 for
        // a scale is (2, 2, 2). A position has no such form and fails.
        if (channel == CHANNEL_ROTATION) return {0, 0, f};
        if (channel == CHANNEL_SCALE) return {f, f, f};
        Fail(what + " must be [x, y] or [x, y, z]");
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        Fail(what + " must be a number or [x, y] or [x, y, z]");
    // A two-number scale keeps z at 1, so [2, 3] becomes (2, 3, 1); zero would flatten that axis.
    // For positions and rotations a missing z is 0.
    const float defaultZ = channel == CHANNEL_SCALE ? 1.0f : 0.0f;
    return {Number(v[0], what), Number(v[1], what), v.size() == 3 ? Number(v[2], what) : defaultZ};
}

// A value that is not a string equals none of the three words, so it also ends in the Fail.
KeyInterpolation Interpolation(const Json& key, const std::string& what) {
    if (!key.contains("interp")) return KeyInterpolation::Linear;
    const auto& i = key["interp"];
    if (i == "linear") return KeyInterpolation::Linear;
    if (i == "step") return KeyInterpolation::Step;
    if (i == "smooth") return KeyInterpolation::Smooth;
    Fail(what + ": interp must be \"linear\", \"step\" or \"smooth\"");
}

// The channel must exist, since indexing a const object by a missing key is undefined; both
// callers test for it first. The result refers into the track and is valid only as long as that
// is.
const Json& KeyList(const Json& track, const char* channel, const std::string& what) {
    const Json& keys = track[channel];
    if (!keys.is_array()) Fail(what + "." + channel + " must be a list of keys");
    return keys;
}

// Also checks that "v" is there, so callers must run this before they read key["v"].
float KeyTime(const Json& key, const std::string& what) {
    if (!key.is_object() || !key.contains("t") || !key.contains("v"))
        Fail(what + ": a key needs \"t\" and \"v\"");
    return Number(key["t"], what + " time");
}

VectorCurve ParseVectorCurve(const Json& track, const char* channel, BoneChannel kind,
                             const std::string& what) {
    VectorCurve curve;
    if (!track.contains(channel)) return curve;
    // Braced values are evaluated left to right, which makes KeyTime check the key before
    // VectorValue reads its "v". Keep that order.
    for (const Json& key : KeyList(track, channel, what))
        curve.keys.push_back({KeyTime(key, what), VectorValue(key["v"], kind, what + "." + channel),
                              Interpolation(key, what)});
    // Evaluate searches by time and needs sorted keys. The stable sort keeps keys of equal time in
    // file order, so a pair at time 1 makes a jump: the curve blends towards the first and takes
    // the second's value from 1 on.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const VectorKey& a, const VectorKey& b) { return a.time < b.time; });
    return curve;
}

// Keys here hold until the next one, so an "interp" entry is not read. The type of "v" is checked
// before the conversion, to report the track and channel instead of the JSON library's own error.
template <class T>
StepCurve<T> ParseStepCurve(const Json& track, const char* channel, const std::string& what) {
    StepCurve<T> curve;
    if (!track.contains(channel)) return curve;
    for (const Json& key : KeyList(track, channel, what)) {
        const float t = KeyTime(key, what);
        if constexpr (std::is_same_v<T, bool>) {
            if (!key["v"].is_boolean()) Fail(what + "." + channel + " values must be true or false");
        } else {
            if (!key["v"].is_string()) Fail(what + "." + channel + " values must be sprite names");
        }
        curve.keys.push_back({t, key["v"].get<T>()});
    }
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const StepKey<T>& a, const StepKey<T>& b) { return a.time < b.time; });
    return curve;
}

// The name comes from the caller: the key under "clips", or the state's name for a clip written
// inside a state.
std::shared_ptr<AnimationClip> ParseClip(const std::string& name, const Json& j) {
    const std::string what = "clip " + name;
    if (!j.is_object()) Fail(what + " must be an object");
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = Flag(j, "loop", false, what);
    float lastKey = 0.0f;
    if (j.contains("bones")) {
        if (!j["bones"].is_object()) Fail(what + ": bones must map bone paths to tracks");
        for (const auto& [path, t] : j["bones"].items()) {
            const std::string trackWhat = what + " bone " + path;
            if (!t.is_object()) Fail(trackWhat + " must be an object");
            // The parsers below look up only these five names, so without this check a misspelt
            // channel would be dropped without a word.
            for (const auto& [channel, unused] : t.items())
                if (channel != "position" && channel != "rotation" && channel != "scale" &&
                    channel != "sprite" && channel != "active")
                    Fail(trackWhat + ": unknown channel " + channel);
            BoneTrack track;
            // The file writes "." for the animator's own object, which tracks store as an empty
            // path.
            track.path = path == "." ? "" : path;
            track.position = ParseVectorCurve(t, "position", CHANNEL_POSITION, trackWhat);
            track.rotation = ParseVectorCurve(t, "rotation", CHANNEL_ROTATION, trackWhat);
            track.scale = ParseVectorCurve(t, "scale", CHANNEL_SCALE, trackWhat);
            track.sprite = ParseStepCurve<std::string>(t, "sprite", trackWhat);
            track.active = ParseStepCurve<bool>(t, "active", trackWhat);
            // The curves are sorted by now, so back() is the latest key of each.
            for (const VectorCurve* c : {&track.position, &track.rotation, &track.scale})
                if (!c->empty()) lastKey = std::max(lastKey, c->keys.back().time);
            if (!track.sprite.empty()) lastKey = std::max(lastKey, track.sprite.keys.back().time);
            if (!track.active.empty()) lastKey = std::max(lastKey, track.active.keys.back().time);
            clip->tracks.push_back(std::move(track));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) Fail(what + ": events must be a list");
        for (const Json& e : j["events"]) {
            if (!e.is_object() || !e.contains("t") || !e.contains("call") || !e["call"].is_string())
                Fail(what + ": an event needs \"t\" and \"call\"");
            clip->events.push_back({Number(e["t"], what + " event time"), e["call"].get<std::string>()});
            // Events are still in file order here, so each one is compared. The sort below keeps
            // events of equal time in that order.
            lastKey = std::max(lastKey, clip->events.back().time);
        }
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // A given length wins, even when it is shorter than the last key. Otherwise the latest key or
    // event sets it: keys up to 1.5 and an event at 2 give 2. A clip whose only key is at 0
    // therefore needs its own length, or the next check refuses it.
    clip->length = j.contains("length") ? Number(j["length"], what + " length") : std::max(lastKey, 0.0f);
    if (!(clip->length > 0.0f)) Fail(what + ": length must be above 0");
    return clip;
}

Json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = JsonText::Parse(text.str(), path.string(), error);
    if (!parsed) Fail(error);
    // Dereferencing gives an lvalue, so without the move the whole tree would be copied.
    return std::move(*parsed);
}

// Holds the state of one read: c_ is the controller being filled, and autoTriggers_ carries
// choices from the state pass to the transition pass. autoTriggers_ is not cleared by Read, so use
// a new reader for each controller.
class ControllerReader {
  public:
    explicit ControllerReader(std::filesystem::path base) : base_(std::move(base)) {}

    std::shared_ptr<AnimatorController> Read(const Json& root) {
        if (!root.is_object()) Fail("a state machine must be a JSON object");
        c_ = std::make_shared<AnimatorController>();
        if (root.contains("name")) c_->name = String(root["name"], "name");
        // Has to come before the layers, as StateClip looks clip names up in c_->clips.
        ReadClips(root, base_, 0);
        ReadParameters(root);
        if (!root.contains("layers") || !root["layers"].is_array() || root["layers"].empty())
            Fail("a state machine needs at least one layer");
        // Each call appends exactly one layer, so entry i of the JSON list and c_->layers[i] are
        // the same layer, which the next loop relies on.
        for (const Json& layer : root["layers"]) ReadLayerStates(layer);
        // Transitions after every layer's states, so conditions can name parameters added by any layer.
        for (size_t i = 0; i < root["layers"].size(); ++i)
            ReadLayerTransitions(root["layers"][i], c_->layers[i]);
        return c_;
    }

  private:
    // Adds the clips of included files first, then the file's own. Only "include" and "clips" are
    // read from an included file; its layers and parameters are ignored. A file with clips that is
    // reached by two routes fails in AddClip, because its names come up twice.
    void ReadClips(const Json& root, const std::filesystem::path& base, int depth) {
        // The root is depth 0, so eight nested levels pass and a ninth fails. This is also what
        // stops files that include each other.
        if (depth > MAX_INCLUDE_DEPTH) Fail("includes nest too deep");
        if (root.contains("include")) {
            if (!root["include"].is_array()) Fail("include must be a list of file names");
            for (const Json& file : root["include"]) {
                if (!file.is_string()) Fail("include must be a list of file names");
                const std::filesystem::path path = base / file.get<std::string>();
                // Nested names start from the folder of the file that holds them: "b.json" inside
                // "shared/a.json" is "shared/b.json".
                ReadClips(ReadJsonFile(path), path.parent_path(), depth + 1);
            }
        }
        if (!root.contains("clips")) return;
        if (!root["clips"].is_object()) Fail("clips must map clip names to clips");
        for (const auto& [name, clip] : root["clips"].items()) AddClip(ParseClip(name, clip));
    }

    // Clip names are unique over the whole controller, not per layer. As a clip written inside a
    // state takes the state's name, two layers that each define one in a state "Idle" fail here.
    void AddClip(std::shared_ptr<AnimationClip> clip) {
        if (c_->FindClip(clip->name)) Fail("clip " + clip->name + " is defined twice");
        c_->clips.push_back(std::move(clip));
    }

    void ReadParameters(const Json& root) {
        if (!root.contains("parameters")) return;
        if (!root["parameters"].is_object()) Fail("parameters must map names to types");
        for (const auto& [name, p] : root["parameters"].items()) {
            AnimatorParameter param{name, ParameterType::Trigger, 0.0f};
            // Accepts both "wave": "trigger" and "wave": {"type": "trigger"}. An object without a
            // type gives null, which matches no word and fails.
            const Json type = p.is_object() ? p.value("type", Json{}) : p;
            if (type == "trigger")
                param.type = ParameterType::Trigger;
            else if (type == "bool")
                param.type = ParameterType::Bool;
            else if (type == "float")
                param.type = ParameterType::Float;
            else
                Fail("parameter " + name + ": type must be \"trigger\", \"bool\" or \"float\"");
            if (p.is_object() && p.contains("default")) {
                const Json& d = p["default"];
                // Defaults are stored as floats whatever the type, so true becomes 1 and false 0.
                param.defaultValue =
                    d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : Number(d, "parameter " + name);
            }
            c_->parameters.push_back(param);
        }
    }

    // Appends one layer with its states but leaves their transitions empty; ReadLayerTransitions
    // fills them once all the layers exist.
    void ReadLayerStates(const Json& j) {
        if (!j.is_object()) Fail("a layer must be an object");
        AnimatorLayer layer;
        layer.name = j.contains("name") ? String(j["name"], "layer name")
                                        : "Layer " + std::to_string(c_->layers.size());
        const std::string what = "layer " + layer.name;
        // The first layer has full weight unless told otherwise; later ones start at 0.
        layer.defaultWeight =
            j.contains("weight") ? Number(j["weight"], what + " weight") : (c_->layers.empty() ? 1.0f : 0.0f);
        if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
            Fail(what + " needs states");
        for (const auto& [name, s] : j["states"].items()) {
            if (!s.is_object()) Fail(what + " state " + name + " must be an object");
            AnimatorState state;
            state.name = name;
            state.speed = s.contains("speed") ? Number(s["speed"], "state " + name + " speed") : 1.0f;
            // Zero is allowed.
            if (state.speed < 0.0f) Fail("state " + name + ": speed must not be negative");
            state.clip = StateClip(name, s);
            layer.states.push_back(std::move(state));
        }
        // The layer must be in c_ before StateIndex can find its default state. The reference
        // taken next stays valid because nothing below adds another layer.
        c_->layers.push_back(std::move(layer));
        AnimatorLayer& added = c_->layers.back();
        const int layerIndex = static_cast<int>(c_->layers.size()) - 1;
        if (j.contains("default")) {
            added.defaultState = c_->StateIndex(layerIndex, String(j["default"], what + " default"));
            if (added.defaultState < 0)
                Fail(what + ": default state " + j["default"].dump() + " does not exist");
        }
        // Names that are both a trigger and the state it leads to, from any state.
        if (j.contains("anyStateTriggers")) {
            // True picks every state of the layer and a list picks the states it names; false or
            // another type picks none. With states Idle and Wave, ["Wave"] stores state index 1.
            const Json& list = j["anyStateTriggers"];
            for (size_t s = 0; s < added.states.size(); ++s) {
                const std::string& name = added.states[s].name;
                const bool wanted = list.is_boolean() ? list.get<bool>()
                                                      : list.is_array() && std::find(list.begin(), list.end(),
                                                                                     name) != list.end();
                if (wanted) autoTriggers_.push_back({layerIndex, static_cast<int>(s)});
            }
            // The list also holds the picks of earlier layers, hence the layer test. A parameter
            // is added only if the name is free, so layers with a state of the same name share one
            // trigger, and a declared parameter keeps its type.
            for (auto& [l, s] : autoTriggers_) {
                if (l != layerIndex) continue;
                const std::string& name = added.states[static_cast<size_t>(s)].name;
                if (c_->ParameterIndex(name) < 0)
                    c_->parameters.push_back({name, ParameterType::Trigger, 0.0f});
            }
        }
    }

    std::shared_ptr<const AnimationClip> StateClip(const std::string& stateName, const Json& s) {
        if (!s.contains("clip")) {
            // A state without a clip gets one with no tracks, one second long unless "length" says
            // otherwise. It loops by default, unlike a clip read by ParseClip, and stays out of
            // c_->clips, so other states cannot name it.
            auto empty = std::make_shared<AnimationClip>();
            empty->name = stateName;
            empty->length =
                s.contains("length") ? Number(s["length"], "state " + stateName + " length") : 1.0f;
            empty->loop = Flag(s, "loop", true, "state " + stateName);
            if (!(empty->length > 0.0f)) Fail("state " + stateName + ": length must be above 0");
            return empty;
        }
        const Json& clip = s["clip"];
        if (clip.is_object()) {
            std::shared_ptr<AnimationClip> inline_ = ParseClip(stateName, clip);
            // Joins the shared list, so states read after this one, in this layer or a later one,
            // can use the clip by the state's name.
            AddClip(inline_);
            return inline_;
        }
        if (!clip.is_string()) Fail("state " + stateName + ": clip must be a clip name or a clip");
        // Finds only clips added so far; one written inside a later state is still unknown here.
        for (const auto& c : c_->clips)
            if (c->name == clip.get<std::string>()) return c;
        Fail("state " + stateName + " uses unknown clip " + clip.get<std::string>());
    }

    // Conditions keep the returned index rather than the name. It stays right because this reader
    // only appends parameters and never removes or reorders them.
    int Parameter(const Json& name, ParameterType type, const char* kind) {
        if (!name.is_string()) Fail(std::string("a ") + kind + " condition needs a parameter name");
        const int index = c_->ParameterIndex(name.get<std::string>());
        if (index < 0) Fail("unknown parameter " + name.get<std::string>());
        if (c_->parameters[static_cast<size_t>(index)].type != type)
            Fail("parameter " + name.get<std::string>() + " is not a " + kind);
        return index;
    }

    // One object may hold several conditions, and each is appended to out. A bool condition
    // without "is" asks for true. A float with "greater": 1 and "less": 3 becomes two conditions
    // on the same parameter.
    void ReadConditions(const Json& j, std::vector<TransitionCondition>& out) {
        if (j.contains("trigger"))
            out.push_back({TransitionCondition::Kind::Trigger,
                           Parameter(j["trigger"], ParameterType::Trigger, "trigger")});
        if (j.contains("bool")) {
            TransitionCondition c{TransitionCondition::Kind::BoolIs,
                                  Parameter(j["bool"], ParameterType::Bool, "bool")};
            c.boolValue = Flag(j, "is", true, "a bool condition");
            out.push_back(c);
        }
        if (j.contains("float")) {
            const int p = Parameter(j["float"], ParameterType::Float, "float");
            if (j.contains("greater"))
                out.push_back(
                    {TransitionCondition::Kind::FloatGreater, p, true, Number(j["greater"], "greater")});
            if (j.contains("less"))
                out.push_back({TransitionCondition::Kind::FloatLess, p, true, Number(j["less"], "less")});
            if (!j.contains("greater") && !j.contains("less"))
                Fail("a float condition needs greater or less");
        }
    }

    void ReadLayerTransitions(const Json& j, AnimatorLayer& layer) {
        const int layerIndex = c_->LayerIndex(layer.name);
        if (j.contains("transitions")) {
            if (!j["transitions"].is_array()) Fail("layer " + layer.name + ": transitions must be a list");
            for (const Json& t : j["transitions"]) {
                if (!t.is_object() || !t.contains("from") || !t.contains("to"))
                    Fail("layer " + layer.name + ": a transition needs from and to");
                const std::string from = String(t["from"], "layer " + layer.name + ": transition from");
                const std::string to = String(t["to"], "layer " + layer.name + ": transition to");
                AnimatorTransition tr;
                tr.to = c_->StateIndex(layerIndex, to);
                if (tr.to < 0) Fail("transition to unknown state " + to);
                // Conditions may stand on the transition itself, in its "conditions" list, or
                // both; all land in the same vector, the transition's own first.
                ReadConditions(t, tr.conditions);
                if (t.contains("conditions")) {
                    if (!t["conditions"].is_array()) Fail("conditions must be a list");
                    for (const Json& c : t["conditions"]) ReadConditions(c, tr.conditions);
                }
                if (t.contains("exitTime")) tr.exitTime = Number(t["exitTime"], "exitTime");
                // A negative duration counts as 0.
                if (t.contains("duration")) tr.duration = std::max(0.0f, Number(t["duration"], "duration"));
                tr.canTransitionToSelf =
                    Flag(t, "canTransitionToSelf", false, "transition " + from + " -> " + to);
                if (tr.conditions.empty() && !tr.exitTime)
                    Fail("transition " + from + " -> " + to + " needs a condition or an exit time");
                // "Any" is reserved as a source: such transitions belong to the layer, so a state
                // of that name could not have transitions of its own.
                if (from == ANY_STATE) {
                    layer.anyState.push_back(std::move(tr));
                } else {
                    const int source = c_->StateIndex(layerIndex, from);
                    if (source < 0) Fail("transition from unknown state " + from);
                    layer.states[static_cast<size_t>(source)].transitions.push_back(std::move(tr));
                }
            }
        }
        // Adds the transitions for the states picked by "anyStateTriggers", behind those written
        // out in the file.
        for (auto& [l, s] : autoTriggers_) {
            if (l != layerIndex) continue;
            // The index cannot be negative, as ReadLayerStates made sure that a parameter of this
            // name exists.
            const int p = c_->ParameterIndex(layer.states[static_cast<size_t>(s)].name);
            if (c_->parameters[static_cast<size_t>(p)].type != ParameterType::Trigger)
                continue;  // a bool of that name
            AnimatorTransition tr;
            tr.to = s;
            tr.conditions.push_back({TransitionCondition::Kind::Trigger, p});
            layer.anyState.push_back(std::move(tr));
        }
    }

    // Where the root file's include names start; nested files use their own folder.
    std::filesystem::path base_;
    // Filled step by step; a fault drops it with the reader, so no half-read controller gets out.
    std::shared_ptr<AnimatorController> c_;
    std::vector<std::pair<int, int>> autoTriggers_;  // layer, state
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimationJson::ParseController(
    std::string_view json, const std::filesystem::path& baseDirectory, std::string* error,
    const std::string& fallbackName) {
    // One handler covers every helper above, which is why they can throw freely. `error` may be
    // null when the caller wants no text, and it is left untouched on success.
    try {
        std::string parseError;
        auto parsed = JsonText::Parse(json, "not valid JSON", parseError);
        if (!parsed) Fail(parseError);
        const Json& root = *parsed;
        auto controller = ControllerReader(baseDirectory).Read(root);
        // The fallback is used when the JSON has no name or an empty one.
        if (controller->name.empty()) controller->name = fallbackName;
        return controller;
    } catch (const std::exception& e) {  // our faults and wrong JSON types alike
        if (error) *error = e.what();
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> AnimationJson::LoadController(const std::filesystem::path& path,
                                                                        std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path.string();
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string message;
    // Passing the file's folder makes includes relative to it, and the stem is the fallback name:
    // "pets/cat.json" gives "cat". The message goes to a local string so that the file name can be
    // put in front, as in "cat.json: unknown parameter wave".
    auto controller = ParseController(text.str(), path.parent_path(), &message, path.stem().string());
    if (!controller && error) *error = path.filename().string() + ": " + message;
    return controller;
}

}  // namespace engine
