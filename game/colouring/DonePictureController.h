#pragma once
// Shows a saved picture (just saved, or viewed from the gallery) with the ways on: back, the menu,
// the gallery.

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game::colouring {

class Persistent;

class DonePictureController : public engine::Component {
  public:
    Persistent* persistent = nullptr;
    engine::Image* doneQuad = nullptr;
    engine::TexturePtr tex;

    void Start() override;
    void Update() override;
    void GoBack();
    void MainMenu();
    void Gallery();
};

}  // namespace game::colouring
