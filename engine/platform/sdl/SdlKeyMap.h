#pragma once
// Maps SDL key codes to the engine's keys.

#include "engine/core/Input.h"

namespace engine {

// keycode is an SDL_Keycode; unknown keys map to Key::Unknown. The Android back key maps to Escape.
Key KeyFromSdl(int keycode);

}  // namespace engine
