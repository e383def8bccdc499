/*
 * Checks the two pets themselves: which one a saved experience activates, which states their
 * animation machines must contain, and how taps, swipes, sounds and low energy move them between
 * those states. Most tests save their preferences, load the pet, inject touches or let frames
 * pass, and then compare the current state on layer 0. The order matters, because needs are judged
 * from values saved before the load. The machine test is the exception and reads the controller
 * files directly without loading a scene. Experience 300 is the border between baby and grown-up
 * throughout.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::Constants;
using test::CharacterFixture;

TEST_F(CharacterFixture, SavedExperienceChoosesWhichPetStays) {
    struct Case {
        int xp;
        bool grownUp;
    };
    // 299 and 300 pin the border: one point below it the baby is active, exactly on it the
    // grown-up is. 0 and 5000 show that the choice holds far from it.
    for (const Case c : {Case{0, false}, Case{299, false}, Case{300, true}, Case{5000, true}}) {
        Load(c.xp);
        engine::Scene& scene = *t->scenes().activeScene();
        // The second argument makes the search include inactive objects. Without it the pet that
        // was not chosen could not be found, and its inactive state could not be checked.
        const auto* grownUp = scene.FindAll("Character", true).front();
        const auto* baby = scene.FindAll("CharacterBaby", true).front();
        EXPECT_EQ(grownUp->activeSelf(), c.grownUp) << c.xp;
        EXPECT_EQ(baby->activeSelf(), !c.grownUp) << c.xp;
        // Both register, so rooms find the instance of either stage.
        EXPECT_EQ(&game::Character::instance->gameObject(), grownUp);
        EXPECT_EQ(&game::CharacterBaby::instance->gameObject(), baby);
    }
}

TEST_F(CharacterFixture, EveryNamedStateExistsInItsMachine) {
    // States that both machines must have. Playing a state by name depends on the exact spelling,
    // so a renamed state in either file shows up here.
    const std::vector<std::string> shared = {Constants::IDLE,
                                             Constants::LISTEN,
                                             Constants::TALK,
                                             Constants::SLEEP,
                                             Constants::SLEEPING_IDLE,
                                             Constants::EAT,
                                             Constants::REFUSES_TO_EAT,
                                             Constants::BATHING,
                                             Constants::DANCE_1,
                                             Constants::DANCE_2,
                                             Constants::HAPPINES,
                                             Constants::PAMPERING,
                                             Constants::FART,
                                             Constants::SLAP_LEFT,
                                             Constants::SLAP_RIGHT,
                                             Constants::HITFALL,
                                             "BluesHarp",
                                             "Drum1",
                                             "Drum2",
                                             "Flute",
                                             "Guitar",
                                             "Harmonica",
                                             "Harp",
                                             "Mixer",
                                             "Piano",
                                             "Saxophone",
                                             "Shaker",
                                             "Synthesizer",
                                             "Trumpet",
                                             "Ukulele",
                                             "Violin",
                                             "Xylophone"};
    struct Machine {
        const char* file;
        // States required of this machine in addition to the shared list. The other machine is not
        // checked for them.
        std::vector<std::string> own;
    };
    const Machine machines[] = {
        {game::CharacterFiles::ADULT_MACHINE,
         {Constants::HUNGRY, Constants::WANT_TO_PLAY, Constants::TOILET, Constants::YAWN, Constants::SWOON,
          Constants::SHORT_HEAD_PUNCH, Constants::SHORT_STOMACH_PUNCH, Constants::LEGS_PUNCH, Constants::KICK,
          Constants::ROPE, Constants::HULAHOOP, Constants::SIXPACK, "Pushups", "KickBall"}},
        {game::CharacterFiles::BABY_MACHINE,
         {Constants::PUNCH_HEAD, Constants::FALLING_ANGRY, Constants::TICKLING, Constants::FEET_JUMP,
          Constants::BATHROOM_IDLE, Constants::PLAYING_WITH_DUCK, Constants::CHANGING_IDLE,
          Constants::CHANGING_DIAPERS, Constants::RATTLE, Constants::BALLONS}},
    };
    for (const Machine& m : machines) {
        std::string error;
        auto machine =
            engine::AnimatorController::LoadFile(engine::AssetRegistry::Get().root() / m.file, &error);
        ASSERT_TRUE(machine) << m.file << ": " << error;
        std::vector<std::string> names = shared;
        names.insert(names.end(), m.own.begin(), m.own.end());
        for (const std::string& name : names) {
            // A negative index means the layer has no such state. Layers 0 and 2 are searched, so
            // a state found only on another layer counts as lacking.
            const bool found = machine->StateIndex(0, name) >= 0 || machine->StateIndex(2, name) >= 0;
            EXPECT_TRUE(found) << m.file << " lacks " << name;
        }
        // The search above would also accept Eat on layer 0, so its place on layer 2 needs a check
        // of its own.
        EXPECT_GE(machine->StateIndex(2, Constants::EAT), 0) << "Eat blends in on layer 2";
    }
}

TEST_F(CharacterFixture, ChestTapCuddlesAndReturnsToIdle) {
    Load(300);
    ASSERT_EQ(GrownUpState(), Constants::IDLE);
    Tap(ZoneOnScreen("Character", "Adult/Body/Torso/Chest"));
    EXPECT_EQ(GrownUpState(), Constants::PAMPERING);
    // Nothing is tapped during these 240 frames, so the pet has to leave the cuddle by itself.
    t.Frames(60 * 4);
    EXPECT_EQ(GrownUpState(), Constants::IDLE);
}

TEST_F(CharacterFixture, ZonesReachTheirReactions) {
    struct Case {
        int xp;
        const char* holder;
        const char* zone;
        const char* state;
    };
    // The same zone leads to different states by stage: a tummy tap gives SHORT_STOMACH_PUNCH on
    // the grown-up and TICKLING on the baby. Only the chest gives PAMPERING on both.
    const Case cases[] = {
        {300, "Character", "Adult/Body/Torso/Tummy", Constants::SHORT_STOMACH_PUNCH},
        {300, "Character", "Adult/Body/Feet", Constants::LEGS_PUNCH},
        {300, "Character", "Adult/Body/Torso/Head/Head", Constants::SHORT_HEAD_PUNCH},
        {0, "CharacterBaby", "Baby/Body/Torso/Chest", Constants::PAMPERING},
        {0, "CharacterBaby", "Baby/Body/Torso/Tummy", Constants::TICKLING},
        {0, "CharacterBaby", "Baby/Body/Feet", Constants::FEET_JUMP},
        {0, "CharacterBaby", "Baby/Body/Torso/Head/Head", Constants::PUNCH_HEAD},
    };
    for (const Case& c : cases) {
        Load(c.xp);
        Tap(ZoneOnScreen(c.holder, c.zone));
        // The cast gives both branches a common type. Pointers to the two pet classes do not
        // convert to each other, but the baby's converts to the base class.
        auto* pet = c.xp >= 300 ? static_cast<game::CharacterController*>(game::Character::instance)
                                : game::CharacterBaby::instance;
        EXPECT_EQ(pet->anim->CurrentStateName(0), c.state) << c.zone;
    }
}

TEST_F(CharacterFixture, TapWhileAReactionPlaysIsIgnoredAndNotCounted) {
    Load(300);
    const engine::Vector2 head = ZoneOnScreen("Character", "Adult/Body/Torso/Head/Head");
    Tap(head);
    ASSERT_EQ(GrownUpState(), Constants::SHORT_HEAD_PUNCH);
    // Neither a different zone nor the same one may interrupt the punch. If either tap were
    // counted, consecutiveHits would be above 1 here.
    Tap(ZoneOnScreen("Character", "Adult/Body/Torso/Chest"));
    Tap(head);
    EXPECT_EQ(GrownUpState(), Constants::SHORT_HEAD_PUNCH);
    EXPECT_EQ(game::Character::instance->consecutiveHits, 1);
    // Three more idle taps: two punches, then the fourth counted tap swoons and restarts the count.
    for (int i = 0; i < 3; ++i) {
        // The wait lets the last punch finish, and the assertion proves it did. A tap during the
        // reaction would be ignored, and the count would fall short of the fourth hit.
        t.Frames(60 * 2);
        ASSERT_EQ(GrownUpState(), Constants::IDLE);
        Tap(head);
    }
    EXPECT_EQ(GrownUpState(), Constants::SWOON);
    EXPECT_EQ(game::Character::instance->consecutiveHits, 0);
}

TEST_F(CharacterFixture, SwipeOverLeftCheekSlapsRightAndMarksTheTutorial) {
    Load(300);
    const engine::Vector2 cheek = ZoneOnScreen("Character", "Adult/Body/Torso/Head/LeftCheek");
    // The finger goes down at x 5, level with the cheek, and reaches the cheek only by moving, so
    // the slap must come from the Moved phase. The frame between the two events lets the game see
    // the start before the move.
    t->input().QueueTouch(0, engine::TouchPhase::Began, engine::Vector2{5, cheek.y});
    t.Frames(1);
    t->input().QueueTouch(0, engine::TouchPhase::Moved, cheek);
    t.Frames(1);
    EXPECT_EQ(GrownUpState(), Constants::SLAP_RIGHT) << "the cheek lies in front of the head";
    EXPECT_TRUE(game::Character::instance->tutorial);
}

TEST_F(CharacterFixture, CharacterSoundLoopsOnlyTheSleepClipAndNeedsSoundOn) {
    struct Case {
        int xp;
        int sound;
        const char* clip;
        bool plays;
        bool loops;
    };
    // Looping depends on the pet and on the exact clip name, including case. "shared/Sleep" loops
    // for the grown-up, but "shared/sleep" does not loop for the baby, whose looping clip is
    // "shared/babySleep". With sound 0 even the grown-up's sleep clip neither plays nor has its
    // loop flag set.
    const Case cases[] = {
        {300, 1, "shared/Sleep", true, true},      {300, 1, "shared/slap", true, false},
        {300, 1, "shared/babySleep", true, false}, {0, 1, "shared/babySleep", true, true},
        {0, 1, "shared/sleep", true, false},       {300, 0, "shared/Sleep", false, false},
    };
    for (const Case& c : cases) {
        Load(c.xp);
        engine::Prefs::SetInt(Constants::SOUND, c.sound);
        auto* pet = c.xp >= 300 ? static_cast<game::CharacterController*>(game::Character::instance)
                                : game::CharacterBaby::instance;
        // The clip is built in memory with one second of mono sound, so only its name and the
        // sound switch can change the outcome. It is long enough to be still playing at the check
        // 12 frames later.
        pet->PlayCharacterSound(engine::AudioClip::Create(c.clip, 44100, 1, 44100), 0.1f);
        t.Frames(12);
        EXPECT_EQ(pet->audioSource->isPlaying(), c.plays) << c.clip;
        EXPECT_EQ(pet->audioSource->loop, c.loops) << c.clip;
        pet->StopCharacterSound();
    }
}

TEST_F(CharacterFixture, GrownUpShowsItsNeedsWhenLeftAlone) {
    struct Case {
        const char* energy;
        float value;
        const char* shown;
    };
    // The border for a need is 30: 29 still shows it, while exactly 30 leaves the pet in Idle.
    const Case cases[] = {
        {Constants::KITCHENROOM_ENERGY, 10, Constants::HUNGRY},
        {Constants::LIVINGROOM_ENERGY, 29, Constants::WANT_TO_PLAY},
        {Constants::KITCHENROOM_ENERGY, 30, Constants::IDLE},
    };
    for (const Case& c : cases) {
        // The fixture is set up again for each row so that energy saved by the last one does not
        // carry over. Kitchen energy 10 from the first row would otherwise compete with the living
        // room's 29 in the second.
        SetUp();
        engine::Prefs::SetFloat(c.energy, c.value);
        Load(300);
        t.Frames(60 * 6);
        ASSERT_EQ(GrownUpState(), Constants::IDLE) << "too early";
        // The need has to appear after frame 360 and by frame 425, which fixes the waiting time
        // from both sides.
        t.Frames(60 + 5);
        EXPECT_EQ(GrownUpState(), c.shown) << c.energy << " " << c.value;
        EXPECT_FLOAT_EQ(game::Character::instance->actionTimeout, 17.0f)
            << "checked once, with or without a need";
    }
}

TEST_F(CharacterFixture, RestedButBurstingGrownUpHeadsForTheToiletOnEntering) {
    // Both values are saved before the load, and no frames are run between Load and the check, so
    // the state must already be TOILET on entering.
    engine::Prefs::SetFloat(Constants::BEDROOM_ENERGY, 95);
    engine::Prefs::SetFloat(Constants::BATHROOM_ENERGY, 5);
    Load(300);
    EXPECT_EQ(GrownUpState(), Constants::TOILET);
}

TEST_F(CharacterFixture, BabyNeverShowsNeeds) {
    engine::Prefs::SetFloat(Constants::KITCHENROOM_ENERGY, 0);
    Load(0);
    // 1200 frames go far beyond the 425 within which the grown-up shows a need, so an Idle baby
    // here is not merely a slow one.
    t.Frames(60 * 20);
    EXPECT_EQ(game::CharacterBaby::instance->anim->CurrentStateName(0), Constants::IDLE);
}

}  // namespace
