// The performance family of both pets: one table, one toggle.

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/characters/CharacterController.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/Messages.h"
#include "game/frame/RoomHud.h"

namespace game {

namespace {

using C = Constants;
using P = CharacterController::Performance;
using S = SharedClips;

constexpr Message WAKE_ME_UP{"hud.wakeMeUp"};
constexpr float MUSIC_DELAY = 0.1f;
constexpr float DANCE1_DELAY = 0.3f;

// Rows in handler order; the piano row is the only one the two pets play differently.
constexpr std::array<P, 18> Family(bool grownUp) {
    // The fields are handler, animation, purchase, music and delay. The sixth, firesAnimation, is
    // given only in the grown-up's piano row and is true by default elsewhere.
    return {{
        {"On_Trumpet", C::TRUMPET, nullptr, nullptr, 0},
        {"On_Harp", C::HARP, nullptr, nullptr, 0},
        {"On_Flute", C::FLUTE, nullptr, nullptr, 0},
        {"On_Guitar", C::GUITAR, nullptr, nullptr, 0},
        grownUp ? P{"On_Piano", C::PIANO, C::PIANO, &S::piano, MUSIC_DELAY, false}
                : P{"On_Piano", C::PIANO, nullptr, nullptr, 0},
        {"On_Drum1", "Drum1", "Drum1", &S::drum1, MUSIC_DELAY},
        {"On_Drum2", "Drum2", nullptr, &S::drum2, MUSIC_DELAY},
        {"On_Mixer", C::MIXER, nullptr, nullptr, 0},
        {"On_Ukulele", C::UKULELE, nullptr, nullptr, 0},
        {"On_Xylophone", C::XYLOPHONE, nullptr, nullptr, 0},
        {"On_BluesHarp", C::BLUESHARP, nullptr, nullptr, 0},
        {"On_Harmonica", C::HARMONICA, nullptr, nullptr, 0},
        {"On_Violin", C::VIOLIN, nullptr, nullptr, 0},
        {"On_Synthesizer", C::SYNTHESIZER, nullptr, nullptr, 0},
        {"On_Saxophone", C::SAXOPHONE, nullptr, nullptr, 0},
        {"On_Shaker", C::SHAKER, nullptr, nullptr, 0},
        {"On_Dance1", C::DANCE_1, C::DANCE_1, &S::dance1, DANCE1_DELAY},
        {"On_Dance2", C::DANCE_2, nullptr, &S::dance2, 0},
    }};
}

// Both tables are built at compile time and last as long as the program, so references to their
// rows stay valid.
constexpr std::array<P, 18> GROWN_UP_FAMILY = Family(true);
constexpr std::array<P, 18> BABY_FAMILY = Family(false);

}  // namespace

const std::array<P, 18>& CharacterController::PerformancesOf(TouchGate::Pet who) {
    return who == TouchGate::Pet::GrownUp ? GROWN_UP_FAMILY : BABY_FAMILY;
}

// The string_view comparison matches the text, not the pointer, so a name from a scene binding
// finds its row in this pet's own family.
bool CharacterController::Perform(std::string_view handler) {
    const auto& family = PerformancesOf(pet);
    auto row =
        std::find_if(family.begin(), family.end(), [handler](const P& p) { return handler == p.handler; });
    if (row == family.end()) return false;
    Toggle(*row);
    return true;
}

// The order of the checks decides the answer: an unbought row offers the purchase even while the
// pet sleeps, and a sleeping pet neither starts nor stops anything.
void CharacterController::Toggle(const Performance& row) {
    if (row.purchase && !RoomHud::IsBought(row.purchase)) {
        RoomHud::OfferPurchase(row.purchase);
        return;
    }
    if (engine::Prefs::GetInt(Constants::IS_SLEEPING) == 1) {
        RoomHud::ShowMessage(WAKE_ME_UP);
        return;
    }
    // The state machine itself is the toggle's memory. A second On_Dance2 during the dance finds
    // its state on layer 0, returns to idle, stops the tune and brings the room's music back.
    if (anim && anim->CurrentStateName(0) == row.animation) {
        PlayAnimation(Constants::IDLE);
        if (row.music) {
            StopCharacterSound();
            if (AudioManager::instance) AudioManager::instance->PlaySound();
        }
        return;
    }
    // The grown-up's piano row fires no trigger, so the stop branch above applies to it only once
    // something else has led to its state.
    if (row.firesAnimation) PlayAnimation(row.animation);
    // Rows without music leave the room's playing, which is why the stop branch restarts it only
    // for rows that have some.
    if (!row.music) return;
    PlayCharacterSound(SharedClip(row.music), row.musicDelay);
    if (AudioManager::instance) AudioManager::instance->StopSound();
}

// This handler and those after it only pass on their own name. It must match the table's text
// exactly, since the false that Perform returns for an unknown name is dropped here.
void CharacterController::On_Trumpet() {
    Perform("On_Trumpet");
}
void CharacterController::On_Harp() {
    Perform("On_Harp");
}
void CharacterController::On_Flute() {
    Perform("On_Flute");
}
void CharacterController::On_Guitar() {
    Perform("On_Guitar");
}
void CharacterController::On_Piano() {
    Perform("On_Piano");
}
void CharacterController::On_Drum1() {
    Perform("On_Drum1");
}
void CharacterController::On_Drum2() {
    Perform("On_Drum2");
}
void CharacterController::On_Mixer() {
    Perform("On_Mixer");
}
void CharacterController::On_Ukulele() {
    Perform("On_Ukulele");
}
void CharacterController::On_Xylophone() {
    Perform("On_Xylophone");
}
void CharacterController::On_BluesHarp() {
    Perform("On_BluesHarp");
}
void CharacterController::On_Harmonica() {
    Perform("On_Harmonica");
}
void CharacterController::On_Violin() {
    Perform("On_Violin");
}
void CharacterController::On_Synthesizer() {
    Perform("On_Synthesizer");
}
void CharacterController::On_Saxophone() {
    Perform("On_Saxophone");
}
void CharacterController::On_Shaker() {
    Perform("On_Shaker");
}
void CharacterController::On_Dance1() {
    Perform("On_Dance1");
}
void CharacterController::On_Dance2() {
    Perform("On_Dance2");
}

void CharacterController::GiveEnergyForInstruments() {
    // The draw includes 10 but not 20, and the cast turns the whole number into the float passed
    // on.
    RoomHud::AddEnergy(Constants::STAGEROOM_ENERGY,
                       static_cast<float>(engine().random().Range(STAGE_ENERGY_MIN, STAGE_ENERGY_END)));
}

}  // namespace game
