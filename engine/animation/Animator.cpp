/*
 * Turns elapsed time into a pose and events, with one Advance call a frame. Each layer's machine
 * moves on first, taking transitions and collecting the clip events it passes. Then leftover
 * triggers are cleared, the layers are sampled and faded, upper layers are blended over the base,
 * and the result is written to the bones. Events fire last, since the operations they call may
 * change the machine. Runtime data is built late: EnsureRuntime sets up parameters and layers for
 * the current controller, and Bind finds the bones before the first pose.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/CutoutRig.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Chains of transitions taken within one update (A ends into B ends into C...), bounded so that
// machines whose states lead to each other at once cannot spin.
constexpr int MAX_TRANSITIONS_PER_UPDATE = 8;
// Loop passes scanned for events in one update; a frame never spans more of a real clip.
constexpr int MAX_EVENT_PASSES = 1000;
// Summed frame times may end a hair short of an exit time. With exit time 1, a normalised time of
// 0.9999995 already counts as reached, so the switch does not wait another frame.
constexpr double EXIT_TIME_TOLERANCE = 1e-6;
}  // namespace

// ---------------------------------------------------------------- runtime

void Animator::EnsureRuntime() const {
    // Only the address is compared. keepAlive_ holds that controller, so a new one cannot appear
    // at the same address, and the clip and sprite name pointers in the runtime data stay valid.
    if (runtimeFor_ == controller.get()) return;
    runtimeFor_ = controller.get();
    keepAlive_ = controller;
    parameters_.clear();
    layers_.clear();
    // Bones are found later, in Advance: const queries also come through here and need only
    // parameters and layers.
    bound_ = false;
    if (!controller) return;
    // Kept in the controller's order, so an index from ParameterIndex fits both lists. Bools are
    // stored as 0 or 1, and a trigger starts unset whatever its default says.
    for (const auto& p : controller->parameters)
        parameters_.push_back(p.type == ParameterType::Trigger ? 0.0f : p.defaultValue);
    for (const auto& l : controller->layers) {
        LayerRuntime runtime;
        runtime.state = l.defaultState;
        runtime.weight = l.defaultWeight;
        layers_.push_back(std::move(runtime));
    }
}

const AnimatorState* Animator::CurrentState(int layer) const {
    EnsureRuntime();
    if (!controller || layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
    const auto& states = controller->layers[static_cast<size_t>(layer)].states;
    const int s = layers_[static_cast<size_t>(layer)].state;
    return s >= 0 && s < static_cast<int>(states.size()) ? &states[static_cast<size_t>(s)] : nullptr;
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(std::string_view name, ParameterType type) const {
    EnsureRuntime();
    const int index = controller ? controller->ParameterIndex(name) : -1;
    // A name of another type counts as unknown: SetFloat on a bool parameter gets -1 and changes
    // nothing.
    if (index < 0 || controller->parameters[static_cast<size_t>(index)].type != type) {
        const std::string who = gameObject().name;
        Log::Once("animator-parameter:" + who + ":" + std::string(name), LogLevel::Warning,
                  "animator on " + who + " has no parameter " + std::string(name) + " of that type");
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) parameters_[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger); i >= 0) parameters_[static_cast<size_t>(i)] = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, ParameterType::Bool); i >= 0)
        parameters_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Bool);
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, ParameterType::Float); i >= 0) parameters_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Float);
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    // Neither logs nor checks the type, so it suits a test for an optional parameter.
    return controller && controller->ParameterIndex(name) >= 0;
}

// ---------------------------------------------------------------- states and layers

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    EnsureRuntime();
    const int state = controller ? controller->StateIndex(layer, stateName) : -1;
    if (state < 0) {
        const std::string who = gameObject().name;
        Log::Once("animator-state:" + who + ":" + std::string(stateName), LogLevel::Warning,
                  "animator on " + who + " has no state " + std::string(stateName) + " on layer " +
                      std::to_string(layer));
        return;
    }
    // Enter resets time and includeStart, so both are set after it. The zero duration also ends a
    // running fade.
    Enter(layer, state, 0.0f);
    const AnimatorState* s = CurrentState(layer);
    LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    // A normalised time of 0.5 in a 2 second clip starts at 1 second. Negative values start at 0.
    l.time = std::max(0.0f, normalizedTime) * s->clip->length;
    // Held poses are set again and again at the same time: only a start from the beginning replays
    // the events at the start time.
    l.includeStart = normalizedTime <= 0.0f;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = CurrentState(layer);
    if (!s) return info;
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    info.name = s->name;
    info.clipLength = s->clip->length;
    info.speed = s->speed;
    // A 2 second clip at speed 2 lasts 1 second. The animator's own speed is not counted, and a
    // state speed of 0 reports the clip length to avoid dividing by it.
    info.length = s->speed > 0.0f ? s->clip->length / s->speed : s->clip->length;
    info.loop = s->clip->loop;
    info.normalizedTime = static_cast<float>(l.time / s->clip->length);
    return info;
}

std::string Animator::CurrentStateName(int layer) const {
    const AnimatorState* s = CurrentState(layer);
    return s ? s->name : std::string{};
}

bool Animator::IsInTransition(int layer) const {
    EnsureRuntime();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    return l.fadeDuration > 0.0f && l.fadeElapsed < l.fadeDuration;
}

int Animator::layerCount() const {
    EnsureRuntime();
    return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller ? controller->LayerIndex(layerName) : -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureRuntime();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
    // Layer 0 is blended at full strength whatever its weight, so the value matters for the layers
    // above it.
    layers_[static_cast<size_t>(layer)].weight = math::Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
    EnsureRuntime();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::Enter(int layer, int state, float fadeDuration) {
    LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    // The fade starts from the layer's last evaluated pose. In the middle of an earlier fade that
    // is the mixed pose, so an interrupted fade does not jump. Before the first Bind there is no
    // pose, and the switch is immediate.
    if (fadeDuration > 0.0f && !l.pose.empty()) {
        l.fadeFrom = l.pose;
        l.fadeElapsed = 0.0f;
        l.fadeDuration = fadeDuration;
    } else {
        l.fadeDuration = 0.0f;
    }
    l.state = state;
    l.time = 0.0;
    l.includeStart = true;
}

// ---------------------------------------------------------------- bones

void Animator::Rebind() {
    // The next Advance runs Bind, which takes the rest pose from the transforms as they stand at
    // that moment.
    bound_ = false;
}

void Animator::Bind() {
    bound_ = true;
    bones_.clear();
    trackBones_.clear();
    rig_ = Handle<CutoutRig>(gameObject().GetComponent<CutoutRig>());
    std::unordered_map<std::string, int> byPath;
    for (const auto& clip : controller->clips) {
        // Gets one index for each track, in track order, because EvaluateLayer pairs indices[k]
        // with tracks[k]. A bone that is not found still takes a slot, with an empty handle that
        // ApplyPose skips.
        std::vector<int>& indices = trackBones_[clip.get()];
        for (const BoneTrack& track : clip->tracks) {
            auto [it, added] = byPath.try_emplace(track.path, static_cast<int>(bones_.size()));
            if (added) {
                Bone bone;
                bone.path = track.path;
                Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
                if (!t) {
                    Log::Once("animator-bone:" + gameObject().name + ":" + track.path, LogLevel::Warning,
                              "no bone " + track.path + " under " + gameObject().name);
                } else {
                    GameObject& o = t->gameObject();
                    bone.object = Handle<GameObject>(&o);
                    bone.renderer = Handle<SpriteRenderer>(o.GetComponent<SpriteRenderer>());
                    bone.rest.position = t->localPosition;
                    bone.rest.rotation = t->localEulerAngles;
                    bone.rest.scale = t->localScale;
                    bone.rest.active = o.activeSelf();
                    if (SpriteRenderer* r = bone.renderer.get())
                        bone.restSprite = rig_ ? rig_->SpriteNameOf(*r) : (r->sprite ? r->sprite->name : "");
                }
                bones_.push_back(std::move(bone));
            }
            bones_[static_cast<size_t>(it->second)].animated |= track.channels();
            indices.push_back(it->second);
        }
    }
    // Waits until the list is complete: rest.sprite points to a string inside the bone, and a
    // growing list moves its bones. The animated channels are complete only now too; those no clip
    // keys stay out of the rest pose, so other code can set them.
    for (Bone& bone : bones_) {
        bone.rest.channels = bone.animated;
        bone.rest.sprite = &bone.restSprite;
        if (!bone.renderer) bone.rest.channels &= ~static_cast<unsigned>(CHANNEL_SPRITE);
    }
    // A running fade is dropped because its saved pose follows the old bone list. States and times
    // carry on.
    for (LayerRuntime& l : layers_) {
        l.pose.assign(bones_.size(), BonePose{});
        l.fadeFrom.clear();
        l.fadeDuration = 0.0f;
    }
    finalPose_.assign(bones_.size(), BonePose{});
}

// ---------------------------------------------------------------- update

void Animator::Advance(float deltaTime) {
    EnsureRuntime();
    if (!controller) return;
    if (!bound_) Bind();
    // A negative delta or speed counts as 0. The layers are still advanced then, so transitions
    // whose conditions hold are taken even at speed 0.
    const double dt = static_cast<double>(std::max(0.0f, deltaTime)) * std::max(0.0f, speed);
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) AdvanceLayer(layer, dt);
    // Triggers last one update: the ones no transition took are dropped.
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (controller->parameters[i].type == ParameterType::Trigger) parameters_[i] = 0.0f;
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) EvaluateLayer(layer);
    // The base layer is taken whole, so the controller needs at least one layer. Higher layers go
    // over it in order.
    finalPose_ = layers_.front().pose;
    for (size_t layer = 1; layer < layers_.size(); ++layer) {
        const float w = layers_[layer].weight;
        if (w <= 0.0f) continue;
        for (size_t b = 0; b < finalPose_.size(); ++b) finalPose_[b].BlendOver(layers_[layer].pose[b], w);
    }
    ApplyPose(finalPose_);
    FireEvents();
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // A transition without conditions passes, leaving the decision to its exit time. Float tests
    // are strict: a value equal to the threshold is neither greater nor less.
    for (const TransitionCondition& c : transition.conditions) {
        const float v = parameters_[static_cast<size_t>(c.parameter)];
        switch (c.kind) {
            case TransitionCondition::Kind::Trigger:
                if (v == 0.0f) return false;
                break;
            case TransitionCondition::Kind::BoolIs:
                if ((v != 0.0f) != c.boolValue) return false;
                break;
            case TransitionCondition::Kind::FloatGreater:
                if (!(v > c.threshold)) return false;
                break;
            case TransitionCondition::Kind::FloatLess:
                if (!(v < c.threshold)) return false;
                break;
        }
    }
    return true;
}

// The first eligible transition wins, any-state ones before the state's own, so order in the data
// is priority. The time given is where the update would end, counted in passes without wrapping:
// an exit time of 0.5 is still met at 2.3.
const AnimatorTransition* Animator::FindTransition(int layer, double normalizedTime) const {
    const AnimatorLayer& data = controller->layers[static_cast<size_t>(layer)];
    const int state = layers_[static_cast<size_t>(layer)].state;
    auto eligible = [&](const AnimatorTransition& t) {
        if (t.exitTime && normalizedTime + EXIT_TIME_TOLERANCE < *t.exitTime) return false;
        return ConditionsHold(t);
    };
    // Without the check on the target, a bool that stays true would enter the same state again and
    // again.
    for (const AnimatorTransition& t : data.anyState)
        if ((t.to != state || t.canTransitionToSelf) && eligible(t)) return &t;
    for (const AnimatorTransition& t : data.states[static_cast<size_t>(state)].transitions)
        if (eligible(t)) return &t;
    return nullptr;
}

void Animator::AdvanceLayer(int layer, double deltaTime) {
    LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    // Comes before the transitions, so a fade begun in this update starts at 0 and first moves in
    // the next. The state's own speed does not affect it.
    if (l.fadeDuration > 0.0f) l.fadeElapsed += static_cast<float>(deltaTime);
    double remaining = deltaTime;  // animator seconds still to play this update
    // The last round looks for no transition, so the loop ends through the return with the
    // remaining time played.
    for (int hop = 0; hop <= MAX_TRANSITIONS_PER_UPDATE; ++hop) {
        const AnimatorState& state =
            controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
        const AnimationClip& clip = *state.clip;
        const double from = l.time;
        const double to = from + remaining * state.speed;
        const AnimatorTransition* t =
            hop < MAX_TRANSITIONS_PER_UPDATE ? FindTransition(layer, to / clip.length) : nullptr;
        if (!t) {
            CollectEvents(layer, clip, from, to, l.includeStart);
            l.includeStart = false;
            l.time = to;
            return;
        }
        // An exit-time transition happens where the time crossed it; the rest of the frame plays on in the
        // next state. Condition transitions happen at the end of the update.
        double at = to;
        // In a 1 second clip at speed 1, going from 0.9 to 1.1 with exit time 1 gives 1.0, and the
        // 0.1 seconds left go to the next state. An exit time already passed clamps to from, so
        // the switch uses no time.
        if (t->exitTime) at = std::clamp(static_cast<double>(*t->exitTime) * clip.length, from, to);
        CollectEvents(layer, clip, from, at, l.includeStart);
        // Converts clip seconds back to animator seconds: 0.2 clip seconds at speed 2 use up 0.1.
        remaining = state.speed > 0.0f ? std::max(0.0, remaining - (at - from) / state.speed) : 0.0;
        // Used up at once, so neither the next round nor a later layer can take the same trigger.
        for (const TransitionCondition& c : t->conditions)
            if (c.kind == TransitionCondition::Kind::Trigger)
                parameters_[static_cast<size_t>(c.parameter)] = 0.0f;
        Enter(layer, t->to, t->duration);
    }
}

void Animator::CollectEvents(int layer, const AnimationClip& clip, double from, double to, bool includeFrom) {
    if (clip.events.empty() || to < from) return;
    if (layer > 0 && layers_[static_cast<size_t>(layer)].weight <= 0.0f)
        return;  // an unseen layer stays quiet
    // The span is open at its start and closed at its end, so an event on the border of two
    // updates fires once. includeFrom closes the start too, or an event at the entry time would be
    // missed.
    auto due = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events)
            if (due(e.time)) pendingEvents_.push_back({e.operation});
        return;
    }
    const double length = clip.length;
    // In a 1 second clip going from 0.9 to 1.1, passes 0 and 1 are scanned, and an event at 0 is
    // due at 1.0.
    const auto firstPass = static_cast<int64_t>(std::floor(from / length));
    const auto lastPass =
        std::min(static_cast<int64_t>(std::floor(to / length)), firstPass + MAX_EVENT_PASSES);
    for (int64_t pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& e : clip.events) {
            // An event at the very end of a looping clip is the start of the next pass.
            const double within = std::fmod(static_cast<double>(e.time), length);
            if (due(static_cast<double>(pass) * length + within)) pendingEvents_.push_back({e.operation});
        }
}

void Animator::EvaluateLayer(int layer) {
    LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    const AnimatorState& state =
        controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
    const AnimationClip& clip = *state.clip;
    for (BonePose& p : l.pose) p.channels = 0;
    // The base layer starts from the rest pose, so what one clip moved does not stick in the next.
    if (layer == 0)
        for (size_t b = 0; b < bones_.size(); ++b) l.pose[b] = bones_[b].rest;
    const float t = clip.SampleTime(l.time);
    auto found = trackBones_.find(&clip);
    if (found != trackBones_.end()) {
        const std::vector<int>& indices = found->second;
        for (size_t k = 0; k < clip.tracks.size(); ++k) {
            const BoneTrack& track = clip.tracks[k];
            BonePose& p = l.pose[static_cast<size_t>(indices[k])];
            if (!track.position.empty()) p.position = track.position.Evaluate(t);
            if (!track.rotation.empty()) p.rotation = track.rotation.Evaluate(t);
            if (!track.scale.empty()) p.scale = track.scale.Evaluate(t);
            // Points into the clip's own data, so the controller must outlive the poses.
            if (!track.sprite.empty()) p.sprite = &track.sprite.Evaluate(t);
            if (!track.active.empty()) p.active = track.active.Evaluate(t);
            p.channels |= track.channels();
        }
    }
    if (l.fadeDuration > 0.0f) {
        if (l.fadeElapsed >= l.fadeDuration) {
            l.fadeDuration = 0.0f;
        } else {
            // After 0.05 of 0.2 seconds the new pose has weight 0.25. The new clip already plays
            // during the fade.
            const float f = l.fadeElapsed / l.fadeDuration;
            for (size_t b = 0; b < l.pose.size(); ++b) {
                BonePose mixed = l.fadeFrom[b];
                mixed.BlendOver(l.pose[b], f);
                // On upper layers a channel the new clip does not key is dropped at once, not
                // faded out, which leaves it to the layers below. The base layer has nothing
                // beneath it and keeps the mix whole.
                mixed.channels &= l.pose[b].channels | (layer == 0 ? ~0u : 0u);
                l.pose[b] = mixed;
            }
        }
    }
}

void Animator::ApplyPose(const std::vector<BonePose>& pose) {
    for (size_t b = 0; b < bones_.size(); ++b) {
        Bone& bone = bones_[b];
        const BonePose& p = pose[b];
        GameObject* o = bone.object.get();
        if (!o || p.channels == 0) continue;
        Transform& t = o->transform();
        if (p.Has(CHANNEL_POSITION)) t.localPosition = p.position;
        if (p.Has(CHANNEL_ROTATION)) t.localEulerAngles = p.rotation;
        if (p.Has(CHANNEL_SCALE)) t.localScale = p.scale;
        // Compares addresses, not names, to avoid a lookup on each frame. The pointer is
        // remembered even when the sprite could not be shown, so a missing one is not retried
        // while it stays the same.
        if (p.Has(CHANNEL_SPRITE) && p.sprite && bone.shownSprite != p.sprite) {
            if (SpriteRenderer* r = bone.renderer.get()) {
                bool shown = rig_ && rig_->ShowSprite(*r, *p.sprite);
                if (!shown && !p.sprite->empty())
                    Log::Once("animator-sprite:" + gameObject().name + ":" + *p.sprite, LogLevel::Warning,
                              "no sprite " + *p.sprite + " for the rig of " + gameObject().name);
            }
            bone.shownSprite = p.sprite;
        }
        if (p.Has(CHANNEL_ACTIVE) && o->activeSelf() != p.active) o->SetActive(p.active);
    }
}

void Animator::FireEvents() {
    if (pendingEvents_.empty()) return;
    // The loop walks a local list, so events collected meanwhile cannot disturb it. Those left
    // after a break are dropped.
    auto events = std::move(pendingEvents_);  // an operation may start the machine anew
    pendingEvents_.clear();
    // An operation may destroy this object and the animator with it. The handle is therefore
    // tested before destroyRequested() reads the animator, and the loop body uses only local data.
    Handle<GameObject> self(&gameObject());
    for (const PendingEvent& e : events) {
        // Stop once an operation has switched the character off or taken it away.
        if (!self || !self->activeInHierarchy() || self->destroyRequested() || destroyRequested()) break;
        if (!self->SendMessage(e.operation))
            Log::Once("animator-event:" + self->name + ":" + e.operation, LogLevel::Warning,
                      "animation event " + e.operation + " has no receiver on " + self->name);
    }
}

// ---------------------------------------------------------------- registration

void Animator::OnEnable() {
    engine().System<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    // The pointer may be null, and then there is no list to leave.
    if (auto* system = engine().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

}  // namespace engine
