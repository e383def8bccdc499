#include "game/ui/hud/MicrophoneButton.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/Character.h"
#include "game/characters/VoiceRecording.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::ui::Anchors;

namespace {
// Above the fart button: the rooms keep the right-hand column under the top bar for their own buttons.
const engine::Vector2 MICROPHONE_SPOT{-24, hud::STRIP_HEIGHT + 40 + hud::HUD_BUTTON.y + 24};
// On a short canvas (a tablet's wide screen) the room's column reaches down to that spot, so the
// microphone sits beside the fart button instead, where the wider canvas leaves room.
const engine::Vector2 BESIDE_FART_SPOT{-24 - hud::HUD_BUTTON.x - 24, hud::STRIP_HEIGHT + 40};
constexpr float SHORT_CANVAS = 1800.0f;
}  // namespace
using C = Constants;

MicrophoneButton& MicrophoneButton::Build(engine::GameObject& buttons, engine::GameObject& canvas,
                                          UIButtonHandler& hud) {
    auto& part = canvas.AddComponent<MicrophoneButton>();
    part.hud = &hud;
    part.spriteMicrophoneDisabled = hud::Art("ui/hud/microphone");
    part.spriteMicrophoneEnabled = hud::Art("ui/hud/microphone_on");
    part.microphoneButton =
        &engine::ui::CreateButton(buttons, "microphoneButton", part.spriteMicrophoneDisabled,
                                  Anchors::BottomRight(), hud::HUD_BUTTON, MICROPHONE_SPOT,
                                  [&hud] { hud.OnButton_Microphone(); })
             .gameObject();
    // The pet's voice plays from its own source beside the HUD, so the HUD's clicks never cut it off.
    engine::GameObject& voice =
        engine::ui::CreateRect(canvas, "VoiceRecording", Anchors::Center(), {0, 0}).gameObject();
    voice.AddComponent<engine::AudioSource>();
    auto& recording = voice.AddComponent<VoiceRecording>();
    // Through the live HUD only: when the scene ends the HUD may go before the recording does.
    recording.showListening = [](bool listening) {
        if (UIButtonHandler::instance && UIButtonHandler::instance->microphone)
            UIButtonHandler::instance->microphone->ShowListening(listening);
    };
    recording.releaseMicrophone = [] {
        if (UIButtonHandler::instance) UIButtonHandler::instance->isMicrophoneEnabled = false;
    };
    hud.microphone = &part;
    return part;
}

void MicrophoneButton::Start() {
    timer = spamPreventTime;
    auto* rect = microphoneButton ? microphoneButton->GetComponent<engine::RectTransform>() : nullptr;
    auto* canvas = microphoneButton ? microphoneButton->GetComponentInParent<engine::Canvas>() : nullptr;
    if (rect && canvas && canvas->rootCanvas()->canvasSize().y < SHORT_CANVAS)
        rect->SetAnchoredPosition(BESIDE_FART_SPOT);
}

void MicrophoneButton::OnDestroy() {
    if (hud && UIButtonHandler::instance == hud && hud->microphone == this) hud->microphone = nullptr;
}

void MicrophoneButton::Update() {
    timer -= engine().time().deltaTime;
    isInteractable = timer <= 0.0f;
    if (isPermisionDenied) {
        isPermisionDenied = false;
        DelayPermissionDenied();
    }
    if (isPermisionGranted) {
        isPermisionGranted = false;
        DelayPermissionGranted();
    }
}

bool MicrophoneButton::CheckPermision(const std::string& permission) const {
    auto* services = engine().Service<engine::Services>();
    return !services || !services->permissions || services->permissions->HasPermission(permission);
}

void MicrophoneButton::OnButton_Microphone() {
    if (!CheckPermision(C::PERMISSION_RECORD_AUDIO)) {
        engine().Service<engine::Services>()->permissions->RequestPermissions(
            {C::PERMISSION_RECORD_AUDIO}, [this](const std::string& p) { OnPermissionGranted(p); },
            [this](const std::string& p) { OnPermissionDenied(p); });
        return;
    }
    if (engine::Prefs::GetInt(C::IS_SLEEPING) == 1) {
        hud->ShowItemPurchasePanel("", false, UIButtonHandler::WAKE_ME_UP);
        return;
    }
    if (!IsGrownUp()) {
        hud->ShowItemPurchasePanel("", false, STILL_A_BABY);
        return;
    }
    const std::string state = Character::instance ? Character::instance->CurrentStateName(0) : "";
    if (state != C::IDLE && state != C::LISTEN && state != C::TALK) return;
    VoiceRecording* voice = VoiceRecording::instance;
    if ((voice && voice->isPlaying) || hud->isSettingsOpen || hud->isPotionCabinetOpen || !isInteractable)
        return;
    timer = spamPreventTime;
    isInteractable = false;
    if (hud->isMicrophoneEnabled) {
        if (voice) voice->StopRecording();
        hud->isMicrophoneEnabled = false;
    } else {
        // The toggle turns on even when the pet refuses to listen (the next tap turns it off); a
        // microphone that cannot record turns it off again at once.
        hud->isMicrophoneEnabled = true;
        if (voice) voice->StartRecording();
    }
}

void MicrophoneButton::DelayPermissionDenied() {
    hud->ShowItemPurchasePanel("", false, PERMISSION_DENIED);
}

void MicrophoneButton::DelayPermissionGranted() {
    OnButton_Microphone();
}

void MicrophoneButton::OnPermissionGranted(const std::string&) {
    isPermisionGranted = true;
}

void MicrophoneButton::OnPermissionDenied(const std::string&) {
    isPermisionDenied = true;
}

void MicrophoneButton::ShowListening(bool listening) {
    auto* image = microphoneButton ? microphoneButton->GetComponent<engine::Image>() : nullptr;
    if (image) image->sprite = listening ? spriteMicrophoneEnabled : spriteMicrophoneDisabled;
}

}  // namespace game
