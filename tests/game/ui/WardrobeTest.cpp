// The wardrobe: browsing a group with the pet wearing each item at once, buying and choosing, the
// level lock, the saved choices in every room and after a restart, and clothes that follow the bones.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/CutoutRig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/characters/BabyNappy.h"
#include "game/characters/BodyLook.h"
#include "game/characters/Equipmentizer.h"
#include "game/frame/AudioManager.h"
#include "game/shop/Catalogues.h"
#include "game/ui/wardrobe/WardrobeUtils.h"
#include "tests/game/rooms/RoomFixture.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

using game::Constants;
using game::WardrobeUtils;
using C = game::Constants;

// A level is a hundred points in these tests, so 3000 / 100 = 30, and LEVEL_30 * 2 is level 60.
constexpr int LEVEL_30 = 3000;  // experience points of level 30

// Compares x and y within 0.001 each and leaves z out, so a difference in depth does not fail a
// match.
bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

class WardrobeTest : public RoomFixture {
  protected:
    void OpenWardrobe(int xp, int coins) {
        engine::Prefs::SetInt(C::COINS, coins);
        Enter(C::WARDROBE, xp);
    }
    // A group with nothing saved reads 0, the same as one whose first item was chosen. A test that
    // must tell the two apart asks HasKey instead.
    static int Worn(const std::string& group) {
        return engine::Prefs::GetInt(WardrobeUtils::WornKey(group), 0);
    }
    static void Wear(const std::string& group, int index) {
        engine::Prefs::SetInt(WardrobeUtils::WornKey(group), index);
    }
    std::string Title() { return Object("titleText")->GetComponent<engine::Text>()->text; }
    std::string BuyText() { return Object("buyButtonText")->GetComponent<engine::Text>()->text; }
    engine::GameObject& Adult() { return *Object("Adult"); }
    engine::Transform& Bone(const std::string& name) {
        return *Adult().GetComponent<engine::CutoutRig>()->FindBone(name);
    }
    // The name of the item worn on a clothing point of the grown-up, empty when none.
    std::string On(const std::string& point) {
        // Inactive children are skipped and the first active one gives the answer, so clothes that
        // are hidden but still attached count as not worn.
        for (engine::Transform* child : Bone(point).children())
            if (child->gameObject().activeSelf()) return child->gameObject().name;
        return {};
    }
    std::string Body() { return game::BodyLook::On(Adult()).texture; }
    static std::string Item(const std::string& group, int index) {
        return game::Catalogues::Get().wardrobe.Item(group, index)->itemName;
    }
    static int Count(const std::string& group) {
        return static_cast<int>(game::Catalogues::Get().wardrobe.Group(group).size());
    }
};

TEST_F(WardrobeTest, ArrowsWrapRoundTheGroupAndThePetWearsEachItemAtOnce) {
    Wear(C::HATS, 0);
    OpenWardrobe(LEVEL_30 * 2, 0);
    EXPECT_FALSE(Shown("buyButton")) << "nothing to buy before a group is chosen";
    Tap("buttonHats");  // shows the item after the one worn
    EXPECT_EQ(Title(), Item(C::HATS, 1));
    EXPECT_EQ(On(C::HATS), Item(C::HATS, 1));
    Tap("buttonPreviousCloth");
    // Tracing the index: the group tap showed 1, the first tap back gives 0 and this one wraps to
    // Count - 1.
    Tap("buttonPreviousCloth");  // back past the first: the last
    EXPECT_EQ(Title(), Item(C::HATS, Count(C::HATS) - 1));
    EXPECT_EQ(On(C::HATS), Item(C::HATS, Count(C::HATS) - 1));
    Tap("buttonNextCloth");  // past the last: the first
    EXPECT_EQ(Title(), Item(C::HATS, 0));
    EXPECT_EQ(BuyText(), WardrobeUtils::CURRENT);

    // Another group puts the unbought preview back to the saved item.
    Tap("buttonGlasses");
    EXPECT_EQ(On(C::HATS), Item(C::HATS, 0));
    EXPECT_EQ(On(C::GLASSES), Item(C::GLASSES, 1));
    Tap("buttonOutfit");
    EXPECT_EQ(On(C::GLASSES), Item(C::GLASSES, 0));
    // The body texture path joins the saved skin with the previewed outfit, skin 0 and outfit 1
    // here, so changing either one changes the path.
    EXPECT_EQ(Body(), "Clothes/Skins/" + Item(C::SKINS, 0) + "/" + Item(C::OUTFIT, 1));
}

// A pet asleep in its bed is not dressed: the wardrobe shows the bed and "Wake me up" instead of an empty
// room whose buttons do nothing, and nothing is browsed or saved.
TEST_F(WardrobeTest, ASleepingPetIsShownInItsBedAndNothingChanges) {
    engine::Prefs::SetInt(C::IS_SLEEPING, 1);
    Wear(C::HATS, 0);
    OpenWardrobe(LEVEL_30 * 2, 500);
    EXPECT_TRUE(Shown("sleepingSign"));
    EXPECT_EQ(Object("sleepingSignText")->GetComponent<engine::Text>()->text, "Wake me up");
    // Both taps must have no effect: with an awake pet they would preview hat 1 and then step on,
    // with a buy button on show.
    Tap("buttonHats");
    Tap("buttonNextCloth");
    EXPECT_FALSE(Shown("buyButton"));
    EXPECT_EQ(Worn(C::HATS), 0);
    EXPECT_EQ(engine::Prefs::GetInt(C::COINS), 500);

    engine::Prefs::SetInt(C::IS_SLEEPING, 0);
    OpenWardrobe(LEVEL_30 * 2, 500);
    EXPECT_FALSE(Shown("sleepingSign")) << "an awake pet stands in the wardrobe";
}

TEST_F(WardrobeTest, TheGroupTheArrowsBrowseIsRingedAndRaised) {
    const std::vector<std::string> groups = {C::SKINS, C::OUTFIT,   C::GLASSES, C::HATS,
                                             C::HAIR,  C::FOOTWEAR, C::COSTUMES};
    // Exactly one group button wears the ring: the browsed one, a little larger than the rest.
    auto expectMarked = [&](const std::string& browsed) {
        // Checks all seven buttons and not just the browsed one, so a ring left behind on the
        // previous group also fails.
        for (const std::string& group : groups) {
            engine::GameObject& button = *Object("button" + group);
            const bool ringed = button.transform().Find("ring")->gameObject().activeSelf();
            EXPECT_EQ(ringed, group == browsed) << group << " while browsing " << browsed;
            EXPECT_EQ(button.transform().localScale.x > 1.0f, group == browsed) << group;
        }
    };
    OpenWardrobe(LEVEL_30 * 2, 0);
    expectMarked(C::OUTFIT);  // before any tap the arrows already step through the outfits
    // Hats come twice, first and last, so the mark must also return to a button that has already
    // lost it.
    for (const std::string group : {C::HATS, C::SKINS, C::COSTUMES, C::HATS}) {
        Tap("button" + std::string(group));
        expectMarked(group);
        Tap("buttonNextCloth");
        // The group tap shows the item after the worn one and the arrow goes one further, hence +
        // 2. The remainder handles short groups: with item 0 worn in a group of two, (0 + 2) % 2
        // is 0 again.
        EXPECT_EQ(Title(), Item(group, (Worn(group) + 2) % Count(group))) << "the arrow steps " << group;
    }
}

TEST_F(WardrobeTest, ButtonsClickAndAPurchaseChimesUnderTheSoundSetting) {
    const auto& glasses = game::Catalogues::Get().wardrobe.Group(C::GLASSES);
    const int price = glasses[1].price;
    struct Case {
        const char* what;
        int sound;
        int coins;
        int clicks;  // group, arrow, arrow, buy (the buy clicks only when it buys nothing)
        int chimes;
    };
    const Case cases[] = {
        {"sound on, the coins buy the glasses", 1, price, 3, 1},
        {"sound on, one coin short", 1, price - 1, 4, 0},
        {"sound off", 0, price, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty storage, or the glasses bought in the first case would
        // already be owned in the next. The first-start flag is wiped as well and must be set
        // again.
        store.DeleteAll();
        engine::Prefs::SetInt(C::FIRST_START, 1);
        engine::Prefs::SetInt(C::SOUND, c.sound);
        Restart();
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // The reference is taken before the pointer is moved into the audio system, which then
        // owns the backend; it is how the test still reads the voices.
        engine::SilentAudioBackend& device = *backend;
        t->System<engine::AudioSystem>().SetBackend(std::move(backend));
        OpenWardrobe(LEVEL_30 * 2, c.coins);
        auto tone = [](const char* name) {  // long enough to be still sounding when counted
            return engine::AudioClip::Create(name, std::vector<float>(4000, 0.1f), 1, 1000);
        };
        game::AudioManager::instance->clips.buttonClick = tone("click");
        WardrobeUtils::instance->purchaseSound = tone("chime");
        Tap("buttonGlasses");  // the item after the worn one: the first pair to buy
        Tap("buttonNextCloth");
        // Next and back cancel out, 1 to 2 to 1, so the buy button acts on the pair whose price
        // the case uses.
        Tap("buttonPreviousCloth");
        // With sound on and enough coins this adds a chime and leaves 3 clicks; one coin short it
        // adds a fourth click and no chime.
        Tap("buyButton");
        int clicks = 0, chimes = 0;
        for (const auto& voice : device.ActiveVoices()) {
            clicks += voice.clipName == "click";
            chimes += voice.clipName == "chime";
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(chimes, c.chimes);
    }
}

TEST_F(WardrobeTest, TheBabyChoosesOnlyItsNappy) {
    engine::Prefs::SetInt(game::BabyNappy::SAVED_KEY, 0);
    Wear(C::HATS, 1);
    // Zero experience makes the pet a baby, and zero coins show that a nappy can be chosen without
    // paying.
    OpenWardrobe(0, 0);
    EXPECT_EQ(t->scenes().activeScene()->Find("buttonHats"), nullptr);
    Tap("buttonPampers");
    Tap("buttonNextCloth");
    EXPECT_EQ(Title(), Item("Pampers", 2));
    auto* nappy = Object("Nappy")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(nappy->sprite, engine::AssetRegistry::Get().GetSprite("Clothes/Pampers/" + Item("Pampers", 2)));
    EXPECT_EQ(BuyText(), WardrobeUtils::SELECT);
    Tap("buyButton");
    EXPECT_EQ(engine::Prefs::GetInt(game::BabyNappy::SAVED_KEY), 2);
    EXPECT_EQ(Worn(C::HATS), 1) << "the grown-up's choices wait untouched";
}

TEST_F(WardrobeTest, BuyingKeepsToTheLevelAndThePrice) {
    const auto& glasses = game::Catalogues::Get().wardrobe.Group(C::GLASSES);
    const int level = glasses[1].requiredLevelToUnlock;
    const int price = glasses[1].price;
    struct Case {
        const char* what;
        int xp;
        int coins;
        bool bought;
    };
    // The cases sit on either side of both limits. If the level were 5, the first would have 499
    // points, still level 4, and ten times the price, so only the level can stop it.
    const Case cases[] = {
        {"a level below", (level - 1) * 100 + 99, price * 10, false},
        {"at the level with the exact price", level * 100, price, true},
        {"at the level one coin short", level * 100, price - 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        engine::Prefs::SetInt(C::FIRST_START, 1);
        Wear(C::COSTUMES, 1);
        Restart();
        // Experience is raised to at least 300, but locked below is worked out from the unraised
        // c.xp. The two agree while the glasses unlock at level 4 or later: 3 * 100 + 99 = 399
        // passes through unchanged.
        OpenWardrobe(std::max(c.xp, 300), c.coins);
        Tap("buttonGlasses");
        const bool locked = c.xp < level * 100;
        EXPECT_EQ(Shown("imageLock"), locked);
        const auto* title = Object("titleText")->GetComponent<engine::Text>();
        if (locked) {
            EXPECT_EQ(title->text, "Reach Level " + std::to_string(level));
            EXPECT_EQ(title->color, engine::Color(1, 0, 0, 1));
            EXPECT_EQ(Object("imageLockLevel")->GetComponent<engine::Text>()->text, std::to_string(level));
        } else {
            EXPECT_EQ(title->text, glasses[1].itemName);
            EXPECT_EQ(title->color, C::colorBlue);
        }
        EXPECT_EQ(BuyText(), std::to_string(price));
        EXPECT_TRUE(Shown("buyButtonCoin"));
        Tap("buyButton");
        EXPECT_EQ(SavedInt(C::COINS), c.bought ? 0 : c.coins);
        // Buying also puts the item on, so the worn index and the bought flag change together or
        // not at all.
        EXPECT_EQ(Worn(C::GLASSES), c.bought ? 1 : 0);
        EXPECT_EQ(SavedInt(WardrobeUtils::BoughtKey(C::GLASSES, 1).c_str()), c.bought ? 1 : 0);
        EXPECT_EQ(BuyText(), c.bought ? WardrobeUtils::CURRENT : std::to_string(price));
        EXPECT_EQ(Worn(C::COSTUMES), 1) << "glasses leave the costume on";
    }
}

TEST_F(WardrobeTest, AnOutfitAndACostumeExcludeEachOtherOnlyWhenOneIsReallyChosen) {
    Wear(C::COSTUMES, 2);
    engine::Prefs::SetInt(WardrobeUtils::BoughtKey(C::COSTUMES, 2), 1);
    OpenWardrobe(LEVEL_30 * 2, 0);
    Tap("buttonOutfit");  // an outfit the player cannot afford
    Tap("buyButton");
    EXPECT_EQ(Worn(C::COSTUMES), 2) << "pressing an item out of reach loses nothing";
    Tap("buttonPreviousCloth");  // "None", the saved outfit under the costume
    EXPECT_EQ(BuyText(), WardrobeUtils::CURRENT);
    // Pressing the button on an item that is already current still counts as choosing it, which is
    // what removes the costume.
    Tap("buyButton");
    EXPECT_EQ(BuyText(), WardrobeUtils::CURRENT);
    EXPECT_EQ(Worn(C::OUTFIT), 0);
    // The key must be gone, not set to 0; Worn would return 0 in both cases, so HasKey is asked.
    EXPECT_FALSE(engine::Prefs::HasKey(WardrobeUtils::WornKey(C::COSTUMES))) << "the costume is taken off";
}

TEST_F(WardrobeTest, TheWardrobeButtonsLeadThereAndBackButtonReturns) {
    Wear(C::HATS, 0);
    engine::Prefs::SetInt(C::COINS, 1000);
    Enter(C::LIVINGROOM, LEVEL_30);
    Tap("buttonWardrobe");
    // The change of scene takes effect over the next frames, so they must run before the scene
    // name is checked.
    Frames(2);
    ASSERT_EQ(t->scenes().activeSceneName(), C::WARDROBE);
    Tap("buttonHats");
    Tap("buyButton");
    Tap("buttonBack");
    Frames(2);
    ASSERT_EQ(t->scenes().activeSceneName(), C::LIVINGROOM);
    EXPECT_EQ(On(C::HATS), Item(C::HATS, 1));

    // A saved room that is not a scene of the game (or none at all) leads to the bedroom.
    for (const std::optional<const char*> saved :
         {std::optional<const char*>("NoSuchRoom"), std::optional<const char*>(),
          std::optional(C::STAGEROOM)}) {
        // The empty case has to delete the key, because the case before it saved "NoSuchRoom"
        // there.
        if (saved)
            engine::Prefs::SetString(C::PREVIOUS_LOADED_SCENE, *saved);
        else
            engine::Prefs::DeleteKey(C::PREVIOUS_LOADED_SCENE);
        Enter(C::WARDROBE);
        Tap("buttonBack");
        Frames(2);
        // This compares the pointers inside the optionals, not their text, and works because both
        // sides hold the same constant.
        EXPECT_EQ(t->scenes().activeSceneName(),
                  saved == std::optional(C::STAGEROOM) ? C::STAGEROOM : C::BEDROOM);
    }
}

TEST_F(WardrobeTest, TheChoicesStayOnThePetAcrossRestartsAndGrowingUpKeepsTheNappyApart) {
    // The baby changes its nappy on the changing mat.
    engine::Prefs::SetInt(game::BabyNappy::SAVED_KEY, 2);
    Enter(C::LIVINGROOM, 0);
    auto* nappy = Object("Nappy")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(nappy->sprite, engine::AssetRegistry::Get().GetSprite("Clothes/Pampers/" + Item("Pampers", 2)));

    // Grown up, it buys a hat and glasses and takes them through a restart.
    engine::Prefs::SetInt(C::COINS, 1000);
    OpenWardrobe(LEVEL_30, 1000);
    Tap("buttonHats");
    Tap("buyButton");
    Tap("buttonGlasses");
    Tap("buyButton");
    Restart();
    Enter(C::KITCHENROOM);
    EXPECT_EQ(On(C::HATS), Item(C::HATS, 1));
    EXPECT_EQ(On(C::GLASSES), Item(C::GLASSES, 1));
    EXPECT_EQ(engine::Prefs::GetInt(game::BabyNappy::SAVED_KEY), 2) << "the baby's nappy is its own";
    // Only SAVED_KEY was written in this test, so reading 2 through WornKey shows that both lead
    // to the same choice.
    EXPECT_EQ(Worn("Pampers"), 2);
}

TEST_F(WardrobeTest, RoomsDressThePetTheirOwnWay) {
    Wear(C::SKINS, 2);
    Wear(C::HATS, 1);
    Wear(C::GLASSES, 1);
    Wear(C::FOOTWEAR, 1);
    Wear(C::OUTFIT, 1);
    // Skin 2 leads the path in all four rooms; what follows is the outfit or, in the bedroom and
    // the gym, the room's own name.
    const std::string skin = "Clothes/Skins/" + Item(C::SKINS, 2) + "/";
    struct Case {
        const char* room;
        std::string body;
        bool hat, glasses;
    };
    const Case cases[] = {
        {C::LIVINGROOM, skin + Item(C::OUTFIT, 1), true, true},
        {C::BEDROOM, skin + C::BEDROOM, false, false},
        {C::GYMROOM, skin + C::GYMROOM, false, false},
        {C::BRUSHING_ROOM, skin + Item(C::OUTFIT, 1), false, true},
    };
    // The brushing room has to come last: it saves hat 0, and a room entered after it would no
    // longer show hat 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Enter(c.room, LEVEL_30);
        EXPECT_EQ(Body(), c.body);
        EXPECT_EQ(On(C::HATS) == Item(C::HATS, 1), c.hat);
        EXPECT_EQ(On(C::GLASSES) == Item(C::GLASSES, 1), c.glasses);
        EXPECT_EQ(On(C::HAIR), Item(C::HAIR, 0)) << "hair stays on everywhere";
    }
    EXPECT_EQ(Worn(C::HATS), 0) << "brushing takes the hat off for good";
}

TEST_F(WardrobeTest, TheShowerTakesTheClothesOffAndPutsThemBackOn) {
    Wear(C::HATS, 1);
    Wear(C::OUTFIT, 1);
    engine::Prefs::SetFloat(C::BATHROOM_ENERGY, 50.0f);
    Enter(C::BATHROOM, LEVEL_30);
    const std::string skin = "Clothes/Skins/" + Item(C::SKINS, 0) + "/";
    Tap("buttonShower");
    // The shower opens and closes over time, so the test runs 0.6 seconds and asserts the state
    // before looking at the clothes.
    Seconds(0.6);
    ASSERT_TRUE(game::BathRoom::instance->isInShower);
    EXPECT_EQ(Body(), skin + C::BATHROOM);
    EXPECT_EQ(On(C::HATS), "");
    Tap("btnCloseShower");
    Seconds(0.6);
    ASSERT_FALSE(game::BathRoom::instance->isInShower);
    EXPECT_EQ(Body(), skin + Item(C::OUTFIT, 1));
    EXPECT_EQ(On(C::HATS), Item(C::HATS, 1));
}

TEST_F(WardrobeTest, EveryCatalogueRowIsDrawnOnThePet) {
    auto& assets = engine::AssetRegistry::Get();
    for (const game::InventoryWardrobe& row : game::Catalogues::Get().wardrobe.itemList) {
        SCOPED_TRACE(row.wardrobeType + "/" + row.itemName);
        const std::string& group = row.wardrobeType;
        if (group == C::SKINS) {
            // The default skin is left out; other skins must have a picture for each of the six
            // parts listed.
            if (row.itemName != game::BodyLook::DEFAULT_SKIN) {
                for (const char* part : {"torso", "head", "arm_l", "leg_r", "tail", "eye_half"})
                    EXPECT_TRUE(assets.HasSprite(game::BodyLook::SkinPicture(row.itemName, part)));
            }
        } else if (group == C::OUTFIT || group == C::COSTUMES) {
            // Three names are passed over, so no torso print is asked of them; other outfits and
            // costumes need one.
            const bool printed =
                row.itemName != "None" && row.itemName != "Diva" && row.itemName != "Princess";
            if (printed) {
                EXPECT_TRUE(assets.HasSprite(game::BodyLook::ClothesPicture(row.itemName, "torso")));
            }
        } else {
            EXPECT_TRUE(assets.HasSprite(row.ResourcePath()));
        }
    }
    // These rooms swap the outfit for clothes looked up by the room's name and not through a
    // catalogue row, so they are checked apart from the loop above.
    for (const char* room : {C::BATHROOM, C::BEDROOM, C::GYMROOM})
        EXPECT_TRUE(assets.HasSprite(game::BodyLook::ClothesPicture(room, "torso"))) << room;
}

TEST_F(WardrobeTest, ClothesFollowTheBonesThroughTheAnimations) {
    Wear(C::HATS, 1);
    Wear(C::GLASSES, 1);
    Wear(C::FOOTWEAR, 1);
    Wear(C::OUTFIT, 1);
    Enter(C::LIVINGROOM, LEVEL_30);
    const engine::Vector3 footRest = Bone("FootL").position();
    float moved = 0.0f;
    for (const char* state : {"Dance1", "Kick", "Hit&Fall", "Pushups", "Trumpet"}) {
        SCOPED_TRACE(state);
        // The room is entered afresh for each clip, so one clip's last pose does not carry into
        // the next.
        Enter(C::LIVINGROOM);
        game::Character::instance->PlayAnimation(state);
        int samples = 0;
        for (; samples < 6; ++samples) {  // a few points through the clip while it plays
            Seconds(0.3);
            // Stops once the clip has given way to another state. The break skips the increment,
            // so samples counts just the moments that were fully checked.
            if (game::Character::instance->anim->CurrentStateName(0) != state) break;
            for (const char* foot : {"FootL", "FootR"}) {
                // front() needs a child on the point, which the saved shoes supply. Each shoe
                // piece is named after the foot bone it must follow.
                engine::Transform* shoe = Bone(C::FOOTWEAR).children().front()->Find(foot);
                ASSERT_NE(shoe, nullptr);
                EXPECT_TRUE(Near(shoe->position(), Bone(foot).position())) << foot;
                EXPECT_NEAR(shoe->eulerAngles().z, Bone(foot).eulerAngles().z, 0.01f) << foot;
            }
            EXPECT_TRUE(Near(Bone(C::HATS).children().front()->position(), Bone(C::HATS).position()));
            for (const char* bone : {"Torso", "ArmL", "LegR"}) {
                engine::Transform* print = Bone(bone).Find(game::BodyLook::PRINT_NAME);
                ASSERT_NE(print, nullptr) << bone;
                EXPECT_TRUE(Near(print->position(), Bone(bone).position())) << bone;
            }
            const engine::Vector3 foot = Bone("FootL").position();
            // Keeps the largest sideways plus upright shift over all clips: 0.04 across and 0.08
            // up make 0.12, enough for the 0.1 asked below. Without it, a pet that stood still
            // throughout could pass the position checks above.
            moved = std::max(moved, std::fabs(foot.y - footRest.y) + std::fabs(foot.x - footRest.x));
        }
        // Two samples mean the clip was still playing 0.6 seconds after it began.
        EXPECT_GE(samples, 2) << "the clip was caught mid-way";
    }
    EXPECT_GT(moved, 0.1f) << "the feet really moved in some clip";
}

TEST_F(WardrobeTest, TheBinderStopsAtTheFirstBoneTheBodyLacks) {
    Enter(C::LIVINGROOM, LEVEL_30);
    engine::Scene& scene = *t->scenes().activeScene();
    engine::GameObject& piece = scene.CreateObject("piece");
    // The order of these children is what the test turns on: two known bones, one the body lacks,
    // then a known one that must not be reached.
    for (const char* bone : {"LegL", "FootL", "Wing", "FootR"}) scene.CreateObject(bone, &piece.transform());
    auto& binder = piece.AddComponent<game::Equipmentizer>();
    binder.target = &Adult();
    engine::test::LogCapture log;
    // LegL and FootL are bound before Wing ends the search, hence 2.
    EXPECT_EQ(binder.FixMe(), 2);
    EXPECT_EQ(log.WarningsContaining("Unable to map bone \"Wing\" to target skeleton."), 1u);
    Frames(1);
    EXPECT_TRUE(Near(piece.transform().Find("FootL")->position(), Bone("FootL").position()));
    EXPECT_FALSE(Near(piece.transform().Find("FootR")->position(), Bone("FootR").position()))
        << "bones after the missing one stay where they were";
}

}  // namespace
}  // namespace test
