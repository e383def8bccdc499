/*
 * Keeps the chosen nappy as an index in the preferences and turns it into a picture path through
 * the wardrobe catalogue.
 */
#include "game/characters/BabyNappy.h"

#include "engine/storage/Prefs.h"
#include "game/shop/Catalogues.h"
#include "game/shop/WardrobeGroups.h"

namespace game {

int BabyNappy::Count() {
    return static_cast<int>(Catalogues::Get().wardrobe.Group(WardrobeGroups::PAMPERS).size());
}

int BabyNappy::Saved() {
    const int count = Count();
    const int saved = engine::Prefs::GetInt(SAVED_KEY, 0);
    // A saved index beyond the current group, or a negative one, reads as 0; the stored value is
    // left alone.
    return count > 0 && saved >= 0 && saved < count ? saved : 0;
}

int BabyNappy::Step(int delta) {
    const int count = Count();
    if (count == 0) return 0;
    int next = engine::Prefs::GetInt(SAVED_KEY, 0) + delta;
    // With 5 designs, stepping on from 4 gives 5 and wraps to 0, and stepping back from 0 gives -1
    // and wraps to 4.
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    engine::Prefs::SetInt(SAVED_KEY, next);
    return next;
}

std::string BabyNappy::SavedPicture() {
    const InventoryWardrobe* item = Catalogues::Get().wardrobe.Item(WardrobeGroups::PAMPERS, Saved());
    return item ? item->ResourcePath() : std::string();
}

}  // namespace game
