// Every feature stays on the head while any clip plays: a reaction turns and slides the face a little,
// but the mouth never drops below the chin and the cheeks never float off.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using test::CharacterFixture;

constexpr float MAX_SLIDE = 0.35f;  // units a feature may move on the head (the face's look aside)
constexpr const char* HEAD = "Body/Torso/Head";
constexpr const char* FEATURES[] = {"Face/EyeL",  "Face/EyeR",   "Face/Nose",
                                    "Face/Mouth", "Face/CheekL", "Face/CheekR"};

// Plays every state of the pet's base layer from its start and checks, every 0.1 s of one pass, where
// each feature sits in the head's own space against where it sat at rest.
void ExpectFaceStaysOnHead(test::TestEngine& t, engine::Animator& anim, const std::string& pet) {
    engine::Transform* head = anim.transform().Find(HEAD);
    ASSERT_NE(head, nullptr);
    std::map<std::string, engine::Vector3> rest;
    for (const char* feature : FEATURES) {
        engine::Transform* part = head->Find(feature);
        ASSERT_NE(part, nullptr) << pet << " " << feature;
        rest[feature] = head->InverseTransformPoint(part->position());
    }
    for (const engine::AnimatorState& state : anim.controller->layers[0].states) {
        anim.Play(state.name);
        const int samples = static_cast<int>(state.clip->length / 0.1f);
        for (int i = 0; i < samples && anim.CurrentStateName(0) == state.name; ++i) {
            t.Frames(6);
            for (const char* feature : FEATURES) {
                const engine::Vector3 at = head->InverseTransformPoint(head->Find(feature)->position());
                const engine::Vector3 off = at - rest[feature];
                ASSERT_LT(off.x * off.x + off.y * off.y, MAX_SLIDE * MAX_SLIDE)
                    << pet << " " << state.name << " at " << (i + 1) * 0.1f << " s: " << feature
                    << " slid by (" << off.x << ", " << off.y << ")";
            }
        }
    }
}

TEST_F(CharacterFixture, FaceFollowsTheHeadThroughEveryClipOfBothPets) {
    Load(0);
    ASSERT_NE(game::CharacterBaby::instance, nullptr);
    ExpectFaceStaysOnHead(t, *game::CharacterBaby::instance->anim, "baby");
    Load(300);
    ASSERT_NE(game::Character::instance, nullptr);
    ExpectFaceStaysOnHead(t, *game::Character::instance->anim, "grown-up");
}

}  // namespace
