#pragma once
// The colouring screen's drawing core: owns the painted picture, the brush stamps, the paint bucket,
// the eyedropper, the undo stack and saving.
//
// During a stroke the stamps are sprites drawn over the canvas; the texture camera bakes canvas and
// stamps into the render texture once per stroke, and the picture is read back from it.

#include <list>
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/colouring/BrushPool.h"
#include "game/colouring/Notification.h"

namespace game::colouring {

class Persistent;

class Painter : public engine::Component {
  public:
    static constexpr engine::Color NEAR_BLACK{0.01f, 0.01f, 0.01f, 1.0f};
    static constexpr const char* NO_MORE_UNDO = "no more undo steps left";
    static constexpr const char* UNDO_STEPS_LEFT = " undo steps left";
    static constexpr const char* UNDO_TRIGGER = "startPlayin";

    // --- set in the scene ---
    float startBrushSize = 0.5f;
    float brushOffset = 0.01f;  // stamps lie this far in front of the canvas
    // Stamp spacing, in picture pixels: a stroke inserts stamps every smoothDist x brush size x
    // smoothScale between two touch samples, and moves on only after minDrawDist x brush size.
    float smoothDist = 3.0f;
    float smoothScale = 1.0f;
    float minDrawDist = 2.0f;
    int maxUndoSteps = 10;
    engine::Color startColor = engine::Color::Hex(0xFF6B6B);
    engine::Camera* mainCamera = nullptr;
    engine::GameObject* textureCamera = nullptr;
    engine::SpriteRenderer* canvasRenderer = nullptr;
    engine::RenderTexturePtr canvasTexture;
    engine::Image* eyeDropperImage = nullptr;
    engine::GameObject* undoText = nullptr;

    // --- state ---
    engine::Color selectedColor;
    engine::TexturePtr startTexture;
    bool isEraser = false;
    int texWidth = 0;
    int texHeight = 0;
    float brushSize = 0.0f;
    engine::Vector3 mousePos;
    engine::RaycastHit hit;
    BrushPool* brushPool = nullptr;
    engine::GameObject* brushInstance = nullptr;
    engine::Vector3 prevBrushPos;  // in picture pixels; (0, 0, 0) between strokes
    engine::TexturePtr tex;
    std::list<engine::TexturePtr> undoList;  // oldest first
    int selectedImage = 0;
    engine::Color tempColor = engine::Color::White();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void RunFloodFill();
    void RunBrushPressed();
    void RunMergeAndCleanBrushes();
    void Eyedropper();
    void HandleBrushEnter();
    void HandleFillEnter();
    void ChangeColor(engine::Color color);
    void ChangeColorToWhite();
    void ChangeBrushSize(float size);
    void Undo();
    void ClearTexture();
    void WriteImageToFile();

    // Paints the region at picture pixel (x, y) as a fill tap there would (the tap's second half).
    void FillAt(int x, int y, engine::Color color);
    // Shows a picture on the canvas (the start picture, an undo step, a saved file).
    void ShowOnCanvas(engine::TexturePtr picture);
    // What the canvas shows now.
    engine::TexturePtr CanvasPicture() const;

  private:
    void Merge(bool withUndo);
    void PushUndo();
    // Renders canvas and stamps and reads them back into a fresh picture (a copy of the canvas when the
    // platform cannot read back).
    engine::TexturePtr Bake();
    void TintStamps(engine::Color color);
    void PlaceStamp(engine::GameObject& stamp, engine::Vector3 pixel);
    void ShowUndoMessage();
    Persistent* persistent_ = nullptr;
    Subscriptions subscriptions_;
    bool warnedNoReadBack_ = false;
};

}  // namespace game::colouring
