/*
 * Turns pokes on an object into animator triggers, sounds and particles. Update calls onPoke, and
 * the handlers act only from a settled idle state; a missing animator, sound or effect is skipped.
 */
#include "game/frame/AnimationTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/WorldTap.h"

namespace game {

void AnimationTrigger::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
}

void AnimationTrigger::Update() {
    if (onPoke && TouchBeganOn(input(), gameObject())) onPoke(*this);
}

// False while blending between states, so pokes during a transition are ignored.
bool AnimationTrigger::InState(std::string_view state) const {
    return anim && !anim->IsInTransition() && anim->GetCurrentStateInfo().IsName(state);
}

void AnimationTrigger::PlaySound(engine::AudioSource* source) {
    // A sound setting other than 1 means silence.
    if (source && engine::Prefs::GetInt(Constants::SOUND) == 1) source->Play();
}

void AnimationTrigger::Animate(std::string_view TriggerName) {
    if (anim) anim->SetTrigger(TriggerName);
    PlaySound(gameObject().GetComponent<engine::AudioSource>());
    if (particleVFX) particleVFX->Play();
}

void AnimationTrigger::AnimateParrot() {
    if (InState("ParrotIdleRight")) Animate("TransitLeft");
    if (InState("ParrotIdleLeft")) Animate("TransitRight");
}

// Bypasses Animate because its sound may sit on a child object.
void AnimationTrigger::AnimationMonkey() {
    if (!InState("MonkeyIdle")) return;
    if (anim) anim->SetTrigger("Jump");
    PlaySound(gameObject().GetComponentInChildren<engine::AudioSource>());
}

}  // namespace game
