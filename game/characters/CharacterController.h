#pragma once
// What the grown-up and the baby controllers share: their state machine and voice, the touch ray
// through the body zones, and the character sound routine.

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "game/frame/SharedClips.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterController : public engine::Component {
  public:
    static constexpr float TOUCH_RAY_LENGTH = 100.0f;

    engine::Animator* anim = nullptr;            // taken from the rig under the own object, if not set
    engine::AudioSource* audioSource = nullptr;  // taken from the own object, if not set
    uint32_t layerMask = 0xFFFFFFFFu;            // the layers the touch ray tests
    int consecutiveHits = 0;                     // head taps counted towards the next fall
    bool canHitCharacter = true;                 // whether touches reach the character this frame
    bool tutorial = false;                       // set by the first swipe over the left cheek
    std::string sceneName;
    engine::RaycastHit hit;  // what the last touch ray hit

    void Update() override;

    // The character rests in its "Idle" state (layer 0), where nearly every action waits.
    bool IsIdle() const;
    // Fires the trigger of that name on the state machine.
    virtual void PlayAnimation(const std::string& animation);
    // Plays the clip on the own source after the delay when sound is on; loops only the sleep clip.
    void PlayCharacterSound(std::shared_ptr<engine::AudioClip> clip, float delay = 0.0f);
    void StopCharacterSound();

  protected:
    // Takes the animator and the source, registers the clip-event operations; false for the stage
    // this controller does not serve (its object is then switched off).
    bool StartCommon(bool servesGrownUp);
    // A touch began over a zone / moved over one (the hit object's name).
    virtual void OnZoneTapped(const std::string& zone) = 0;
    virtual void OnZoneSwiped(const std::string& zone);
    // Whether this clip name is the one sleep sound that loops.
    virtual bool LoopsSound(const std::string& clipName) const = 0;
    // A head tap: short punches, and the given fall on every fourth counted tap.
    using SoundRole = LazyClip SharedClips::*;
    void CountHeadTap(const char* punch, SoundRole punchSound, const char* fall, SoundRole fallSound);
    // Fires the reaction and plays its shared sound with no delay.
    void React(const char* animation, SoundRole sound);
    // The shared clip of a role, or null while the shared audio is missing.
    static std::shared_ptr<engine::AudioClip> SharedClip(SoundRole role);

  private:
    bool RayHitsZone(engine::Vector2 screen);
    engine::Task PlaySoundAfter(std::shared_ptr<engine::AudioClip> clip, float delay);
    engine::Task HoldAnimation();
};

}  // namespace game
