#pragma once
// The full-screen overlay shown while a scene loads in the background: a fill bar and "{0:N0}%".
// One piece for every owner (room HUD, mini-game menu, puzzle, colouring book).

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingOverlay : public engine::Component {
  public:
    engine::GameObject* canvas =
        nullptr;  // inactive while nothing loads; covers the screen and swallows touches
    engine::Image* fillImage = nullptr;
    engine::Text* text = nullptr;
    std::shared_ptr<engine::AsyncOperation> pending;

    // Starts a background load of the scene and shows its progress; returns the operation (null for an
    // unknown scene, in which case nothing is shown).
    std::shared_ptr<engine::AsyncOperation> Load(const std::string& sceneName);
    void Show(std::shared_ptr<engine::AsyncOperation> operation);
    bool loading() const { return pending != nullptr; }

    void LateUpdate() override;

    // Builds the overlay on its own top-most canvas in the scene.
    static LoadingOverlay& Create(engine::Scene& scene);

  private:
    void Refresh();
};

}  // namespace game
