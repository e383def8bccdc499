#pragma once
// One square of the memory board: its place in the deal, its picture, and whether its pair is found.
// It listens for presses itself, through a ray from the main camera onto its own collider.
#include <array>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame4SquareScript : public engine::Component {
  public:
    enum class IMAGEID {
        Default = 0,
        ImageId1,
        ImageId2,
        ImageId3,
        ImageId4,
        ImageId5,
        ImageId6,
        ImageId7,
        ImageId8,
        ImageId9
    };
    static constexpr const char* TAG = "Square";

    int SquareId = 0;
    IMAGEID ImageId = IMAGEID::Default;
    bool isDisplayed = false;  // its pair has been found
    bool isOccupied = false;   // kept with the square; the game does not use it
    // ImageId0 (face down) and the nine pictures, by picture number.
    std::array<engine::SpritePtr, 10> images;
    engine::SpriteRenderer* view = nullptr;

    void Update() override;
    void ShowPicture();
    void ShowFaceDown();
    void ShowSprite(const engine::SpritePtr& sprite);
    // The press a player makes on this square (the touch path ends here).
    void Touched();

  private:
    bool HitBy(engine::Vector2 screenPoint) const;
};

}  // namespace game
