#pragma once
// The grown-up's body picture on its 2D rig. The wardrobe names body pictures by path
// ("Clothes/Skins/<skin>/<outfit>", "Clothes/Skins/<skin>/<room>", "Clothes/Costumes/<skin>/<costume>");
// here such a path becomes a skin (the fur parts recoloured, "Clothes/Skins/<skin>/parts/<part>") and
// the clothes printed on the torso, arms and legs ("Clothes/Bodies/<name>/<part>"), which hang under
// their bones so they move with every animation.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class BodyLook : public engine::Component {
  public:
    static constexpr const char* DEFAULT_SKIN = "Pink";     // the pictures as drawn
    static constexpr const char* PRINT_NAME = "BodyPrint";  // the printed piece under each bone

    std::string texture;  // the body picture worn, as the wardrobe named it
    std::string skin = DEFAULT_SKIN;
    std::string clothes;  // the printed clothes; empty: none

    // The look on a rig root, added the first time.
    static BodyLook& On(engine::GameObject& rigRoot);
    // Shows a body picture path; a path of another form, or an unknown skin, keeps the drawn fur.
    void Wear(const std::string& texturePath);

    static std::string SkinPicture(std::string_view skin, std::string_view part);
    static std::string ClothesPicture(std::string_view clothes, std::string_view part);

  private:
    void ApplySkin();
    void ApplyClothes();
};

}  // namespace game
