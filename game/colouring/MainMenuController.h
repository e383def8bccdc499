#pragma once
// The colouring book's main menu: the picture chooser, free drawing, the gallery, the sound switches
// and the way back to the living room.

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/AsyncOperation.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/frame/LoadingOverlay.h"

namespace game::colouring {

class Persistent;

class MainMenuController : public engine::Component {
  public:
    static constexpr float ENTRY_ENERGY = 15.0f;
    static constexpr const char* SOUND_PANEL_FLAG = "isOpen";

    Persistent* persistent = nullptr;
    engine::SpritePtr musicOnSprite;
    engine::SpritePtr musicOffSprite;
    engine::SpritePtr sfxOnSprite;
    engine::SpritePtr sfxOffSprite;
    engine::Animator* SoundPanelAnimator = nullptr;
    engine::Image* musicBtn = nullptr;
    engine::Image* sfxBtn = nullptr;
    LoadingOverlay* LoadingRaycaster = nullptr;
    std::shared_ptr<engine::AsyncOperation> async;

    void Start() override;

    void LoadScene(const std::string& sceneName);
    void CreateOwn();
    void ToggleMusic();
    void ToggleSfx();
    void ToggleSoundPanel();
    void OnButton_Exit();

  private:
    void RefreshSoundIcons();
    static void AddEntryEnergy();
};

}  // namespace game::colouring
