/*
 * Compares rendered frames of a pet before and during an action and asks that enough pixels
 * differ. A test loads the scene, takes an idle shot, starts an action, runs frames until it is
 * well under way and takes another shot, which Changed measures against the first. Both shots must
 * come from the same load, since the idle pose is the yardstick.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/CutoutRig.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetRegistry.h"

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/characters/Fart.h"
#include "game/frame/Constants.h"
#include "game/frame/SceneKit.h"
#include "game/shop/WardrobeGroups.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using game::Constants;

// Draws a pet in the living room; with LUMI_CHARACTER_SHOTS set, saves each frame there for a look.
class CharacterLook : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Prefs::SetStore(&store);
        // Tests without an image codec leave placeholders in the shared registry: read the files again.
        auto& assets = engine::AssetRegistry::Get();
        assets.SetRoot(assets.root());
    }
    void TearDown() override { engine::Prefs::SetStore(nullptr); }

    // The experience has to be stored before the scene starts, as it settles which of the two pets
    // shows: 300 for the grown-up, 0 for the baby. The two frames at the end let the pets start.
    void Load(int xp) {
        engine::Prefs::SetInt(Constants::XP_LEVEL, xp);
        f.t.LoadBuilt(Constants::LIVINGROOM, [](engine::Scene& scene) {
            game::AddMainCamera(scene);
            game::AddBackdrop(scene, "rooms/living_room");
            game::BuildGrownUp(scene, {0, -4.5f, 0});
            game::BuildBaby(scene, {0, -4.0f, 0});
        });
        f.t.Frames(2);
    }

    // The name matters just for the saved file; the frame returned for comparison comes from
    // Capture whether or not the variable is set.
    engine::TexturePtr Shot(const std::string& name) {
        if (const char* dir = std::getenv("LUMI_CHARACTER_SHOTS"))
            f.render().Screenshot(std::string(dir) + "/" + name + ".png");
        return f.Capture();
    }

    // Declared before f, so it is destroyed after the engine that f holds.
    engine::MemoryPreferenceStore store;
    test::RenderFixture f;
};

// Share of pixels in the character's box that differ between two frames.
float Changed(const engine::Texture& a, const engine::Texture& b) {
    // Samples one pixel in 16: 85 columns by 163 rows give 13855, so a share above 0.02 takes at
    // least 278 changed samples. The box is fixed in pixels, so both frames must be large enough
    // to cover it.
    int changed = 0, total = 0;
    for (int y = 150; y < 800; y += 4)
        for (int x = 100; x < 440; x += 4, ++total)
            if (!test::Close(a.GetPixel32(x, y), b.GetPixel32(x, y), 8)) ++changed;
    return static_cast<float>(changed) / static_cast<float>(total);
}

TEST_F(CharacterLook, ReactionsVisiblyChangeThePose) {
    struct Case {
        int xp;
        const char* state;
        int framesIn;
    };
    const Case cases[] = {
        {300, Constants::PAMPERING, 40}, {300, Constants::SWOON, 90},  {300, "Guitar", 60},
        {0, Constants::FEET_JUMP, 25},   {0, Constants::TICKLING, 40}, {0, Constants::SLAP_LEFT, 20},
    };
    for (const Case& c : cases) {
        Load(c.xp);
        const std::string who = c.xp >= 300 ? "grownup" : "baby";
        auto* pet = c.xp >= 300 ? static_cast<game::CharacterController*>(game::Character::instance)
                                : game::CharacterBaby::instance;
        const engine::TexturePtr idle = Shot(who + "_idle");
        pet->PlayAnimation(c.state);
        f.t.Frames(c.framesIn);
        // Guards the comparison: a clip that had already ended would put the idle pose in the
        // second shot.
        ASSERT_EQ(pet->anim->CurrentStateName(0), c.state);
        const engine::TexturePtr acting = Shot(who + "_" + c.state);
        EXPECT_GT(Changed(*idle, *acting), 0.02f) << c.state << " looks like the idle pose";
    }
}

TEST_F(CharacterLook, PerformancesShowTheirInstrumentsInThePaws) {
    struct Case {
        int xp;
        const char* state;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {300, "Guitar", {"guitar"}},
        {300, "Drum1", {"drum", "drumStick1", "drumStick2"}},
        {300, "Trumpet", {"trumpet", "ArmFrontR"}},
        {300, "Shaker", {"shaker", "gudalo"}},
        {0, "Trumpet", {"trumpet", "ArmFrontR"}},
    };
    for (const Case& c : cases) {
        Load(c.xp);
        const std::string who = c.xp >= 300 ? "grownup" : "baby";
        auto* pet = c.xp >= 300 ? static_cast<game::CharacterController*>(game::Character::instance)
                                : game::CharacterBaby::instance;
        auto* rig = pet->gameObject().GetComponentInChildren<engine::CutoutRig>();
        const engine::TexturePtr idle = Shot(who + "_idle");
        pet->PlayAnimation(c.state);
        f.t.Frames(20, 0.1f);  // 2 s in, few frames drawn
        ASSERT_EQ(pet->anim->CurrentStateName(0), c.state);
        // The parts are looked up as bones of the rig, and activeInHierarchy also fails when a
        // parent is switched off.
        for (const char* name : c.shown)
            EXPECT_TRUE(rig->FindBone(name)->gameObject().activeInHierarchy()) << c.state << " " << name;
        EXPECT_GT(Changed(*idle, *Shot(who + "_" + c.state)), 0.05f) << c.state;
    }
}

TEST_F(CharacterLook, FartCloudHeadStarsAndFairyCostumeShow) {
    Load(300);
    game::Character& pet = *game::Character::instance;
    const engine::TexturePtr idle = Shot("grownup_idle");
    pet.On_Fart();
    f.t.Frames(13, 0.1f);
    const engine::TexturePtr farting = Shot("grownup_Fart");
    EXPECT_GT(Changed(*idle, *farting), 0.02f);
    const auto clouds = f.t->FindObjectsOfType<game::Fart>();
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_GT(clouds.front()->gameObject().GetComponent<engine::ParticleSystem>()->particleCount(), 0);
    // Another 3 s let the fart finish before the fall is played.
    f.t.Frames(30, 0.1f);
    pet.PlayAnimation(Constants::HITFALL);
    f.t.Frames(22, 0.1f);  // the stars come 0.3 + 1.75 s in
    // The coarse steps stop at 2.2 s, just past the 2.05 s when the stars begin; these 30 short
    // frames give the particles another half second to come out.
    f.t.Frames(30);
    ASSERT_GT(pet.headStars->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
    EXPECT_GT(Changed(*idle, *Shot("grownup_HitFall")), 0.05f);
    f.t.Frames(30, 0.1f);
    pet.DressCostume(game::WardrobeGroups::FAIRY_COSTUME);
    f.t.Frames(2);
    // The idle shot from the start of the test serves again, and at least 693 of the 13855 samples
    // must differ from it.
    EXPECT_GT(Changed(*idle, *Shot("grownup_Fairy")), 0.05f);
}

}  // namespace
