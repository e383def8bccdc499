/*
 * Flashes a glow over or behind a room piece up to twice after a random wait, then switches the
 * glow's object off. AddTo() builds the glow as a child of the piece, as a UI image or a sprite
 * depending on the piece, and Awake() clears it and starts the routine. In the living room the
 * piece itself pulses alongside. FlashingAllowed() is asked again before each flash and each pulse
 * step, because the shower can begin or end in between.
 */
#include "game/ui/FlashImage.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/frame/TouchGate.h"

namespace game {

namespace {
constexpr const char* GLOW = "effects/hint_glow";
constexpr const char* SUFFIX = "Flash";
constexpr float HALO = 1.3f;
}  // namespace

void FlashImage::Awake() {
    // A target that is already assigned is kept; otherwise the object's own image is preferred
    // over its sprite renderer.
    if (!imageFlash && !spriteFlash) {
        imageFlash = gameObject().GetComponent<engine::Image>();
        if (!imageFlash) spriteFlash = gameObject().GetComponent<engine::SpriteRenderer>();
    }
    SetAlpha(0.0f);
    flashValue = engine().scenes().activeSceneName() == Constants::LIVINGROOM ? LIVING_ROOM_PEAK : PEAK;
    StartCoroutine(FlashRoutine());
}

void FlashImage::OnDisable() {
    // A highlight switched off with its room part does not come back this visit: its routine has
    // stopped, and it stays clear.
    SetAlpha(0.0f);
}

// Flashing is restricted only in the bathroom while the shower hold is taken; then just the soap
// and the sponge may still flash.
bool FlashImage::FlashingAllowed() const {
    if (engine().scenes().activeSceneName() != Constants::BATHROOM) return true;
    if (!TouchGate::Held(TouchGate::Hold::Shower)) return true;  // the bathroom holds it while in the shower
    const engine::Transform* piece = transform().parent();
    const std::string& own = gameObject().name;
    // The glow's own name counts as well as its parent's, since AddTo() by default names a glow
    // after its piece plus a suffix.
    return own.starts_with(SOAP) || own.starts_with(SPONGE) ||
           (piece && (piece->gameObject().name == SOAP || piece->gameObject().name == SPONGE));
}

void FlashImage::SetAlpha(float alpha) {
    // White, so the highlight shows its own colours at the peak.
    if (imageFlash) imageFlash->color = engine::Color::White().WithAlpha(alpha);
    if (spriteFlash) spriteFlash->color = engine::Color::White().WithAlpha(alpha);
}

// The fade ignores the time scale, so slowed or stopped game time does not stretch it.
void FlashImage::Fade(float alpha) {
    if (imageFlash) engine::Tween::Fade(*imageFlash, alpha, flashTime)->SetIgnoreTimeScale();
    if (spriteFlash) engine::Tween::Fade(*spriteFlash, alpha, flashTime)->SetIgnoreTimeScale();
}

engine::Task FlashImage::FlashRoutine() {
    co_await engine::WaitForSeconds(engine().random().Range(FIRST_WAIT_MIN, FIRST_WAIT_MAX));
    // The pulse runs as a separate coroutine, so its timing does not delay the flashes below.
    if (engine().scenes().activeSceneName() == Constants::LIVINGROOM) StartCoroutine(PulseRoutine());
    for (int flash = 0; flash < 2; ++flash) {
        if (!FlashingAllowed()) {
            // Hidden before the first flash, it stays hidden: its routine goes with it.
            if (flash == 0) {
                gameObject().SetActive(false);
                co_return;
            }
            // A blocked second flash is skipped after one wait, and the object is then switched
            // off as usual.
            co_await engine::WaitForSeconds(flashTime + PAUSE);
            continue;
        }
        Fade(flashValue);
        co_await engine::WaitForSeconds(flashTime + PAUSE);
        Fade(0.0f);
        co_await engine::WaitForSeconds(flashTime + PAUSE);
    }
    gameObject().SetActive(false);
}

// This scales the parent piece, not the glow, and ends at once if there is no parent.
engine::Task FlashImage::PulseRoutine() {
    engine::Transform* piece = transform().parent();
    if (!piece) co_return;
    for (int pulse = 0; pulse < 2; ++pulse) {
        if (FlashingAllowed()) engine::Tween::Scale(*piece, PULSE_SCALE, PULSE_SECONDS);
        // The piece grows at 0 s and 1.25 s and shrinks at 0.65 s and 1.9 s, so both pulses are
        // over after 2.5 s.
        co_await engine::WaitForSeconds(0.65);
        // The shrink goes to exactly 1, so the piece is expected to rest at that scale.
        if (FlashingAllowed()) engine::Tween::Scale(*piece, 1.0f, PULSE_SECONDS);
        co_await engine::WaitForSeconds(0.6);
    }
}

// An empty name is replaced by the piece's name plus the suffix. A RectTransform on the piece
// decides for the UI image, which stretches with the piece; the rest of the method handles
// sprites.
FlashImage& FlashImage::AddTo(engine::GameObject& piece, std::string name) {
    auto glow = engine::AssetRegistry::Get().GetSprite(GLOW);
    if (name.empty()) name = piece.name + SUFFIX;
    if (piece.GetComponent<engine::RectTransform>()) {
        auto& image = engine::ui::CreateImage(piece, name, glow, engine::ui::Anchors::Stretch(), {0, 0});
        image.raycastTarget = false;
        auto& flash = image.gameObject().AddComponent<FlashImage>();
        flash.imageFlash = &image;
        return flash;
    }
    engine::GameObject& object = piece.scene().CreateObject(name, &piece.transform());
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(glow);
    const auto* own = piece.GetComponent<engine::SpriteRenderer>();
    // One order below the piece's sprite; a piece without a renderer of its own gets 0.
    renderer.sortingOrder = own ? own->sortingOrder - 1 : 0;  // a halo behind the piece
    // A halo a little larger than the piece's own picture, around its middle.
    if (glow && own && own->sprite && glow->size().x > 0 && glow->size().y > 0) {
        const engine::Vector2 size = own->sprite->size();
        const engine::Vector2 pivot = own->sprite->pivot();
        // Moves the halo from the piece's pivot to the middle of its picture: a 100 by 200 picture
        // with its pivot at (0.5, 0) gives an offset of (0, 100).
        object.transform().localPosition = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f};
        // Each axis is fitted separately: a 100 wide piece and a 50 wide glow give 100 * 1.3 / 50
        // = 2.6. The size check above rules out a division by zero.
        object.transform().localScale = {size.x * HALO / glow->size().x, size.y * HALO / glow->size().y,
                                         1.0f};
    }
    auto& flash = object.AddComponent<FlashImage>();
    flash.spriteFlash = &renderer;
    return flash;
}

// Each object found under a name gets its own glow, and a name without a match adds nothing.
void FlashImage::AddHints(engine::Scene& scene, std::initializer_list<const char*> pieces) {
    for (const char* name : pieces)
        for (engine::GameObject* piece : scene.FindAll(name, true)) AddTo(*piece);
}

}  // namespace game
