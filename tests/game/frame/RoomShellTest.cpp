// Scenes not built yet: a coming-soon picture and a back button that leads where the finished scene will.
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/GameFixture.h"

namespace {

using game::Constants;

// Loads an unbuilt scene with a chosen "previous scene" in the preferences, checks the picture
// that fills it, then presses back and compares the active scene's name. The preference is written
// before the game starts, and each case starts the game anew, so no case sees the state of the one
// before.
struct RoomShellTest : test::GameFixture {};

TEST_F(RoomShellTest, BackButtonLeadsOutOfEveryUnbuiltScene) {
    struct Case {
        const char* scene;
        // Without a value the key is deleted, which differs from storing a name that is no room;
        // both must lead to the bedroom.
        std::optional<const char*> previous;  // "PreviousLoaddidiScene"
        const char* expected;
    };
    const Case cases[] = {
        {Constants::WARDROBE, Constants::STAGEROOM, Constants::STAGEROOM},
        {Constants::WARDROBE, std::nullopt, Constants::BEDROOM},
        {Constants::WARDROBE, "NoSuchRoom", Constants::BEDROOM},  // an edited store must not strand the child
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " after " + c.previous.value_or("nothing"));
        if (c.previous)
            engine::Prefs::SetString(Constants::PREVIOUS_LOADED_SCENE, *c.previous);
        else
            engine::Prefs::DeleteKey(Constants::PREVIOUS_LOADED_SCENE);
        StartGame();
        (*t)->scenes().LoadScene(c.scene);
        t->Frames(2);

        engine::GameObject* picture = (*t)->Find("comingSoon");
        // Stops the test here, because the next line dereferences the pointer.
        ASSERT_NE(picture, nullptr) << "a friendly picture instead of an empty scene";
        const auto* image = picture->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(engine::AssetRegistry::Get().HasSprite("ui/coming_soon"));
        // Equal sprites alone would not prove that the picture exists, so its name is looked up
        // separately above.
        EXPECT_EQ(image->sprite, engine::AssetRegistry::Get().GetSprite("ui/coming_soon"));
        EXPECT_EQ((*t)->Find("SceneName"), nullptr) << "no developer label";

        engine::GameObject* back = (*t)->Find("buttonBack");
        ASSERT_NE(back, nullptr);
        const engine::Vector2 size = back->GetComponent<engine::RectTransform>()->size();
        EXPECT_GE(size.x, 150.0f);
        EXPECT_GE(size.y, 150.0f);
        back->GetComponent<engine::Button>()->Press();
        // The press only asks for the scene; the frames let the change take place before the name
        // is read.
        t->Frames(2);
        EXPECT_EQ((*t)->scenes().activeSceneName(), c.expected);
    }
}

}  // namespace
