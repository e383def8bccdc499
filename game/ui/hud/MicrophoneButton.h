#pragma once
// The HUD's microphone button: asks for the recording permission, refuses the baby and a sleeping pet,
// keeps a one-second guard between toggles and turns the pet's talk-back on and off.

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Messages.h"

namespace game {

class UIButtonHandler;

class MicrophoneButton : public engine::Component {
  public:
    static constexpr Message PERMISSION_DENIED{"microphone.permissionDenied"};
    static constexpr Message STILL_A_BABY{"microphone.stillABaby"};

    engine::GameObject* microphoneButton = nullptr;
    engine::SpritePtr spriteMicrophoneEnabled;
    engine::SpritePtr spriteMicrophoneDisabled;
    // Set by the permission answers; acted on in the next frame.
    bool isPermisionGranted = false;
    bool isPermisionDenied = false;
    float spamPreventTime = 1.0f;
    float timer = 0.0f;
    bool isInteractable = false;
    UIButtonHandler* hud = nullptr;

    // The button (top right, under the levels button) and the talk-back object beside the HUD.
    static MicrophoneButton& Build(engine::GameObject& buttons, engine::GameObject& canvas,
                                   UIButtonHandler& hud);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnButton_Microphone();
    // Whether the platform lets the game use the named permission (the desktop always does).
    bool CheckPermision(const std::string& permission) const;
    void DelayPermissionDenied();
    void DelayPermissionGranted();
    void OnPermissionGranted(const std::string& permission);
    void OnPermissionDenied(const std::string& permission);
    // The button shows whether the pet is listening.
    void ShowListening(bool listening);
};

}  // namespace game
