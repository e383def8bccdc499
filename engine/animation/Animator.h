#pragma once
// Plays an animation state machine on the cut-out rig under its object: parameters, layers with
// weights, playback speed, clip events that call operations of the object's components, and the
// current state of each layer for the game and the automation runner.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/BonePose.h"
#include "engine/scene/Component.h"
#include "engine/scene/Introspection.h"

namespace engine {

class CutoutRig;
class SpriteRenderer;

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  // passes so far: 0.5 half-way through the first, keeps counting past 1
    float length = 0.0f;          // seconds of one pass at the state's speed
    float clipLength = 0.0f;      // seconds of the clip itself
    float speed = 1.0f;           // the state's speed
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component, public IStateSource {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}

    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;  // 0 freezes every layer where it is
    bool ignoreTimeScale = false;

    // --- parameters (unknown names log once and do nothing) ---
    // A trigger lasts until the next update of the machine: taken by a transition then, or dropped,
    // so a trigger the machine cannot follow never fires later by surprise.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // --- states ---
    // Jumps to a state at once (no fade) at a normalised time; events from that time on fire as it plays.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    std::string CurrentStateName(int layer) const override;
    // A transition's fade from the previous pose is still running.
    bool IsInTransition(int layer = 0) const;

    // --- layers ---
    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // Finds the bones again (after bones were added or renamed).
    void Rebind();
    // Runs the machine for a frame (the animation system calls it) and poses the bones.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Bone {
        std::string path;
        Handle<GameObject> object;
        Handle<SpriteRenderer> renderer;
        unsigned animated = 0;  // channels some clip of the machine keys
        BonePose rest;
        std::string restSprite;
        const std::string* shownSprite = nullptr;
    };
    struct LayerRuntime {
        int state = 0;
        double time = 0.0;  // clip seconds since the state was entered
        float weight = 1.0f;
        bool includeStart = true;  // events at the entry time are still due
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        std::vector<BonePose> pose;
        std::vector<BonePose> fadeFrom;
    };
    struct PendingEvent {
        std::string operation;
    };

    void EnsureRuntime() const;
    void Bind();
    const AnimatorState* CurrentState(int layer) const;
    int Parameter(std::string_view name, ParameterType type) const;
    void AdvanceLayer(int layer, double deltaTime);
    const AnimatorTransition* FindTransition(int layer, double normalizedTime) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Enter(int layer, int state, float fadeDuration);
    void CollectEvents(int layer, const AnimationClip& clip, double from, double to, bool includeFrom);
    void EvaluateLayer(int layer);
    void ApplyPose(const std::vector<BonePose>& pose);
    void FireEvents();

    // Runtime state is built from the controller on first use, also from const queries.
    mutable const AnimatorController* runtimeFor_ = nullptr;
    mutable std::shared_ptr<const AnimatorController> keepAlive_;
    mutable std::vector<float> parameters_;
    mutable std::vector<LayerRuntime> layers_;
    mutable bool bound_ = false;
    std::vector<Bone> bones_;
    std::unordered_map<const AnimationClip*, std::vector<int>> trackBones_;
    Handle<CutoutRig> rig_;
    std::vector<BonePose> finalPose_;
    std::vector<PendingEvent> pendingEvents_;
};

}  // namespace engine
