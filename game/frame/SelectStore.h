#pragma once
// The store this build is sold in; decides which store page the rate, more-apps and app buttons open.

namespace game {

enum class SelectStore { Google_Play = 0, Amazon_Store = 1, App_Store = 2 };

}  // namespace game
