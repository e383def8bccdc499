/*
 * Ties an object to the book's scenes through one scene listener, which Detach removes.
 */
#include "game/colouring/BookLifetime.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/colouring/Persistent.h"

namespace game::colouring {

void BookLifetime::Attach(engine::Component& owner) {
    // Attaching again first drops the old listener, so one at most is held.
    Detach();
    owner_ = &owner;
    owner.engine().DontDestroyOnLoad(owner.gameObject());
    listener_ = owner.engine().scenes().AddSceneLoadedListener([this](engine::Scene& s) {
        if (owner_ && !Persistent::IsColoringBookScene(s.name()))
            owner_->engine().Destroy(&owner_->gameObject());
    });
}

void BookLifetime::Detach() {
    if (owner_ && listener_) {
        // Asks for the current engine instead of going through the owner, and skips the removal
        // when there is none.
        if (engine::Engine* e = engine::Engine::Current()) e->scenes().RemoveSceneLoadedListener(listener_);
    }
    owner_ = nullptr;
    listener_ = 0;
}

}  // namespace game::colouring
