/*
 * Keeps one manager in instance and builds it in Ensure, with the music in one mixer group and the
 * effects in another. Start takes the mixer's levels as the unmuted ones, then puts the stored
 * levels over them; the toggles switch between the unmuted level and MUTED_VOL and store the
 * result. The exposed volume names are also the preference keys, so renaming one loses the
 * player's setting.
 */
#include "game/colouring/ColoringBookAudioManager.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"

namespace game::colouring {

ColoringBookAudioManager* ColoringBookAudioManager::instance = nullptr;

namespace {
// Start levels of the book's mixer: the music sits under the effects.
constexpr float MUSIC_START_DB = -6.0f;
constexpr float EFFECTS_START_DB = 0.0f;
}  // namespace

void ColoringBookAudioManager::Awake() {
    if (instance && instance != this) {
        // A duplicate destroys its own object and leaves instance alone; the checks in OnEnable
        // and Start keep it from attaching or starting music meanwhile.
        engine().Destroy(&gameObject());
        return;
    }
    BindInstance(instance);
}

void ColoringBookAudioManager::OnEnable() {
    if (instance == this) lifetime_.Attach(*this);
}

void ColoringBookAudioManager::OnDisable() {
    lifetime_.Detach();
}

void ColoringBookAudioManager::Start() {
    if (instance != this || !mixer) return;
    // Read before the stored levels are applied, because Toggle returns to these values. The other
    // way round, a stored -80 would be taken for the unmuted level and the sound could not be
    // brought back.
    mixer->GetFloat(BACKGROUND_VOL, startBackgroundVol);
    mixer->GetFloat(SFX_VOL, startSfxVol);
    savedBackgroundVol = engine::Prefs::GetFloat(BACKGROUND_VOL, startBackgroundVol);
    savedSfxVol = engine::Prefs::GetFloat(SFX_VOL, startSfxVol);
    mixer->SetFloat(BACKGROUND_VOL, savedBackgroundVol);
    mixer->SetFloat(SFX_VOL, savedSfxVol);
    if (background && !background->isPlaying()) background->Play();
}

void ColoringBookAudioManager::PlaySound(engine::AudioSource* sound) {
    if (sound) sound->Play();
}

void ColoringBookAudioManager::StopSound(engine::AudioSource* sound) {
    if (sound) sound->Stop();
}

float ColoringBookAudioManager::Toggle(const char* parameter, float startVol) {
    float current = startVol;
    if (mixer) mixer->GetFloat(parameter, current);
    // Compared with the start level, not with mute: music at -6 goes to -80, while -80 or any
    // other level goes back to -6.
    const float next = current != startVol ? startVol : MUTED_VOL;
    if (mixer) mixer->SetFloat(parameter, next);
    engine::Prefs::SetFloat(parameter, next);
    return next;
}

void ColoringBookAudioManager::ToggleBackgroundMute() {
    savedBackgroundVol = Toggle(BACKGROUND_VOL, startBackgroundVol);
}

void ColoringBookAudioManager::ToggleSfxMute() {
    savedSfxVol = Toggle(SFX_VOL, startSfxVol);
}

void ColoringBookAudioManager::PlayHint() {
    if (instance) instance->PlaySound(instance->hint);
}

void ColoringBookAudioManager::Ensure(engine::Scene& scene) {
    if (instance) return;
    auto& assets = engine::AssetRegistry::Get();
    engine::GameObject& object = scene.CreateObject(OBJECT_NAME);
    auto& manager = object.AddComponent<ColoringBookAudioManager>();
    manager.mixer = engine::AudioMixer::Create("ColoringBookMixer");
    auto music = manager.mixer->AddGroup("Music");
    auto effects = manager.mixer->AddGroup("Effects");
    // Start reads these levels back by the same names, so both must be exposed before it runs.
    manager.mixer->ExposeVolume(BACKGROUND_VOL, music, MUSIC_START_DB);
    manager.mixer->ExposeVolume(SFX_VOL, effects, EFFECTS_START_DB);
    // Each clip gets its own child and source, so sounds can overlap and one can be stopped
    // without cutting another. The looping ones, music, eraser and pencil, play on until stopped.
    auto source = [&](const char* name, const char* clip, bool loop,
                      const std::shared_ptr<engine::AudioMixerGroup>& group) {
        auto& s = object.CreateChild(name).AddComponent<engine::AudioSource>();
        s.clip = assets.GetAudioClip(clip);
        s.loop = loop;
        s.outputAudioMixerGroup = group;
        return &s;
    };
    manager.background = source("background", "colouring/music", true, music);
    manager.bucket = source("bucket", "colouring/bucket", false, effects);
    manager.eraser = source("eraser", "colouring/eraser", true, effects);
    manager.hint = source("hint", "colouring/hint", false, effects);
    manager.pencil = source("pencil", "colouring/pencil", true, effects);
}

}  // namespace game::colouring
