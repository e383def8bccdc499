#pragma once
// The submarine's status, state, vulnerability and power-up usage.
namespace game {

enum class PlayerStatus { Idle, MovinUp, MovingDown, Sinking, Crashed };
enum class PlayerState { Enabled, Disabled };  // disabled: paused or not playing
enum class PlayerVulnerability { Enabled, Disabled, Shielded };
enum class PowerupUsage { Enabled, Disabled };

}  // namespace game
