#pragma once
// An animation state machine as data, shared by every animator that plays it: parameters, layers of
// states with their clips and speeds, transitions (on triggers, booleans, floats, exit time, from any
// state) and the clip library. Loaded from JSON (see docs/animation-format.md).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0.0f;  // bools: 0 or 1
};

struct TransitionCondition {
    enum class Kind { Trigger, BoolIs, FloatGreater, FloatLess };
    Kind kind = Kind::Trigger;
    int parameter = -1;
    bool boolValue = true;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int to = -1;
    std::vector<TransitionCondition> conditions;
    // Normalised time of the source state from which the transition may be taken (1 = end of one pass).
    std::optional<float> exitTime;
    float duration = 0.0f;             // seconds over which the old pose fades into the new one
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // never null (an empty clip for states without one)
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;  // in the order they are tried
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  // tried before the current state's own transitions
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    int ParameterIndex(std::string_view parameterName) const;
    int StateIndex(int layer, std::string_view stateName) const;
    int LayerIndex(std::string_view layerName) const;
    const AnimationClip* FindClip(std::string_view clipName) const;

    // Null with a message naming the file and the fault when the data is not a valid machine.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json,
                                                           const std::filesystem::path& baseDirectory,
                                                           std::string* error);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& path,
                                                              std::string* error);
};

}  // namespace engine
