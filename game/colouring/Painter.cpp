/*
 * Turns brush, fill and eyedropper notifications into changes of the canvas picture. A stroke lays
 * pooled stamp sprites over the canvas, and at its end they are baked through the texture camera
 * into a new texture that replaces the picture; a fill bakes first and floods the result. What
 * canvasRenderer shows is the current state, while tex holds the last baked result and can lag
 * behind after an undo or a clear. Undo steps are copies of the shown picture, so PushUndo has to
 * run before the new one is put up.
 */
#include "game/colouring/Painter.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/ColoringBookGameController.h"
#include "game/colouring/ColoringBookInputManager.h"
#include "game/colouring/MyUtils.h"
#include "game/colouring/Persistent.h"
#include "game/colouring/SavedPictures.h"
#include "game/colouring/TextureExtension.h"

namespace game::colouring {

using engine::Color;
using engine::Color32;
using engine::Vector3;

namespace {

ColoringBookAudioManager* Sounds() {
    return ColoringBookAudioManager::instance;
}

// Takes a pointer to member, so callers can name a sound without checking that the audio manager
// exists.
void Play(engine::AudioSource* ColoringBookAudioManager::*which) {
    if (auto* s = Sounds()) s->PlaySound(s->*which);
}

engine::TexturePtr CopyOf(const engine::Texture& source) {
    auto copy = std::make_shared<engine::Texture>(source.width(), source.height(), source.GetPixels32());
    copy->filterMode = engine::FilterMode::Point;
    return copy;
}

// The stamps' blending and filtering round each channel down a step or two where rims overlap; a pixel
// the stroke changed that lands this close to the brush colour is the brush colour.
constexpr int STROKE_ROUNDING = 3;

// Compares the picture before and after a bake and touches only pixels the stroke changed. With
// brush (255, 107, 107), a changed pixel (253, 106, 105) is off by at most 2 and becomes the brush
// colour, while one with red 251 is off by 4 and stays.
void SnapStrokeToColour(const engine::Texture& before, engine::Texture& after, Color32 brush) {
    if (before.width() != after.width() || before.height() != after.height()) return;
    const std::vector<Color32>& old = before.GetPixels32();
    std::vector<Color32>& now = after.pixels();
    auto near = [](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) <= STROKE_ROUNDING; };
    for (size_t i = 0; i < now.size(); ++i) {
        Color32& p = now[i];
        if (p == old[i] || p == brush || p.a != brush.a) continue;
        if (near(p.r, brush.r) && near(p.g, brush.g) && near(p.b, brush.b)) p = brush;
    }
}

}  // namespace

void Painter::OnEnable() {
    using GC = ColoringBookGameController;
    using IM = ColoringBookInputManager;
    // The handlers capture this, so OnDisable has to drop them. Leaving brush mode and lifting the
    // finger share one handler, which bakes whatever stamps are still out.
    subscriptions_.Add(GC::BrushEnter, [this] { HandleBrushEnter(); });
    subscriptions_.Add(GC::BrushExit, [this] { RunMergeAndCleanBrushes(); });
    subscriptions_.Add(GC::FillEnter, [this] { HandleFillEnter(); });
    subscriptions_.Add(IM::OnClickUpBrush, [this] { RunMergeAndCleanBrushes(); });
    subscriptions_.Add(IM::OnClickedFill, [this] { RunFloodFill(); });
    subscriptions_.Add(IM::OnPressedBrush, [this] { RunBrushPressed(); });
    subscriptions_.Add(IM::OnEyedropper, [this] { Eyedropper(); });
}

void Painter::OnDisable() {
    subscriptions_.Clear();
}

void Painter::Start() {
    persistent_ = Persistent::instance;
    if (persistent_) selectedImage = persistent_->selectedImage;
    auto sprite = engine::AssetRegistry::Get().GetSprite(
        Persistent::PicturePath(selectedImage, Persistent::WHITESUFFIX));
    // A private copy, because ShowOnCanvas changes the filter mode and FillAt later reads this
    // picture to find the lines. Its pixels stay unpainted, which lets ClearTexture show it again.
    startTexture = CopyOf(*sprite->texture());
    ShowOnCanvas(startTexture);
    if (canvasTexture) canvasTexture->filterMode = engine::FilterMode::Point;
    texWidth = startTexture->width();
    texHeight = startTexture->height();
    tex = engine::Texture::Create(texWidth, texHeight);
    tex->filterMode = engine::FilterMode::Point;
    tex->Apply();
    if (!brushPool) brushPool = gameObject().GetComponentInChildren<BrushPool>(true);
    ChangeBrushSize(startBrushSize);
    selectedColor = startColor;
    TintStamps(startColor);
    // Needs the canvas picture and texWidth and texHeight set above. No undo step is stored, so
    // the player cannot undo past the opening picture.
    Merge(false);
}

engine::TexturePtr Painter::CanvasPicture() const {
    return canvasRenderer && canvasRenderer->sprite ? canvasRenderer->sprite->texture() : nullptr;
}

void Painter::ShowOnCanvas(engine::TexturePtr picture) {
    if (!canvasRenderer || !picture) return;
    picture->filterMode = engine::FilterMode::Point;
    canvasRenderer->sprite = engine::Sprite::Create(std::move(picture), 100.0f);
}

void Painter::TintStamps(Color color) {
    // Stamps already placed are recoloured too, so a colour change before the bake applies to the
    // whole unbaked stroke.
    if (!brushPool) return;
    for (engine::GameObject* stamp : brushPool->stamps)
        if (auto* r = stamp->GetComponent<engine::SpriteRenderer>()) r->color = color;
}

// --- colours and sizes ---

void Painter::ChangeColor(Color color) {
    Play(&ColoringBookAudioManager::hint);
    if (TextureExtension::SameColor(color, Color::Clear())) return;
    // Pure black is reserved for the lines and FillAt refuses it, so black paint is stored as a
    // slightly lighter shade.
    if (TextureExtension::SameColor(color, Color::Black())) color = NEAR_BLACK;
    isEraser = TextureExtension::SameColor(color, Color::White());
    selectedColor = color;
    TintStamps(color);
}

void Painter::ChangeColorToWhite() {
    // Erasing is painting in white. The colour in use is parked in tempColor until
    // HandleBrushEnter restores it.
    tempColor = selectedColor;
    selectedColor = Color::White();
    isEraser = true;
    TintStamps(Color::White());
}

void Painter::HandleBrushEnter() {
    // White in tempColor means that no colour is parked, so the current one stays.
    if (!TextureExtension::SameColor(tempColor, Color::White())) ChangeColor(tempColor);
    tempColor = Color::White();
}

void Painter::HandleFillEnter() {
    HandleBrushEnter();
}

void Painter::ChangeBrushSize(float size) {
    // RunBrushPressed divides by this value and scales its minimum distance with it, so it must be
    // above zero.
    brushSize = size;
    if (!brushPool) return;
    for (engine::GameObject* stamp : brushPool->stamps) stamp->transform().localScale = {size, size, size};
}

// --- the brush ---

void Painter::PlaceStamp(engine::GameObject& stamp, Vector3 pixel) {
    // Stamps are children of the canvas quad: picture pixels to the quad's local units (centre origin).
    const float half_w = static_cast<float>(texWidth) * 0.5f;
    const float half_h = static_cast<float>(texHeight) * 0.5f;
    // The 100 matches the value given to Sprite::Create in ShowOnCanvas, and the 0.5 aims at the
    // pixel's centre. In a 720 pixel wide picture, x = 0 lands at (0.5 - 360) / 100 = -3.595.
    stamp.transform().localPosition = {(pixel.x + 0.5f - half_w) / 100.0f, (pixel.y + 0.5f - half_h) / 100.0f,
                                       -brushOffset};
    stamp.SetActive(true);
}

void Painter::RunBrushPressed() {
    hit = MyUtils::MouseToWorldHit();
    if (!hit || !canvasRenderer || &hit.collider->gameObject() != &canvasRenderer->gameObject()) return;
    if (auto* s = Sounds()) {
        engine::AudioSource* loop = isEraser ? s->eraser : s->pencil;
        // This runs repeatedly while the finger is down, so the loop is started only when it is
        // silent.
        if (!ColoringBookAudioManager::IsPlaying(loop)) s->PlaySound(loop);
    }
    const int w = canvasTexture ? canvasTexture->width() : texWidth;
    const int h = canvasTexture ? canvasTexture->height() : texHeight;
    const Vector3 p{std::trunc(hit.textureCoord.x * static_cast<float>(w)),
                    std::trunc(hit.textureCoord.y * static_cast<float>(h)), 0.0f};
    brushInstance = brushPool ? brushPool->GetInactive() : nullptr;
    if (!brushInstance) {
        // The pool is used up: bake what the stroke has so far and go on with fresh stamps.
        Merge(true);
        // Only after the merge, since hidden stamps would be missing from the bake. prevBrushPos
        // is kept, so the next sample joins up with the stroke; a long stroke can therefore take
        // several undo steps.
        if (brushPool) brushPool->DeactivateAll();
        return;
    }
    const float distance = engine::Vector3::Distance(p, prevBrushPos);
    // The stamp fetched above has not been activated yet, so returning here leaves it free in the
    // pool.
    if (distance <= minDrawDist * brushSize) return;
    PlaceStamp(*brushInstance, p);
    // Counts the stamps between two samples. With the default spacing and brush size 0.5, a
    // distance of 10 gives trunc(10 / 3) = 3, then 3 / 0.5 = 6 stamps, placed at 1/7 to 6/7 of the
    // way.
    const int n = static_cast<int>(std::trunc(std::trunc(distance / smoothDist) / (brushSize * smoothScale)));
    // A zero position marks the first sample of a stroke, which has nothing to be joined to and
    // gets a single stamp.
    const bool strokeGoesOn = prevBrushPos != Vector3{};
    for (int i = 1; i <= n && strokeGoesOn; ++i) {
        brushInstance = brushPool->GetInactive();
        if (!brushInstance) break;
        const float t = static_cast<float>(i) / static_cast<float>(n + 1);
        PlaceStamp(*brushInstance, prevBrushPos + (p - prevBrushPos) * t);
    }
    prevBrushPos = p;
}

void Painter::RunMergeAndCleanBrushes() {
    if (auto* s = Sounds()) {
        s->StopSound(s->pencil);
        s->StopSound(s->eraser);
    }
    prevBrushPos = {};
    // With no stamp out there is nothing to bake, so a second call for the same stroke adds no
    // undo step.
    if (brushPool && brushPool->FirstActive()) {
        Merge(true);
        brushPool->DeactivateAll();
    }
}

// --- baking and undo ---

engine::TexturePtr Painter::Bake() {
    // A new texture each time, so the picture on the canvas and the undo copies keep their pixels.
    auto picture = engine::Texture::Create(texWidth, texHeight);
    picture->filterMode = engine::FilterMode::Point;
    auto* render = engine().FindSystem<engine::RenderSystem>();
    auto* camera = textureCamera ? textureCamera->GetComponent<engine::Camera>() : nullptr;
    bool baked = false;
    if (render && camera && canvasTexture) {
        render->RenderCamera(*camera);
        baked = render->ReadPixels(*canvasTexture, 0, 0, texWidth, texHeight, *picture);
        // The canvas still shows the picture from before the stroke here, which is what the
        // snapping needs for comparison.
        if (auto shown = CanvasPicture(); baked && shown)
            SnapStrokeToColour(*shown, *picture, Color32::From(selectedColor));
    }
    if (!baked) {
        if (!warnedNoReadBack_)
            engine::Log::Warning("the colouring canvas cannot be read back; strokes are not kept");
        warnedNoReadBack_ = true;
        // Falls back to the unchanged canvas picture, so a failed read-back loses the stroke but
        // not the earlier work. The warning is logged once per painter.
        if (auto shown = CanvasPicture()) picture = CopyOf(*shown);
    }
    picture->filterMode = engine::FilterMode::Point;
    picture->Apply();
    return picture;
}

void Painter::Merge(bool withUndo) {
    if (withUndo) PushUndo();
    tex = Bake();
    ShowOnCanvas(tex);
}

void Painter::PushUndo() {
    auto shown = CanvasPicture();
    if (!shown || maxUndoSteps <= 0) return;
    // Drops the oldest step when the list is full, so with a limit of 10 an eleventh change leaves
    // 10 steps. Each is a full copy, about 3.5 MB at 720 x 1200. A limit of zero or less turns
    // undo off.
    if (static_cast<int>(undoList.size()) >= maxUndoSteps) undoList.pop_front();  // released at once
    undoList.push_back(CopyOf(*shown));
}

void Painter::Undo() {
    Play(&ColoringBookAudioManager::hint);
    if (!undoList.empty()) {
        // tex is left alone, which is fine because the next bake renders the canvas rather than
        // reading tex.
        ShowOnCanvas(undoList.back());
        undoList.pop_back();
    }
    ShowUndoMessage();
}

void Painter::ShowUndoMessage() {
    if (!undoText) return;
    // Undo has already removed its step, so the text gives what remains: undoing one of 3 steps
    // shows 2, and undoing the last shows the closing message.
    if (auto* text = undoText->GetComponentInChildren<engine::Text>(true))
        text->SetText(undoList.empty() ? std::string(NO_MORE_UNDO)
                                       : std::to_string(undoList.size()) + UNDO_STEPS_LEFT);
    if (auto* animator = undoText->GetComponent<engine::Animator>()) animator->SetTrigger(UNDO_TRIGGER);
}

void Painter::ClearTexture() {
    Play(&ColoringBookAudioManager::hint);
    // Stored first, so that clearing can itself be undone.
    PushUndo();
    ShowOnCanvas(startTexture);
}

// --- the bucket and the eyedropper ---

void Painter::RunFloodFill() {
    hit = MyUtils::MouseToWorldHit();
    if (!hit || !canvasRenderer || hit.gameObject()->name != canvasRenderer->gameObject().name) return;
    Play(&ColoringBookAudioManager::bucket);
    const int w = canvasTexture ? canvasTexture->width() : texWidth;
    const int h = canvasTexture ? canvasTexture->height() : texHeight;
    // Texture coordinates are scaled to pixels and cut to whole numbers: 0.5 of 720 gives 360. A
    // coordinate of exactly 1 gives 720, which FillAt rejects as out of range.
    FillAt(static_cast<int>(hit.textureCoord.x * static_cast<float>(w)),
           static_cast<int>(hit.textureCoord.y * static_cast<float>(h)), selectedColor);
}

void Painter::FillAt(int x, int y, Color color) {
    // The line test below reads startTexture rather than the canvas, so lines are recognised by
    // the original picture whatever has been painted since.
    if (!startTexture || x < 0 || y < 0 || x >= texWidth || y >= texHeight) return;
    // Taps on the lines themselves change nothing; pure black is kept for the lines.
    if (startTexture->GetPixel32(x, y) == Color32{0, 0, 0, 255} ||
        Color32::From(color) == Color32{0, 0, 0, 255})
        return;
    PushUndo();
    tex = Bake();
    TextureExtension::FloodFillArea(*tex, x, y, color);
    tex->Apply();
    ShowOnCanvas(tex);
}

void Painter::Eyedropper() {
    hit = MyUtils::MouseToWorldHit();
    auto shown = CanvasPicture();
    if (!hit || !shown || !canvasTexture) return;
    const Color picked =
        shown->GetPixel(static_cast<int>(hit.textureCoord.x * static_cast<float>(canvasTexture->width())),
                        static_cast<int>(hit.textureCoord.y * static_cast<float>(canvasTexture->height())));
    // The tick sounds only when the picked colour changes, not on every frame the finger rests.
    const Color before = selectedColor;
    if (TextureExtension::SameColor(picked, Color::Clear())) return;
    // Maps black as ChangeColor does, because selectedColor holds the mapped shade. Comparing the
    // raw pick could make a finger resting on a line tick again and again.
    const Color wanted = TextureExtension::SameColor(picked, Color::Black()) ? NEAR_BLACK : picked;
    if (TextureExtension::SameColor(wanted, before)) return;
    ChangeColor(picked);
    if (eyeDropperImage) eyeDropperImage->color = selectedColor;
}

// --- saving ---

void Painter::WriteImageToFile() {
    Play(&ColoringBookAudioManager::hint);
    // Brings tex up to date with the canvas before encoding, since an undo or a clear changes only
    // the canvas.
    Merge(false);
    const std::vector<uint8_t> png = tex->EncodePNG();
    const auto pictures = SavedPictures::OfRunningGame();
    const auto path = pictures ? pictures->Save(selectedImage, png) : std::nullopt;
    if (!path) {
        engine::Log::Warning("the colouring book could not save the picture");
        return;
    }
    // Set before the scene change so that the next scene can find the file. If saving failed, the
    // player stays here with the picture intact.
    if (persistent_) persistent_->donePicPath = path->string();
    MyUtils::ChangeScene(Persistent::DONE_PIC_SCENE_NAME);
}

}  // namespace game::colouring
