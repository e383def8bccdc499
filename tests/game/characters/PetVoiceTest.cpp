// The pet says the messages it shows: in its own shade, with "Talk" when awake and in view, sleepy when
// asleep or hidden, never two lines at once, and never with sound off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/PetVoice.h"
#include "game/frame/Constants.h"
#include "game/frame/Messages.h"
#include "game/minigames/paddle/MiniGame5GameManager.h"
#include "game/minigames/paddle/MiniGame5SoundManager.h"
#include "game/minigames/paddle/MiniGame5UIManager.h"
#include "game/ui/DialogueBalloon.h"
#include "tests/game/minigames/MiniGameSceneFixture.h"
#include "tests/game/ui/TalkBackFixture.h"

using engine::Prefs;
using game::Constants;
using game::PetVoice;

namespace {

struct VoiceRoom : test::TalkRoom {
    explicit VoiceRoom(int xp, int sleeping = 0) : TalkRoom(xp) {
        SettleThePets();
        Prefs::SetInt(Constants::IS_SLEEPING, sleeping);
        Open();
        Prefs::SetInt(Constants::SOUND, 1);
    }
    game::PetVoice& speech() { return *game::PetVoice::instance; }
    game::CharacterController& pet() {
        return game::Character::instance && game::Character::instance->isActiveAndEnabled()
                   ? static_cast<game::CharacterController&>(*game::Character::instance)
                   : *game::CharacterBaby::instance;
    }
    // The voice lines the device plays now: clips named after a catalogue id ("hud.wakeMeUp",
    // "purchase.question.1").
    std::vector<engine::SilentAudioBackend::VoiceInfo> Lines() {
        std::vector<engine::SilentAudioBackend::VoiceInfo> lines;
        for (const auto& v : speaker->ActiveVoices())
            for (const game::Messages::Entry& entry : game::Messages::All())
                if (v.clipName == entry.id || v.clipName.starts_with(entry.id + ".")) {
                    lines.push_back(v);
                    break;
                }
        return lines;
    }
    double LineSeconds() {
        const auto lines = Lines();
        return lines.empty() ? 0.0 : engine::AssetRegistry::Get().GetAudioClip(speech().line)->length();
    }
};

TEST(PetVoice, ThePetSaysItsMessageInItsShadeAwakeWithTalkAsleepSleepy) {
    struct Case {
        const char* name;
        int xp;
        int sleeping;
        std::function<void(VoiceRoom&)> show;  // the player's action that opens the message
        const char* line;
        PetVoice::Way way;
        float pitch;
    };
    const Case cases[] = {
        {"baby taps the microphone", 0, 0, [](VoiceRoom& r) { r.Tap(); }, "voice/baby/microphone.stillABaby",
         PetVoice::Way::Talking, 1.0f},
        {"grown-up asks for a locked room", 300, 0,
         [](VoiceRoom& r) { r.hud().OnButton_LoadLevel(Constants::GYMROOM); },
         "voice/adult/purchase.question.1", PetVoice::Way::Talking, 1.0f},
        {"grown-up asleep in bed elsewhere", 300, 1, [](VoiceRoom& r) { r.Tap(); },
         "voice/adult/hud.wakeMeUp", PetVoice::Way::Sleepy, PetVoice::SLEEPY_PITCH},
        {"baby asleep", 0, 1, [](VoiceRoom& r) { r.Tap(); }, "voice/baby/hud.wakeMeUp", PetVoice::Way::Sleepy,
         PetVoice::SLEEPY_PITCH},
        {"grown-up busy with a reaction", 300, 0,
         [](VoiceRoom& r) {
             r.pet().PlayAnimation(Constants::HAPPINES);
             r.Frames(2);
             r.hud().OnButton_LoadLevel(Constants::GYMROOM);
         },
         "voice/adult/purchase.question.1", PetVoice::Way::Aside, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoiceRoom room(c.xp, c.sleeping);
        c.show(room);
        room.Frames(2);
        EXPECT_EQ(room.speech().line, c.line);
        EXPECT_EQ(room.speech().way, c.way);
        const auto lines = room.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_FLOAT_EQ(lines[0].settings.pitch, c.pitch);
        const bool talks = c.way == PetVoice::Way::Talking;
        if (c.sleeping == 0) {
            EXPECT_EQ(room.pet().CurrentStateName(0) == Constants::TALK, talks);
        }
        if (c.way == PetVoice::Way::Sleepy) {
            EXPECT_LT(lines[0].settings.gain, 1.0f);
        }
        // The line ends by itself and a talking pet goes back to rest.
        room.Seconds(static_cast<float>(room.LineSeconds() / c.pitch) + PetVoice::TALK_TAIL + 0.1f);
        EXPECT_FALSE(room.speech().IsSpeaking());
        EXPECT_TRUE(room.Lines().empty());
        if (talks) {
            EXPECT_EQ(room.pet().CurrentStateName(0), Constants::IDLE);
        }
    }
}

TEST(PetVoice, ANewMessageStopsTheOneBeingSaid) {
    VoiceRoom room(300);
    room.hud().OnButton_LoadLevel(Constants::GYMROOM);
    room.Frames(10);
    ASSERT_EQ(room.speech().line, "voice/adult/purchase.question.1");
    // No coins: the answer replaces the question in the same panel, and its line the question's.
    room.ButtonNamed("purchaseItemPanelYesButton")->onClick.Invoke();
    room.Frames(1);
    EXPECT_EQ(room.title(), "You do not have enough money to buy Gym Room");
    EXPECT_EQ(room.speech().line, "voice/adult/purchase.notEnoughMoney.1");
    const auto lines = room.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].clipName, "purchase.notEnoughMoney.1");
    EXPECT_EQ(room.pet().CurrentStateName(0), Constants::TALK);
}

TEST(PetVoice, SoundOffSaysNothingAndSwitchingItOnDoesNotReplay) {
    VoiceRoom room(0);
    room.hud().OnButton_Sound();  // off
    ASSERT_EQ(Prefs::GetInt(Constants::SOUND), 0);
    room.hud().OnButton_LoadLevel(Constants::GYMROOM);
    room.Frames(2);
    EXPECT_EQ(room.title(), "No,no,no,you are too small for this room");
    EXPECT_FALSE(room.speech().IsSpeaking());
    room.hud().OnButton_Sound();  // on, with the message still open
    room.Frames(2);
    EXPECT_TRUE(room.hud().isPurchaseItemPanelOpen);
    EXPECT_FALSE(room.speech().IsSpeaking());
    EXPECT_TRUE(room.Lines().empty());
    EXPECT_EQ(room.pet().CurrentStateName(0), Constants::IDLE);

    // Switched off in the middle of a line: it ends there and does not come back.
    room.hud().OnButton_PurchaseItemOK();
    room.hud().OnButton_LoadLevel(Constants::GYMROOM);
    room.Frames(2);
    ASSERT_TRUE(room.speech().IsSpeaking());
    room.hud().OnButton_Sound();
    room.Frames(2);
    EXPECT_FALSE(room.speech().IsSpeaking());
    room.hud().OnButton_Sound();
    room.Frames(2);
    EXPECT_TRUE(room.Lines().empty());
}

TEST(PetVoice, TheBalloonsReminderIsSaidAndAFullBalloonIsNotSaidAgain) {
    VoiceRoom room(300);
    game::DialogueBalloon& balloon = *game::DialogueBalloon::instance;
    balloon.ShowDialogue(game::Messages::Text("balloon.hungry"));
    room.Frames(2);
    EXPECT_EQ(room.speech().line, "voice/adult/balloon.hungry");
    room.Seconds(0.3f);
    balloon.ShowDialogue(game::Messages::Text("balloon.sleepy"));  // ignored while one is open
    room.Frames(1);
    EXPECT_EQ(room.speech().line, "voice/adult/balloon.hungry");
}

// Reading a message out must never make the pet refuse the child: the microphone and the room's actions
// take over at once and the line ends.
TEST(PetVoice, APetReadingAMessageOutStillAnswersTheChild) {
    {
        VoiceRoom room(300);
        game::DialogueBalloon::instance->ShowDialogue(game::Messages::Text("balloon.hungry"));
        room.Frames(3);
        ASSERT_EQ(room.PetState(), Constants::TALK);
        EXPECT_TRUE(room.pet().IsIdle()) << "a pet reading out is at rest for the room's checks";
        room.Tap();
        room.Seconds(0.5f);
        EXPECT_EQ(room.PetState(), Constants::LISTEN);
        EXPECT_TRUE(room.voice().isRecording);
        EXPECT_FALSE(room.speech().IsSpeaking());
    }
    {
        VoiceRoom room(300);
        game::DialogueBalloon::instance->ShowDialogue(game::Messages::Text("balloon.hungry"));
        room.Frames(3);
        ASSERT_EQ(room.PetState(), Constants::TALK);
        room.pet().PlayAnimation(Constants::YAWN);  // what a room does when the child starts an action
        room.Seconds(0.3f);
        EXPECT_EQ(room.PetState(), Constants::YAWN);
        EXPECT_FALSE(room.speech().IsSpeaking());
        EXPECT_TRUE(room.Lines().empty());
    }
}

TEST(PetVoice, AnyComponentShowsAndSaysAMessageByItsIdInOneCall) {
    VoiceRoom room(300);
    engine::Text& text = *room.hud().purchaseItemPanelTitle;
    PetVoice::Show(text, "tutorial.3");
    room.Frames(2);
    EXPECT_EQ(text.text, "Let\u2019s go shopping!");
    EXPECT_EQ(room.speech().line, "voice/adult/tutorial.3");
    EXPECT_EQ(room.pet().CurrentStateName(0), Constants::TALK);
}

struct PaddleVoice : test::MiniGameSceneFixture {};

// The end of a paddle match is said under the game's own sound switch, whatever the rooms' one says.
TEST_F(PaddleVoice, TheMiniGamesSpeakOnlyUnderTheirOwnSwitch) {
    struct Case {
        int roomSound;
        int gameSound;
        bool said;
    };
    const Case cases[] = {{0, 1, true}, {1, 0, false}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.roomSound << ", game " << c.gameSound);
        Prefs::SetInt(game::MiniGame5SoundManager::SOUND, c.gameSound);
        Load(Constants::MINI_GAME_5);
        Prefs::SetInt(Constants::SOUND, c.roomSound);
        Press("buttonPlay");
        Press("buttonAi");
        Press("buttonEasy");
        game::MiniGame5GameManager::instance->EndGameAndDefineWinner(
            game::MiniGame5GameManager::GameWinner::bottom);
        EXPECT_EQ(game::MiniGame5UIManager::instance->gameOverText->text, "Player Won");
        ASSERT_NE(PetVoice::instance, nullptr);
        EXPECT_EQ(PetVoice::instance->IsSpeaking(), c.said);
        if (c.said) {
            EXPECT_EQ(PetVoice::instance->line, "voice/baby/paddle.playerWon");  // nobody has grown up yet
            EXPECT_EQ(PetVoice::instance->way,
                      PetVoice::Way::Aside);  // no pet in a mini-game: the plain voice
        }
        t.reset();
    }
}

}  // namespace
