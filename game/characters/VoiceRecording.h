#pragma once
// Talk-back: records what the child says through the engine's microphone and has the grown-up say it
// back in a high voice (the mixer plays it at a higher pitch). A recording lives only in memory: it is
// never written anywhere and is dropped after playback, when the scene ends and when the app pauses.

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/scene/Component.h"

namespace game {

class VoiceRecording : public engine::Component {
  public:
    static VoiceRecording* instance;

    static constexpr const char* DEVICE_NAME = "Built-in Microphone";
    static constexpr const char* CLIP_NAME = "playRecordClip";
    static constexpr int FREQUENCY = 44100;
    static constexpr float MAX_RECORDING_SECONDS = 30.0f;
    static constexpr float PLAY_DELAY = 0.5f;  // between the stop and the answer
    static constexpr float VOICE_PITCH = 1.7f;
    // The "Talk" animation and the silence after it: clip seconds x factor + tail.
    static constexpr float TALK_FACTOR = 0.58f;
    static constexpr float TALK_TAIL = 0.35f;

    std::shared_ptr<engine::AudioClip> voiceAudioClip;  // the capture buffer, then the cut recording
    engine::AudioSource* voiceAudioSource = nullptr;
    bool isRecording = false;
    bool isPlaying = false;
    float maxRecordingTime = MAX_RECORDING_SECONDS;

    // The HUD's side, set by the microphone button: its picture (true while listening) and the end of
    // its toggle when everything is aborted.
    std::function<void(bool listening)> showListening;
    std::function<void()> releaseMicrophone;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Starts listening when the grown-up idles and nothing records or plays; false when it did not start.
    bool StartRecording();
    // Cuts the recording and has the pet say it in half a second.
    void StopRecording();
    void PlaySound();
    void StopPlayingNaturally();
    // Ends the playback at once; the pet's animation stays as it is.
    void StopPlaying();
    // Stops everything, cancels a pending answer and ends the HUD's microphone toggle.
    void AbortAll();

  private:
    engine::Microphone* Mic() const;
    // The device could not record (missing, busy, lost): the pet says nothing and waits again.
    void GiveUp(const char* why);
    void ResumeMusic();
    void Forget();

    size_t lastPosition_ = 0;
    bool wrapped_ = false;  // the ring went round at least once: it holds a whole buffer
};

}  // namespace game
