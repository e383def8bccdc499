#pragma once
// Orthographic world camera: its object's position is the view centre, orthographicSize is half the
// view height in world units, and the width follows the screen's aspect.
//
// Screen points are pixels with the origin at the bottom-left, y up (as touches are).

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The camera parameters the conversions need, without the component (physics and tests use it).
struct CameraView {
    Vector2 position;
    float orthographicSize = 5.0f;
    float cameraZ = -10.0f;  // the camera looks along +z from here
    int screenWidth = 540;
    int screenHeight = 960;

    float aspect() const { return screenHeight > 0 ? static_cast<float>(screenWidth) / screenHeight : 1.0f; }
    float pixelsPerUnit() const { return screenHeight / (2.0f * orthographicSize); }
    // World rectangle the camera sees.
    Rect worldRect() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen.z = distance in front of the camera
    Vector3 WorldToScreenPoint(Vector3 world) const;   // result.z = distance in front of the camera
    // A ray from the camera plane through the screen point, pointing into the scene (+z).
    Ray ScreenPointToRay(Vector2 screen) const;
};

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Hex(0x8FD3C8);
    CameraClear clearFlags = CameraClear::SolidColor;
    // Screen cameras draw in ascending depth, so a higher one draws over a lower one.
    int depth = 0;
    // Object layers (GameObject::layer, bit per layer) this camera draws.
    uint32_t cullingMask = 0xFFFFFFFFu;
    // When set, the camera draws into this texture instead of the screen (only when Render() is called).
    RenderTexturePtr targetTexture;

    // The main camera of the running engine: the enabled screen camera tagged "MainCamera", else the
    // enabled screen camera with the highest depth; null when there is none.
    static Camera* main();

    // Draws what this camera sees into its target texture now (or the screen when it has none).
    void Render();
    bool Sees(const GameObject& object) const;

    // The view used for conversions; its screen size is the target texture's or the screen's.
    CameraView view() const;
    float aspect() const { return view().aspect(); }
    Rect worldRect() const { return view().worldRect(); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return view().ScreenToWorldPoint(screen); }
    Vector3 WorldToScreenPoint(Vector3 world) const { return view().WorldToScreenPoint(world); }
    Ray ScreenPointToRay(Vector2 screen) const { return view().ScreenPointToRay(screen); }

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

  private:
    friend class RenderSystem;
    class RenderSystem* system_ = nullptr;
};

}  // namespace engine
