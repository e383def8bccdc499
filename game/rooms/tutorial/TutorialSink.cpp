#include "game/rooms/tutorial/TutorialSink.h"

#include "engine/scene/Engine.h"
#include "game/characters/Character.h"
#include "game/frame/Constants.h"
#include "game/rooms/RoomRewards.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/brushing/BrushingTeethRoom.h"

namespace game {

namespace {
// The clip must have begun within this long; a pet that never starts it leaves the bathroom free again.
constexpr double START_WAIT = 1.0;
}  // namespace

void TutorialSink::OnButton_Sink() {
    BathRoom* room = BathRoom::instance;
    Character* pet = Character::instance;
    if (!usable || !room || room->isBrushing || room->isInShower || !pet || !pet->IsIdle()) return;
    room->isBrushing = true;
    pet->PlayAnimation(BrushingTeethRoom::BRUSHING_ANIMATION);
    if (audioSource && RoomRewards::SoundOn()) audioSource->Play();
    StartCoroutine(Brushing());
}

engine::Task TutorialSink::Brushing() {
    auto brushing = [] {
        return Character::instance && Character::instance->anim &&
               Character::instance->anim->CurrentStateName(0) == BrushingTeethRoom::BRUSHING_ANIMATION;
    };
    double waited = 0.0;
    while (!brushing() && waited < START_WAIT) {
        co_await engine::NextFrame();
        waited += engine().time().deltaTime;
    }
    // The clip plays once; then the pet stands at rest again.
    co_await engine::WaitWhile([brushing] {
        return brushing() && Character::instance->anim->GetCurrentStateInfo(0).normalizedTime < 1.0f;
    });
    if (brushing()) Character::instance->anim->Play(Constants::IDLE);
    if (audioSource) audioSource->Stop();
    if (BathRoom::instance) BathRoom::instance->isBrushing = false;
}

}  // namespace game
