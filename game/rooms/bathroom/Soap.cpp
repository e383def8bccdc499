/*
 * Gathers the Paste components among its direct children, appends them to the room's list, which
 * the shower rinses from, and keeps their pictures hidden for half a second.
 */
#include "game/rooms/bathroom/Soap.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Constants.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bathroom/Paste.h"

namespace game {

void Soap::Start() {
    if (engine().scenes().activeSceneName() != Constants::BATHROOM) {
        engine().Destroy(&gameObject());
        return;
    }
    Collect();
}

void Soap::OnEnable() {
    // Back after the pet was switched off and on: the room takes the patches again.
    if (firstStart) Collect();
}

void Soap::Collect() {
    // Gathering runs again on a later enable, so the old entries must go or this list would hold
    // each patch twice.
    mySoap.clear();
    for (engine::Transform* child : transform().children())
        if (auto* paste = child->gameObject().GetComponent<Paste>()) mySoap.push_back(paste);
    if (BathRoom::instance)
        BathRoom::instance->mySoap.insert(BathRoom::instance->mySoap.end(), mySoap.begin(), mySoap.end());
    StartCoroutine(ShowPatches());
}

engine::Task Soap::ShowPatches() {
    for (Paste* paste : mySoap)
        if (paste->foam) paste->foam->SetEnabled(false);
    co_await engine::WaitForSeconds(SHOW_DELAY);
    for (Paste* paste : mySoap)
        if (paste->foam) paste->foam->SetEnabled(true);
    // Set only after the delay, so an enable that comes before the first showing does not gather
    // the patches.
    firstStart = true;
}

}  // namespace game
