#pragma once
// The pet says the game's messages aloud: each sentence of the message catalogue has a voice line made at
// build time, in the grown-up's or the baby's shade. An awake pet in view says it with its "Talk" state on
// its own sound source; a pet asleep or hidden says it in a sleepy voice (slower, softer, no state change).
// One line at a time: a new one stops the one being said.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

class CharacterController;

class PetVoice : public engine::Component {
  public:
    static PetVoice* instance;
    static constexpr const char* OBJECT_NAME = "PetVoice";
    static constexpr const char* ADULT_LINES = "voice/adult/";
    static constexpr const char* BABY_LINES = "voice/baby/";
    static constexpr float SLEEPY_PITCH = 0.85f;   // slower and a little lower
    static constexpr float SLEEPY_VOLUME = 0.55f;  // softer
    static constexpr float TALK_TAIL = 0.2f;       // the mouth rests a moment before "Idle"

    // How the line being said is heard.
    enum class Way {
        Silent,
        Talking,  // the pet in view says it in "Talk" on its own source
        Sleepy,   // asleep or hidden: slower and softer on the speaker's source
        Aside,    // a pet busy with an action, or a mini-game: the plain voice on the speaker's source
    };

    engine::AudioSource* source = nullptr;  // its own, for a pet asleep, hidden or busy
    Way way = Way::Silent;
    std::string line;  // the clip of the line being said ("voice/baby/hud.tooSmall"), empty when silent

    // The persistent speaker, created once with the other persistent objects.
    static void Create(engine::Scene& scene);

    // Says a sentence the game shows when "Sound" is 1 (the mini-games and the colouring book keep their own
    // switches and say nothing by this rule). A sentence the catalogue has no line for stays unsaid.
    static void Say(const std::string& sentence);
    // For a mini-game: says it when the game's own sound switch is on.
    static void Say(const std::string& sentence, bool soundOn);
    // The message was closed: its line ends (another line goes on).
    static void Hush(const std::string& sentence);
    // The one call for any component: writes the catalogue's text of that id into the text and says it.
    static void Show(engine::Text& text, std::string_view id);

    bool IsSpeaking() const { return way != Way::Silent; }
    // Whether this pet stands in "Talk" only to read a message out: it counts as at rest, so a child's
    // touch or the room's action is never refused because of a message.
    static bool ReadingOut(const CharacterController* pet);
    // The pet starts an action of its own: the line it was reading out ends, and the action takes over
    // its state (nothing sends it to "Idle").
    static void LetGo(const CharacterController* pet);
    // Ends the line at once; a talking pet goes back to "Idle".
    void Stop();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Ends the line being said and says this one, if the catalogue has a line for it; a room's pet says it
    // as it can (inRoom), a mini-game's voice is just heard.
    void Speak(const std::string& sentence, bool inRoom);
    // Ends the line being said; with rest, the pet that said it goes back to "Idle".
    void Quiet(bool rest);
    // The pet of this scene that says it: the grown-up or the baby, whichever is in play; null if none.
    static CharacterController* Pet();
    engine::Task Finish(double seconds);

    engine::Handle<CharacterController> talking_;  // the pet in "Talk" for this line
    engine::Handle<engine::AudioSource> playing_;  // the source the line plays on
    bool roomRule_ = false;                        // said under "Sound": ends when "Sound" goes off
    int listener_ = 0;
};

}  // namespace game
