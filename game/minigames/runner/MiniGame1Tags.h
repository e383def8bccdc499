#pragma once
// The tags and names the runner finds its world elements by.
namespace game::MiniGame1Tags {

inline constexpr const char* COIN = "Coin";
inline constexpr const char* OBSTACLE = "Obstacle";
inline constexpr const char* POWERUP = "Powerup";
inline constexpr const char* BUTTON = "Button";
inline constexpr const char* TORPEDO = "Torpedo";

inline constexpr const char* EXTRA_SPEED = "ExtraSpeed";
inline constexpr const char* SHIELD = "Shield";
inline constexpr const char* SONIC_BLAST = "SonicBlast";
inline constexpr const char* REVIVE = "Revive";

}  // namespace game::MiniGame1Tags
