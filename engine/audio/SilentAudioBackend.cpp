/*
 * Simulates playback as a table of voices, each with a clip, a state and a position in seconds.
 * Start, Pause, Resume, Stop and Seek change an entry directly, and Advance is what moves playing
 * voices forward and ends or wraps them. A playing or paused voice has a clip longer than zero,
 * because Start is the one way out of Stopped and it checks the length; Advance and ActiveVoices
 * use the clip without a test on that ground.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Gives null for an unknown or destroyed id, which the callers treat as nothing to do, or as
// stopped at position 0.
SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

AudioBackend::VoiceId SilentAudioBackend::CreateVoice() {
    // Ids count up from 1 and are not handed out again after DestroyVoice, so an old id does not
    // reach a newer voice, and 0 can stand for no voice.
    const VoiceId id = nextId_++;
    voices_[id] = Voice{};
    return id;
}

void SilentAudioBackend::DestroyVoice(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, double fromSeconds,
                               const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v) return;
    // The length is read before the clip is moved into the voice, which leaves the parameter
    // empty.
    const double length = clip ? clip->length() : 0.0;
    v->clip = std::move(clip);
    v->settings = settings;
    v->position = std::clamp(fromSeconds, 0.0, length);
    // With no clip, an empty one or a start at the end there is nothing to play: a 2 s clip
    // started from 5 s is clamped to 2 s, so it ends up stopped at 0.
    v->state = length > 0.0 && v->position < length ? VoiceState::Playing : VoiceState::Stopped;
    if (v->state == VoiceState::Stopped) v->position = 0.0;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->state = VoiceState::Stopped;
        v->position = 0.0;
    }
}

void SilentAudioBackend::Pause(VoiceId voice) {
    // Acts on playing voices only, so Resume cannot bring a stopped one back to life.
    if (Voice* v = Find(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void SilentAudioBackend::Resume(VoiceId voice) {
    if (Voice* v = Find(voice); v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void SilentAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* v = Find(voice)) v->settings = settings;
}

void SilentAudioBackend::Seek(VoiceId voice, double seconds) {
    // The state stays as it is: a playing voice sent to the very end stops or wraps at the next
    // Advance.
    if (Voice* v = Find(voice); v && v->clip) v->position = std::clamp(seconds, 0.0, v->clip->length());
}

VoiceState SilentAudioBackend::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

double SilentAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}

void SilentAudioBackend::Advance(float realDeltaSeconds) {
    for (auto& [id, v] : voices_) {
        if (v.state != VoiceState::Playing) continue;
        const double length = v.clip->length();
        // Pitch scales the speed, and a negative one counts as 0, so the voice stands still rather
        // than running backwards.
        v.position += static_cast<double>(realDeltaSeconds) * std::max(0.0f, v.settings.pitch);
        if (v.position < length) continue;
        if (v.settings.loop) {
            // Keeps the overshoot so that loops stay in time: a 2 s clip at 1.9 s, moved 0.1 s at
            // pitch 1.5, reaches 2.05 s and continues at 0.05 s. It also copes with a step longer
            // than the clip.
            v.position = std::fmod(v.position, length);
        } else {
            v.state = VoiceState::Stopped;
            v.position = 0.0;
        }
    }
}

std::vector<SilentAudioBackend::VoiceInfo> SilentAudioBackend::ActiveVoices() const {
    std::vector<std::pair<VoiceId, VoiceInfo>> active;
    for (const auto& [id, v] : voices_)
        if (v.state != VoiceState::Stopped)
            active.push_back({id, {v.clip->name(), v.state, v.position, v.settings}});
    // The map has no order of its own; rising ids are the order of creation.
    std::sort(active.begin(), active.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<VoiceInfo> out;
    for (auto& [id, info] : active) out.push_back(std::move(info));
    return out;
}

}  // namespace engine
