/*
 * Finds parts of a state machine by name and passes loading on to the JSON reader. Each lookup is
 * a linear scan with exact comparison, so the first of several equal names wins, and a miss gives
 * -1 or null.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationJson.h"

namespace engine {

int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(int layer, std::string_view stateName) const {
    // Tested before indexing, so the -1 that LayerIndex gives for an unknown name can be passed
    // straight in and comes back as -1.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::LayerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// The pointer is borrowed: it stays valid only while some shared_ptr, such as the one in `clips`,
// holds the clip.
const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& clip : clips)
        if (clip->name == clipName) return clip.get();
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(
    std::string_view json, const std::filesystem::path& baseDirectory, std::string* error) {
    return AnimationJson::ParseController(json, baseDirectory, error);
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& path,
                                                                       std::string* error) {
    return AnimationJson::LoadController(path, error);
}

}  // namespace engine
