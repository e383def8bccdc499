/*
 * Groups the snake game's strings as compile-time constants; the deleted constructor makes the
 * struct a mere scope. Renaming HIGH_SCORE would lose the stored record.
 */
#pragma once
// The snake's saved-state keys and object tags.

namespace game {

struct MiniGame2Constants {
    MiniGame2Constants() = delete;
    static constexpr const char* HIGH_SCORE = "MiniGame2HighScore";
    static constexpr const char* SOUND = "MiniGame2Sound";
    static constexpr const char* MUSIC = "MiniGame2Music";
    static constexpr const char* SNAKE_FOOD = "SnakeFood";
    static constexpr const char* CONSTRAINTS = "Constraints";
    static constexpr bool TEST_MODE = true;
};

}  // namespace game
