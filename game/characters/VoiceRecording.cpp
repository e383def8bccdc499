#include "game/characters/VoiceRecording.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/characters/Character.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"

namespace game {

VoiceRecording* VoiceRecording::instance = nullptr;

namespace {

constexpr const char* PLAY_SOUND = "PlaySound";
constexpr const char* STOP_NATURALLY = "StopPlayingNaturally";

std::string PetState() {
    return Character::instance ? Character::instance->CurrentStateName(0) : std::string();
}

void PetPlays(const char* animation) {
    if (Character::instance) Character::instance->PlayAnimation(animation);
}

// Back to "Idle" from listening or talking, which loop on; a pose asked for in this very frame is
// dropped, or it would follow the idle in the next one.
void PetStopsTalkBack() {
    if (Character::instance && Character::instance->anim) {
        Character::instance->anim->ResetTrigger(Constants::LISTEN);
        Character::instance->anim->ResetTrigger(Constants::TALK);
    }
    const std::string state = PetState();
    if (state == Constants::LISTEN || state == Constants::TALK) PetPlays(Constants::IDLE);
}

}  // namespace

void VoiceRecording::Awake() {
    BindInstance(instance);
    DefineOperation(PLAY_SOUND, [this] { PlaySound(); });
    DefineOperation(STOP_NATURALLY, [this] { StopPlayingNaturally(); });
}

engine::Microphone* VoiceRecording::Mic() const {
    auto* audio = engine().FindSystem<engine::AudioSystem>();
    return audio ? &audio->microphone() : nullptr;
}

bool VoiceRecording::StartRecording() {
    // A pet reading a message out is at rest: listening takes over and ends the line.
    if (!Character::instance || !Character::instance->IsIdle() || isPlaying || isRecording) return false;
    maxRecordingTime = MAX_RECORDING_SECONDS;
    PetPlays(Constants::LISTEN);
    isRecording = true;
    voiceAudioSource = gameObject().GetComponent<engine::AudioSource>();
    engine::Microphone* mic = Mic();
    voiceAudioClip =
        mic ? mic->Start(DEVICE_NAME, true, static_cast<int>(MAX_RECORDING_SECONDS), FREQUENCY) : nullptr;
    lastPosition_ = 0;
    wrapped_ = false;
    if (!mic || !mic->IsRecording(DEVICE_NAME)) {
        GiveUp("no microphone can record");
        return false;
    }
    if (showListening) showListening(true);
    if (AudioManager::instance) AudioManager::instance->StopSound();
    return true;
}

void VoiceRecording::Update() {
    // Real time, as the microphone fills its ring by real time.
    maxRecordingTime -= engine().time().unscaledDeltaTime;
    if (!isRecording) return;
    engine::Microphone* mic = Mic();
    if (!mic || !mic->IsRecording(DEVICE_NAME)) {
        GiveUp(nullptr);  // the microphone has logged why
        return;
    }
    const size_t position = mic->GetPosition(DEVICE_NAME);
    if (position < lastPosition_) wrapped_ = true;
    lastPosition_ = position;
    if (maxRecordingTime <= 0.0f) StopRecording();
}

void VoiceRecording::StopRecording() {
    if (!isRecording) return;
    isRecording = false;
    engine::Microphone* mic = Mic();
    const size_t position = mic ? mic->GetPosition(DEVICE_NAME) : 0;
    if (position < lastPosition_) wrapped_ = true;
    if (mic) mic->End(DEVICE_NAME);
    std::shared_ptr<engine::AudioClip> ring = std::move(voiceAudioClip);
    // A ring that went round holds the last whole buffer, oldest sample at the write position.
    const size_t count = !ring ? 0 : wrapped_ ? ring->sampleCount() : position;
    if (showListening) showListening(false);
    if (count == 0) {  // nothing was heard: nothing to say
        PetStopsTalkBack();
        ResumeMusic();
        return;
    }
    // Copied in at most two runs (oldest first), without zeroing the new buffer first.
    const std::span<const float> heard = ring->data();
    const size_t from = wrapped_ ? position % heard.size() : 0;
    const size_t firstRun = std::min(count, heard.size() - from);
    std::vector<float> samples;
    samples.reserve(count);
    samples.insert(samples.end(), heard.begin() + static_cast<std::ptrdiff_t>(from),
                   heard.begin() + static_cast<std::ptrdiff_t>(from + firstRun));
    samples.insert(samples.end(), heard.begin(),
                   heard.begin() + static_cast<std::ptrdiff_t>(count - firstRun));
    voiceAudioClip = engine::AudioClip::Create(CLIP_NAME, std::move(samples), 1, FREQUENCY);
    if (voiceAudioSource) voiceAudioSource->clip = voiceAudioClip;
    Invoke(PLAY_SOUND, PLAY_DELAY);
}

void VoiceRecording::PlaySound() {
    PetPlays(Constants::TALK);
    if (voiceAudioSource) {
        voiceAudioSource->Stop();
        voiceAudioSource->pitch = VOICE_PITCH;
        voiceAudioSource->Play();
    }
    isPlaying = true;
    const double seconds = voiceAudioClip ? voiceAudioClip->length() : 0.0;
    Invoke(STOP_NATURALLY, seconds * TALK_FACTOR + TALK_TAIL);
}

void VoiceRecording::StopPlayingNaturally() {
    CancelInvoke(STOP_NATURALLY);
    if (!isPlaying) return;
    PetPlays(Constants::IDLE);
    StopPlaying();
}

void VoiceRecording::StopPlaying() {
    CancelInvoke(STOP_NATURALLY);
    if (!isPlaying) return;
    if (voiceAudioSource) {
        voiceAudioSource->Stop();
        voiceAudioSource->pitch = 1.0f;
    }
    isPlaying = false;
    Forget();
    ResumeMusic();
}

void VoiceRecording::AbortAll() {
    const bool busy = isRecording || isPlaying || IsInvoking(PLAY_SOUND);
    if (isRecording) StopRecording();
    if (isPlaying) StopPlaying();
    CancelInvoke(PLAY_SOUND);
    if (busy) {
        PetStopsTalkBack();
        Forget();
        ResumeMusic();
    }
    if (releaseMicrophone) releaseMicrophone();
}

void VoiceRecording::OnDestroy() {
    // The scene is going: the HUD and its button may already be gone, and need no news.
    showListening = nullptr;
    releaseMicrophone = nullptr;
    AbortAll();
}

void VoiceRecording::OnApplicationPause(bool paused) {
    if (paused) AbortAll();
}

void VoiceRecording::GiveUp(const char* why) {
    if (why) engine::Log::Warning(std::string("talk-back: ") + why + "; the pet stays quiet");
    isRecording = false;
    if (engine::Microphone* mic = Mic()) mic->End(DEVICE_NAME);
    voiceAudioClip.reset();
    PetStopsTalkBack();
    if (showListening) showListening(false);
    if (releaseMicrophone) releaseMicrophone();
    ResumeMusic();
}

void VoiceRecording::ResumeMusic() {
    if (AudioManager::instance) AudioManager::instance->PlaySound();
}

void VoiceRecording::Forget() {
    voiceAudioClip.reset();
    if (voiceAudioSource) voiceAudioSource->clip.reset();
}

}  // namespace game
