/*
 * Puts together the camera, wallet and canvas that mini-game scenes start from, and provides their
 * return to the menu, looping music and sound effects.
 */
#include "game/minigames/kit/MiniGameScene.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/frame/SceneKit.h"
#include "game/minigames/hub/MiniGameWallet.h"

namespace game::minigame {

namespace {
constexpr float MUSIC_VOLUME = 0.7f;  // the loops sit under the effects
}

Frame BuildFrame(engine::Scene& scene, engine::Color background) {
    engine::Camera* camera = MainCameraOf(scene);
    if (!camera) camera = &AddMainCamera(scene, background);  // a scene built outside the registration
    // A camera that was already in the scene may have another colour, so it is set here in both
    // cases.
    camera->backgroundColor = background;
    AddMiniGameWallet(scene);
    return {AddCanvas(scene, "Canvas"), *camera};
}

void LoadMenu(engine::Engine& engine) {
    engine.scenes().LoadScene(Constants::MINIGAMES);
}

// The saved music switch is not consulted here; the caller applies it by activating or
// deactivating the returned object.
engine::GameObject& AddMusic(engine::GameObject& parent, const char* clipPath, const char* name) {
    engine::GameObject& music = parent.CreateChild(name);
    auto& source = music.AddComponent<engine::AudioSource>();
    source.clip = engine::AssetRegistry::Get().GetAudioClip(clipPath);
    source.loop = true;
    source.playOnAwake = true;
    source.volume = MUSIC_VOLUME;
    return music;
}

// A missing source or clip plays nothing, while missing switches count as sound on.
void EffectPlayer::Play(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (!source || !clip || (switches && !switches->soundOn())) return;
    source->clip = clip;
    source->Play();
}

}  // namespace game::minigame
