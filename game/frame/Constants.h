/*
 * Gathers the strings and numbers that separate parts of the game must agree on, so that a scene
 * check or a saved value uses one definition. Scene names drive choices such as AudioManager's
 * music rule, while the key strings are passed to engine::Prefs. GrownUp.h combines a key with a
 * threshold from here to decide the character's stage. Nothing here holds state or runs; a
 * constant may be renamed freely, but changing its string cuts the link to whatever was stored or
 * named under it.
 */
#pragma once
// The one vocabulary of the game: scene names, saved-state keys, energies, items, wardrobe categories,
// animation states, instruments and game-wide numbers. Saved games depend on these exact strings,
// odd spellings included.

#include "engine/core/Math.h"

namespace game {

// The strings are plain character pointers. Comparing one with a std::string_view or std::string
// compares the text, but == between two of these constants compares addresses, so wrap one side in
// a string_view first.
struct Constants {
    // No object of this type can be made; the members are reached as Constants::NAME.
    Constants() = delete;

    // --- scenes ---
    static constexpr const char* SPLASH = "Splash";
    // Not to be confused with the saved key FIRST_START, whose string is "FirstStart".
    static constexpr const char* FIRST_START_SCENE = "FirstStartScene";
    static constexpr const char* LIVINGROOM = "LivingRoom";
    static constexpr const char* KITCHENROOM = "KitchenRoom";
    static constexpr const char* BATHROOM = "BathRoom";
    static constexpr const char* TOILETROOM = "ToiletRoom";
    static constexpr const char* BRUSHING_ROOM = "BrushingteethRoom";
    static constexpr const char* BEDROOM = "BedRoom";
    static constexpr const char* GYMROOM = "GymRoom";
    static constexpr const char* PLAYGROUNDROOM = "PlaygroundRoom";
    static constexpr const char* STAGEROOM = "StageRoom";
    static constexpr const char* WARDROBE = "Wardrobe";
    static constexpr const char* FOOD_SHOP = "FoodShop";
    static constexpr const char* LEVELS_ROOM = "LevelsRoom";
    static constexpr const char* GROWING_UP_ROOM = "GrowingUpRoom";
    // Both tutorial names begin with the name of a normal room, so scene checks must compare the
    // whole string: a prefix test for "LivingRoom" would also accept "LivingRoomTutorial".
    static constexpr const char* TUTORIAL = "LivingRoomTutorial";
    static constexpr const char* TUTORIAL_BATHROOM = "BathRoomTutorial";
    static constexpr const char* PUZZLE = "PuzzleGame";
    // This name is not in the list AudioManager::SilencesRoomMusic checks, so the room music keeps
    // playing here, unlike in the five numbered games below.
    static constexpr const char* MINIGAMES = "MiniGames";
    // SilencesRoomMusic lists MINI_GAME_1 to MINI_GAME_5 one by one. A sixth game scene would keep
    // the room music until it is added there too.
    static constexpr const char* MINI_GAME_1 = "MiniGame1";
    static constexpr const char* MINI_GAME_2 = "MiniGame2";
    static constexpr const char* MINI_GAME_3 = "MiniGame3";
    static constexpr const char* MINI_GAME_4 = "MiniGame4";
    static constexpr const char* MINI_GAME_5 = "MiniGame5";
    // Contains COLORING_BOOK_MARK, which is enough for the music rule to silence it; a new scene
    // with "ColoringBook" in its name needs no extra entry.
    static constexpr const char* COLORING_BOOK_MAIN_MENU = "ColoringBookMainMenu";
    // Any scene whose name contains this is a colouring-book scene.
    static constexpr const char* COLORING_BOOK_MARK = "ColoringBook";

    // --- saved-state keys ---
    static constexpr const char* FIRST_START = "FirstStart";
    static constexpr const char* IS_SLEEPING = "isSleeping";
    // AudioManager::PlayEffect plays an effect only when this is exactly 1.
    static constexpr const char* SOUND = "Sound";
    // AudioManager::PlaySound reads this with a default of 1, so music is on until something saves
    // another value.
    static constexpr const char* MUSIC = "Music";
    static constexpr const char* COINS = "Coins";
    // Holds points rather than a level number: IsGrownUp compares it with GROWNUP_LEVEL_THRESHOLD.
    // 299 is still the baby and 300 is already the grown-up; a missing key counts as 0, the baby.
    static constexpr const char* XP_LEVEL = "XpLevel";
    static constexpr const char* LAST_LOAD_SCENE = "lastLoadedScene";
    // The constant is spelled normally but its string is not. Go through the constant, since a key
    // typed by hand with the usual spelling would address a different entry.
    static constexpr const char* PREVIOUS_LOADED_SCENE = "PreviousLoaddidiScene";
    static constexpr const char* STARTWITHTRANSITION = "StartWithTransition";
    static constexpr const char* ENTERED_TOILET = "toiletEntered";
    static constexpr const char* PUZZLE_UNLOCKED = "puzzleunlocked";
    // Here too the stored spelling differs from the constant's name.
    static constexpr const char* PUZZLE_SOLVED = "puzllesoved";
    // The player's own balance while the tour plays on its own coins (absent outside the tour).
    static constexpr const char* TOUR_COINS_ASIDE = "tourCoinsAside";

    // --- energies (each also its saved key) ---
    static constexpr const char* LIVINGROOM_ENERGY = "livingroomEnergy";
    // Energy keys write the room in lower case, so they can't be made by appending "Energy" to a
    // scene name: "KitchenRoom" would give "KitchenRoomEnergy", another key.
    static constexpr const char* KITCHENROOM_ENERGY = "kitchenroomEnergy";
    static constexpr const char* BATHROOM_ENERGY = "bathroomEnergy";
    static constexpr const char* BEDROOM_ENERGY = "bedroomEnergy";
    static constexpr const char* GYMROOM_ENERGY = "gymroomEnergy";
    static constexpr const char* PLAYGROUNDROOM_ENERGY = "playgroundroomEnergy";
    static constexpr const char* STAGEROOM_ENERGY = "stageroomEnergy";

    // --- purchasable items ---
    static constexpr const char* POTION_HUNGRY = "Hungry Potion";
    // The potion strings contain a space and put the words in the opposite order to their
    // constants.
    static constexpr const char* POTION_ENERGY = "Energy Potion";
    static constexpr const char* POTION_MAX = "Max Potion";
    // Piano is listed only as an item; the instruments section further down has no entry for it.
    static constexpr const char* PIANO = "Piano";
    static constexpr const char* PUSHUPS = "Pushups";
    static constexpr const char* KICK_BALL = "KickBall";

    // --- wardrobe categories ---
    static constexpr const char* OUTFIT = "Outfit";
    static constexpr const char* SKINS = "Skins";
    static constexpr const char* COSTUMES = "Costumes";
    static constexpr const char* HATS = "Hats";
    static constexpr const char* GLASSES = "Glasses";
    static constexpr const char* HAIR = "Hair";
    static constexpr const char* FOOTWEAR = "Footwear";

    // --- panel animation triggers ---
    static constexpr const char* OPEN_PANEL = "OpenPanel";
    static constexpr const char* CLOSE_PANEL = "ClosePanel";

    // --- character animation states ---
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* LISTEN = "Listen";
    static constexpr const char* TALK = "Talk";
    static constexpr const char* SLEEP = "Sleep";
    static constexpr const char* SLEEPING_IDLE = "SleepingIdle";
    static constexpr const char* YAWN = "Yawn";
    static constexpr const char* SWOON = "Swoon";
    static constexpr const char* HUNGRY = "Hungry";
    // A state name, separate from the scene "ToiletRoom" and the key "toiletEntered".
    static constexpr const char* TOILET = "Toilet";
    static constexpr const char* WANT_TO_PLAY = "WantToPlay";
    static constexpr const char* EAT = "Eat";
    static constexpr const char* REFUSES_TO_EAT = "RefusesToEat";
    static constexpr const char* BATHING = "Bathing";
    static constexpr const char* BATHROOM_IDLE = "BathRoomIdle";
    static constexpr const char* PLAYING_WITH_DUCK = "PlayingWithDuck";
    static constexpr const char* CHANGING_IDLE = "ChangingIdle";
    static constexpr const char* CHANGING_DIAPERS = "ChangingDiapers";
    static constexpr const char* RATTLE = "Rattle";
    // Spelled with one "l" in the string as well; a corrected literal would not equal it.
    static constexpr const char* BALLONS = "Ballons";
    static constexpr const char* DANCE_1 = "Dance1";
    static constexpr const char* HAPPINES = "Happines";
    static constexpr const char* PAMPERING = "Pampering";
    static constexpr const char* FART = "Fart";
    static constexpr const char* SLAP_LEFT = "SlapLeft";
    static constexpr const char* SLAP_RIGHT = "SlapRight";
    // The string has an ampersand that the constant's name can't carry.
    static constexpr const char* HITFALL = "Hit&Fall";
    static constexpr const char* LEGS_PUNCH = "LegsPunch";
    static constexpr const char* SHORT_HEAD_PUNCH = "ShortHeadPunch";
    static constexpr const char* SHORT_STOMACH_PUNCH = "ShortStomachPunch";
    static constexpr const char* PUNCH_HEAD = "PunchHead";
    static constexpr const char* FALLING_ANGRY = "FallingAngry";
    static constexpr const char* TICKLING = "Tickling";
    static constexpr const char* FEET_JUMP = "FeetJump";
    static constexpr const char* KICK = "Kick";
    static constexpr const char* ROPE = "Rope";
    static constexpr const char* HULAHOOP = "HulaHoop";
    static constexpr const char* SIXPACK = "SixPack";
    // Doesn't follow the pattern of DANCE_1: the string is "SalsaDance", so a name built as
    // "Dance" plus a number misses it.
    static constexpr const char* DANCE_2 = "SalsaDance";

    // --- instruments (also animation names) ---
    static constexpr const char* TRUMPET = "Trumpet";
    static constexpr const char* HARP = "Harp";
    static constexpr const char* FLUTE = "Flute";
    static constexpr const char* GUITAR = "Guitar";
    static constexpr const char* DRUM = "Drum";
    static constexpr const char* MIXER = "Mixer";
    static constexpr const char* UKULELE = "Ukulele";
    static constexpr const char* XYLOPHONE = "Xylophone";
    // Ends in "Harp", so a substring search for HARP would also find this one; compare instrument
    // names whole.
    static constexpr const char* BLUESHARP = "BluesHarp";
    static constexpr const char* HARMONICA = "Harmonica";
    static constexpr const char* VIOLIN = "Violin";
    static constexpr const char* SYNTHESIZER = "Synthesizer";
    static constexpr const char* SAXOPHONE = "Saxophone";
    static constexpr const char* SHAKER = "Shaker";

    // --- numbers and other values ---
    static constexpr int GROWNUP_LEVEL_THRESHOLD = 300;
    static constexpr int MAX_XP_LEVEL = 6000;
    // Channels run from 0 to 1; in bytes this is about 4, 87, 224, fully opaque.
    static constexpr engine::Color colorBlue{0.016f, 0.341f, 0.878f, 1.0f};
    // Android's own identifier for microphone access; the system matches the exact text, so it
    // can't be shortened.
    static constexpr const char* PERMISSION_RECORD_AUDIO = "android.permission.RECORD_AUDIO";
};

}  // namespace game
