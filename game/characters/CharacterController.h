#pragma once
// What the grown-up and the baby controllers share: their state machine and voice, the touch ray
// through the body zones and its gate, the instruments and props on the rig, the end of a performance,
// the fart and the character sound routine.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Introspection.h"
#include "game/frame/SharedClips.h"
#include "game/frame/TouchGate.h"

namespace engine {
class GameObject;
class Transform;
struct Touch;
}  // namespace engine

namespace game {

class CharacterController : public engine::Component, public engine::IStateSource {
  public:
    static constexpr float TOUCH_RAY_LENGTH = 100.0f;
    // After the start of a performance or a fall, before AnimationHold looks at the state.
    static constexpr float HOLD_DELAY = 0.3f;
    // A performance is finished this long before its clip ends (instruments away, applause).
    static constexpr float PERFORMANCE_OUTRO = 1.0f;
    static constexpr float APPLAUSE_DELAY = 0.2f;
    static constexpr float HEAD_STARS_DELAY = 1.75f;
    static constexpr int PERFORMANCE_COINS = 5;
    static constexpr float PAYING_STAGE_ENERGY = 95.0f;  // coins only while the stage energy is below
    static constexpr int STAGE_ENERGY_MIN = 10;          // stage energy per performance, 10 to 19
    static constexpr int STAGE_ENERGY_END = 20;          // (upper bound excluded)

    engine::Animator* anim = nullptr;            // taken from the rig under the own object, if not set
    engine::AudioSource* audioSource = nullptr;  // taken from the own object, if not set
    uint32_t layerMask = 0xFFFFFFFFu;            // the layers the touch ray tests
    int consecutiveHits = 0;                     // head taps counted towards the next fall
    bool canHitCharacter = true;                 // whether touches reach the character this frame
    bool tutorial = false;                       // set by the first swipe over the left cheek
    std::string sceneName;
    engine::RaycastHit hit;  // what the last touch ray hit

    // Instruments and their sticks on the rig; the performance clips show the ones they need.
    engine::GameObject* bluesharp = nullptr;
    engine::GameObject* drum = nullptr;
    engine::GameObject* drumStick1 = nullptr;
    engine::GameObject* drumStick2 = nullptr;
    engine::GameObject* flute = nullptr;
    engine::GameObject* gudalo = nullptr;  // the violin's bow
    engine::GameObject* guitar = nullptr;
    engine::GameObject* harmonica = nullptr;
    engine::GameObject* harp = nullptr;
    engine::GameObject* mixer = nullptr;
    engine::GameObject* piano = nullptr;
    engine::GameObject* saxophone = nullptr;
    engine::GameObject* shaker = nullptr;
    engine::GameObject* synthesizer = nullptr;
    engine::GameObject* trumpet = nullptr;
    engine::GameObject* ukulele = nullptr;
    engine::GameObject* violin = nullptr;
    engine::GameObject* xylophone = nullptr;
    engine::GameObject* xylophoneStick1 = nullptr;
    engine::GameObject* xylophoneStick2 = nullptr;

    // Props the rooms switch on for their activities.
    engine::GameObject* bubblesStick = nullptr;
    engine::GameObject* brush = nullptr;
    engine::GameObject* rope = nullptr;
    engine::GameObject* ropeHandleLeft = nullptr;
    engine::GameObject* ropeHandleRight = nullptr;
    engine::GameObject* gloveLeft = nullptr;
    engine::GameObject* gloveRight = nullptr;
    engine::GameObject* punchingBag = nullptr;  // stays out in the gym

    engine::GameObject* headStars = nullptr;         // its particle system circles the head after a fall
    engine::Prefab particleFart;                     // builds one fart cloud
    engine::Transform* fartTransform = nullptr;      // where and how turned a fart cloud starts
    engine::Transform* coinStartPosition = nullptr;  // the chest, where performance coins fly from

    using SoundRole = LazyClip SharedClips::*;
    using ObjectField = engine::GameObject* CharacterController::*;
    struct NamedField {
        const char* name;  // also the name of its object on the rig
        ObjectField field;
    };
    static const std::array<NamedField, 20> INSTRUMENTS;
    static const std::array<NamedField, 8> PROPS;
    static const std::array<std::string_view, 18> PERFORMANCES;
    static bool IsPerformance(std::string_view stateName);

    void Update() override;
    // The pet's state machine as scripts read it on the pet's own object.
    std::string CurrentStateName(int layer) const override {
        return anim ? anim->CurrentStateName(layer) : "none";
    }

    // The character rests in its "Idle" state (layer 0), where nearly every action waits.
    bool IsIdle() const;
    // Fires the trigger of that name on the state machine.
    virtual void PlayAnimation(const std::string& animation);
    // Plays the clip on the own source after the delay when sound is on; loops only the sleep clip.
    void PlayCharacterSound(std::shared_ptr<engine::AudioClip> clip, float delay = 0.0f);
    void StopCharacterSound();
    // Switches off every instrument that is set.
    void HideInstruments();
    // Breaks wind with a sound and a cloud, only while idle (and the bathroom is not busy) and the
    // furniture window is closed.
    void On_Fart();

    // Performances (game/characters/Performances.cpp): each handler is a toggle; the paid ones ask to be
    // bought first, a sleeping pet answers "Wake me up", and the ones with music silence the room's.
    void On_Trumpet();
    void On_Harp();
    void On_Flute();
    void On_Guitar();
    void On_Piano();
    void On_Drum1();
    void On_Drum2();
    void On_Mixer();
    void On_Ukulele();
    void On_Xylophone();
    void On_BluesHarp();
    void On_Harmonica();
    void On_Violin();
    void On_Synthesizer();
    void On_Saxophone();
    void On_Shaker();
    void On_Dance1();
    void On_Dance2();
    // Adds 10 to 19 stage energy.
    void GiveEnergyForInstruments();

    // One row of the performance family: its state, what must be bought, its music and when it starts.
    struct Performance {
        const char* handler;    // the operation's name, as scene bindings call it
        const char* animation;  // the trigger and the state it leads to
        const char* purchase;   // null: free
        SoundRole music;        // null: no music of its own, the room's plays on
        float musicDelay;
        bool firesAnimation = true;  // the grown-up's piano only plays its tune (the stage seats it)
    };
    // The family as this pet plays it (the grown-up's piano differs from the baby's).
    static const std::array<Performance, 18>& PerformancesOf(TouchGate::Pet pet);
    // Calls the handler of that name; false for an unknown name.
    bool Perform(std::string_view handler);

  protected:
    // Takes the animator and the source, registers the clip-event operations, hides instruments and
    // props; false for the stage this controller does not serve (its object is then switched off).
    bool StartCommon(bool servesGrownUp);
    // Whether the touch gate holds this body zone (a collider's name) for this pet now.
    bool ZoneBlocked(const std::string& zone) const;
    TouchGate::Pet pet = TouchGate::Pet::GrownUp;
    // A finger is on the screen and the gate is open.
    virtual void OnScreenTouched() {}
    // A touch began over a zone / moved over one (the hit object's name).
    virtual void OnZoneTapped(const std::string& zone) = 0;
    virtual void OnZoneSwiped(const std::string& zone);
    // Whether this clip name is the one sleep sound that loops.
    virtual bool LoopsSound(const std::string& clipName) const = 0;
    // A head tap: short punches, and the given fall on every fourth counted tap.
    void CountHeadTap(const char* punch, SoundRole punchSound, const char* fall, SoundRole fallSound);
    // Fires the reaction and plays its shared sound with no delay.
    void React(const char* animation, SoundRole sound);
    // The shared clip of a role, or null while the shared audio is missing.
    static std::shared_ptr<engine::AudioClip> SharedClip(SoundRole role);

  private:
    // A touch that began over the interface stays with it, unless it began on a see-through dim.
    bool StartedOverInterface(const engine::Touch& touch);
    void HideProps();
    bool RayHitsZone(engine::Vector2 screen);
    engine::Task PlaySoundAfter(std::shared_ptr<engine::AudioClip> clip, float delay);
    engine::Task HoldAnimation();
    void FinishPerformance();
    void Toggle(const Performance& row);
};

}  // namespace game
