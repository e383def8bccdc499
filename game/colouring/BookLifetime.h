#pragma once
// Keeps an object alive across the colouring book's scenes and removes it when any other scene loads
// (the picture store and the book's sound manager live exactly as long as the player stays in the book).

#include "engine/scene/Component.h"

namespace game::colouring {

class BookLifetime {
  public:
    // Moves the owner's object out of the scene and listens for the next scene loads.
    void Attach(engine::Component& owner);
    void Detach();
    ~BookLifetime() { Detach(); }

  private:
    engine::Component* owner_ = nullptr;
    int listener_ = 0;
};

}  // namespace game::colouring
