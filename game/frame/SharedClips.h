#pragma once
// The shared sound library: one clip per role, read from "shared/<role>" in the asset folder when first
// played.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/frame/LazyClip.h"

namespace game {

// Every role of the library, in one list so declaration and loading cannot drift apart.
// clang-format off
#define LUMI_SHARED_CLIPS(X) \
    X(applause) X(ballHit) X(ballKick) X(hulahoop) X(chewing) X(dance1) X(dance2) X(drum1) X(drum2) \
    X(falling) X(fart) X(feet) X(fedUp) X(foodPopUp) X(headStars) X(hit) X(pullUps) X(punchingBag) \
    X(ropeJump) X(slap) X(sleep) X(stretching) X(tickling) X(toilet) X(yawn) X(bubblesPop) \
    X(punchHead) X(fallingAngry) X(pamperingBaby) X(eatBaby) X(rattle) X(babySleep) X(babyToilet) \
    X(splashing) X(changePampers) X(pamperingGrownUp) X(eat) X(refusesToEat) X(swoon) \
    X(shortHeadPunch) X(shortStomachPunch) X(legsPunch) X(piano) X(sixPack) X(pushups) \
    X(brushingTeeth) X(happy) X(happines) X(levelUpTransition) X(unlockItem) X(buttonClick) \
    X(lightSwitch)
// clang-format on

struct SharedClips {
    using ClipPtr = std::shared_ptr<engine::AudioClip>;
#define LUMI_DECLARE_CLIP(role) LazyClip role{"shared/" #role};
    LUMI_SHARED_CLIPS(LUMI_DECLARE_CLIP)
#undef LUMI_DECLARE_CLIP

    // The clip of a role by its name, or null for an unknown name.
    ClipPtr ByName(std::string_view role) const;
};

}  // namespace game
