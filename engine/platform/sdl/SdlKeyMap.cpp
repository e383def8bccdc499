/*
 * Turns an SDL key code into an engine key, by offset for letters and digits and by a switch for
 * the rest.
 */
#include "engine/platform/sdl/SdlKeyMap.h"

#include <SDL.h>

namespace engine {

Key KeyFromSdl(int keycode) {
    // Needs Key::A and its followers to be in alphabetical order without gaps: SDLK_c is 2 past
    // SDLK_a, so it gives the key 2 past Key::A.
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (keycode - SDLK_0));
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_F11:
            return Key::F11;
        default:
            return Key::Unknown;
    }
}

}  // namespace engine
