/*
 * Turns a sentence into a clip path and plays that clip on the pet's own source or on the
 * speaker's. Both Say overloads do their checks and pass to Speak, which ends the current line
 * through Quiet, picks who is heard, fills in the line's state and starts Finish as a timer.
 * Whether the line runs out, is stopped or is replaced, Quiet clears that state. Speak and Stop
 * cancel Finish before calling Quiet, so an old timer cannot cut a newer line short.
 */
#include "game/characters/PetVoice.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/VoiceRecording.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/Messages.h"

namespace game {

using engine::Prefs;

PetVoice* PetVoice::instance = nullptr;

void PetVoice::Create(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject(OBJECT_NAME);
    auto& voice = object.AddComponent<PetVoice>();
    voice.source = &object.AddComponent<engine::AudioSource>();
}

void PetVoice::Awake() {
    BindInstance(instance);
}

void PetVoice::Start() {
    engine().DontDestroyOnLoad(gameObject());
}

void PetVoice::OnEnable() {
    // A line belongs to the scene it was shown in.
    listener_ = engine().scenes().AddSceneLoadedListener([this](engine::Scene&) { Stop(); });
}

void PetVoice::OnDisable() {
    engine().scenes().RemoveSceneLoadedListener(listener_);
    listener_ = 0;
    Stop();
}

// Lines said with soundOn leave roomRule_ false, so this check does not touch them.
void PetVoice::Update() {
    // Switched off mid-line: the rest is not kept for when sound comes back.
    if (roomRule_ && IsSpeaking() && Prefs::GetInt(Constants::SOUND) != 1) Stop();
}

void PetVoice::Say(const std::string& sentence) {
    if (!instance) return;
    if (AudioManager::SilencesRoomMusic(instance->engine().scenes().activeSceneName())) return;
    if (Prefs::GetInt(Constants::SOUND) != 1) return;
    instance->Speak(sentence, true);
}

void PetVoice::Say(const std::string& sentence, bool soundOn) {
    if (!instance || !soundOn) return;
    instance->Speak(sentence, false);
}

void PetVoice::Hush(const std::string& sentence) {
    if (!instance || !instance->IsSpeaking()) return;
    const std::string name = Messages::LineOf(sentence);
    // The slash makes the whole name match: "hud.tooSmall" ends "voice/baby/hud.tooSmall", while
    // "tooSmall" alone does not. The folder is ignored, so a line in either shade is found.
    if (!name.empty() && instance->line.ends_with("/" + name)) instance->Stop();
}

void PetVoice::Show(engine::Text& text, std::string_view id) {
    const std::string& sentence = Messages::Text(id);
    text.SetText(sentence);
    Say(sentence);
}

CharacterController* PetVoice::Pet() {
    CharacterController* pet = IsGrownUp() ? static_cast<CharacterController*>(Character::instance)
                                           : static_cast<CharacterController*>(CharacterBaby::instance);
    // A pet without a sound source counts as no pet, so callers may use audioSource unchecked.
    return pet && pet->audioSource ? pet : nullptr;
}

void PetVoice::Speak(const std::string& sentence, bool inRoom) {
    // Read before Quiet, which clears talking_.
    CharacterController* wasTalking = talking_.get();
    StopCoroutine("Finish");
    // The old pet is left in "Talk" here: if it also says the new line, it goes on without a dip
    // into "Idle". Otherwise the check further down sends it to rest.
    Quiet(false);

    const std::string name = Messages::LineOf(sentence);
    // The child's own words come first: nothing is said over a recording or its answer.
    const VoiceRecording* talkBack = VoiceRecording::instance;
    const bool listening = talkBack && (talkBack->isRecording || talkBack->isPlaying);
    const std::string path = (IsGrownUp() ? ADULT_LINES : BABY_LINES) + name;
    std::shared_ptr<engine::AudioClip> clip;
    // With no clip the previous line has still been ended; the new one is just not said.
    if (!name.empty() && !listening) clip = engine::AssetRegistry::Get().GetAudioClip(path);

    // A mini-game has no pet in it: its voice is simply heard.
    CharacterController* pet = inRoom ? Pet() : nullptr;
    const bool asleep = Prefs::GetInt(Constants::IS_SLEEPING) == 1;
    const bool inView = pet && pet->isActiveAndEnabled() && pet->audioSource->isActiveAndEnabled();
    // "Talk" counts as free because the line just ended may have left the pet in it.
    const bool free = pet && (pet->IsIdle() || pet->CurrentStateName(0) == Constants::TALK);
    const bool talks = clip && !asleep && inView && free;
    // A pet that said the last line and says nothing now goes back to rest.
    if (wasTalking && !(talks && wasTalking == pet) && wasTalking->CurrentStateName(0) == Constants::TALK)
        wasTalking->PlayAnimation(Constants::IDLE);
    if (!clip) return;

    engine::AudioSource* speaker = source;
    float pitch = 1.0f;
    if (talks) {
        way = Way::Talking;
        if (pet->CurrentStateName(0) != Constants::TALK) pet->PlayAnimation(Constants::TALK);
        // Done before the clip is set, since the line plays on this same source.
        pet->StopCharacterSound();
        speaker = pet->audioSource;
        talking_ = pet;
    } else if (inRoom && (asleep || !inView)) {
        // A room with no pet at all also lands here, as inView is then false.
        way = Way::Sleepy;
        pitch = SLEEPY_PITCH;
    } else {
        way = Way::Aside;  // awake in view but busy: its action goes on, the voice comes from beside it
    }
    if (!speaker) {
        way = Way::Silent;
        return;
    }
    // Set for each line on the speaker's source, or a plain line after a sleepy one would stay at
    // 0.55. The pet's own volume is left alone.
    if (speaker == source) source->volume = way == Way::Sleepy ? SLEEPY_VOLUME : 1.0f;
    line = path;
    roomRule_ = inRoom;
    speaker->clip = clip;
    speaker->loop = false;
    speaker->pitch = pitch;
    speaker->Play();
    playing_ = speaker;
    // A lower pitch stretches the clip: 3 s at 0.85 lasts about 3.53 s, and Finish adds 0.2 s.
    StartCoroutine(Finish(clip->length() / pitch), "Finish");
}

engine::Task PetVoice::Finish(double seconds) {
    co_await engine::WaitForSeconds(seconds + TALK_TAIL);
    Quiet(true);
}

bool PetVoice::ReadingOut(const CharacterController* pet) {
    return pet && instance && instance->way == Way::Talking && instance->talking_.get() == pet;
}

void PetVoice::LetGo(const CharacterController* pet) {
    // A pet that is not the one reading out changes nothing, so another pet's action does not cut
    // the line.
    if (!ReadingOut(pet)) return;
    instance->StopCoroutine("Finish");
    instance->Quiet(false);
}

void PetVoice::Stop() {
    StopCoroutine("Finish");
    Quiet(true);
}

void PetVoice::Quiet(bool rest) {
    if (engine::AudioSource* speaker = playing_.get()) {
        speaker->Stop();
        // The pet's source is used for its other sounds too, so no pitch is left behind on it.
        speaker->pitch = 1.0f;
    }
    playing_ = {};
    // A pet that has already moved on to another state is not pulled out of it.
    if (CharacterController* pet = talking_.get(); rest && pet && pet->CurrentStateName(0) == Constants::TALK)
        pet->PlayAnimation(Constants::IDLE);
    talking_ = {};
    way = Way::Silent;
    line.clear();
    roomRule_ = false;
}

}  // namespace game
