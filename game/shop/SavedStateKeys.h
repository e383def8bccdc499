#pragma once
// The saved-state keys of the whole game that a name turned into a key (a food's name) must not
// overwrite: every fixed key, and the families of keys built from names and numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SavedStateKeys {
  public:
    // Keys made of a prefix, something, and a suffix ("Wardrobe_" ... "_main").
    struct Family {
        std::string prefix;
        std::string suffix;
        bool digitsBetween = false;  // the middle is a number ("puzzleunlocked" + N)
        std::string label;           // how messages show the family
    };

    static const std::vector<std::string>& Fixed();
    static const std::vector<Family>& Families();

    // The key (or family, by its label) that saving under this name would touch, or none.
    static std::optional<std::string> Clash(std::string_view name);
};

}  // namespace game
