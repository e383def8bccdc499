#pragma once
// The baby's nappy design: the saved index into the catalogue's "Pampers" group, stepped round on the
// changing mat; the wardrobe (WardrobeUtils) puts it on in every room.

#include <string>

namespace game {

struct BabyNappy {
    BabyNappy() = delete;

    static constexpr const char* SAVED_KEY = "Wardrobe_Pampers_main";

    static int Count();
    static int Saved();
    // Steps the saved design forwards (+1) or backwards (-1), wrapping at both ends, and returns it.
    static int Step(int delta);
    // The picture of the saved design ("Clothes/Pampers/<name>"), empty without a catalogue.
    static std::string SavedPicture();
};

}  // namespace game
