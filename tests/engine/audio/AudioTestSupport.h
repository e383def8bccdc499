#pragma once
// Clips and a one-speaker room on the silent backend, driven in exact 1/64 s frames.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "tests/support/TestEngine.h"

namespace engine::test {

// A mono clip whose sample i is i / count, at a low rate so long clips stay small.
inline std::shared_ptr<AudioClip> Ramp(std::string name, double seconds, int frequency = 1000) {
    const auto count = static_cast<size_t>(std::lround(seconds * frequency));
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(count);
    return AudioClip::Create(std::move(name), std::move(samples), 1, frequency);
}

struct SpeakerRoom {
    static constexpr float STEP = 1.0f / 64.0f;  // exact in binary, so positions add up exactly

    ::test::TestEngine t;
    SilentAudioBackend* device = nullptr;
    AudioSource* speaker = nullptr;

    SpeakerRoom() {
        auto backend = std::make_unique<SilentAudioBackend>();
        device = backend.get();
        audio().SetBackend(std::move(backend));
        t.LoadBuilt("Room",
                    [this](Scene& s) { speaker = &s.CreateObject("Speaker").AddComponent<AudioSource>(); });
    }
    AudioSystem& audio() { return t->System<AudioSystem>(); }
    void Seconds(double seconds) { t.Frames(static_cast<int>(std::lround(seconds / STEP)), STEP); }
};

}  // namespace engine::test
