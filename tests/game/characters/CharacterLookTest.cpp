#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/Constants.h"
#include "game/frame/SceneKit.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using game::Constants;

// Draws a pet in the living room; with LUMI_CHARACTER_SHOTS set, saves each frame there for a look.
class CharacterLook : public ::testing::Test {
  protected:
    void SetUp() override { engine::Prefs::SetStore(&store); }
    void TearDown() override { engine::Prefs::SetStore(nullptr); }

    void Load(int xp) {
        engine::Prefs::SetInt(Constants::XP_LEVEL, xp);
        f.t.LoadBuilt("PetRoom", [](engine::Scene& scene) {
            game::AddMainCamera(scene);
            game::AddBackdrop(scene, "rooms/living_room");
            game::BuildGrownUp(scene, {0, -4.5f, 0});
            game::BuildBaby(scene, {0, -4.0f, 0});
        });
        f.t.Frames(2);
    }

    engine::TexturePtr Shot(const std::string& name) {
        if (const char* dir = std::getenv("LUMI_CHARACTER_SHOTS"))
            f.render().Screenshot(std::string(dir) + "/" + name + ".png");
        return f.Capture();
    }

    engine::MemoryPreferenceStore store;
    test::RenderFixture f;
};

// Share of pixels in the character's box that differ between two frames.
float Changed(const engine::Texture& a, const engine::Texture& b) {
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
        ASSERT_EQ(pet->anim->CurrentStateName(0), c.state);
        const engine::TexturePtr acting = Shot(who + "_" + c.state);
        EXPECT_GT(Changed(*idle, *acting), 0.02f) << c.state << " looks like the idle pose";
    }
}

}  // namespace
