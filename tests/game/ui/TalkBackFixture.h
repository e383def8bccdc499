#pragma once
// A room whose pet listens through a fake microphone that hears a scripted voice, with a silent sound
// device the test can read back, and a scripted permission service.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeMicrophoneBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/platform/services/fake/FakePermissionService.h"
#include "game/characters/Character.h"
#include "game/characters/VoiceRecording.h"
#include "game/ui/hud/MicrophoneButton.h"
#include "tests/game/ui/HudButtonsTestFixture.h"

namespace test {

// One second of a 220 Hz hum with a rising envelope: every sample differs, so a cut shows.
inline std::shared_ptr<engine::AudioClip> ScriptedVoice() {
    std::vector<float> samples(44100);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.0313f) * static_cast<float>(i + 1) / 44100.0f;
    return engine::AudioClip::Create("voice", std::move(samples), 1, 44100);
}

struct TalkRoom : HudRoom {
    engine::SilentAudioBackend* speaker = nullptr;
    engine::FakeMicrophoneBackend* mic = nullptr;
    engine::FakePermissionService* permissions = nullptr;

    explicit TalkRoom(int xp = 300) : HudRoom(xp) {
        auto fake = std::make_unique<engine::FakePermissionService>();
        permissions = fake.get();
        permissions->SetGranted(game::Constants::PERMISSION_RECORD_AUDIO, true);
        services.permissions = std::move(fake);
        auto& audio = t->System<engine::AudioSystem>();
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        speaker = backend.get();
        audio.SetBackend(std::move(backend));
        auto microphone = std::make_unique<engine::FakeMicrophoneBackend>(ScriptedVoice());
        mic = microphone.get();
        audio.microphone().SetBackend(std::move(microphone));
    }

    // The living room, past the button's one-second guard.
    void Open(const char* room = game::Constants::LIVINGROOM) {
        Load(room);
        Seconds(1.1f);
    }
    void Tap() { ButtonNamed("microphoneButton")->onClick.Invoke(); }
    game::VoiceRecording& voice() { return *game::VoiceRecording::instance; }
    std::string PetState() { return game::Character::instance->CurrentStateName(0); }
    bool ButtonListening() {
        const auto* image = Find("microphoneButton")->GetComponent<engine::Image>();
        return image->sprite == hud().microphone->spriteMicrophoneEnabled;
    }
    // The voice the device plays for the pet, if any.
    std::optional<engine::SilentAudioBackend::VoiceInfo> PetVoice() {
        for (const auto& v : speaker->ActiveVoices())
            if (v.clipName == game::VoiceRecording::CLIP_NAME) return v;
        return std::nullopt;
    }
};

}  // namespace test
