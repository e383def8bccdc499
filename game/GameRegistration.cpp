/*
 * Ties each scene name to the function that builds the scene, with a background colour for some of
 * them, and then gives the scene manager an ordered build list. Fixed scenes are registered one by
 * one, while rooms and colouring books come from their tables. A new row in either table therefore
 * reaches both the registrations and the build list without a change here, but a new fixed scene
 * has to be added in both places.
 */
#include "game/GameRegistration.h"

#include <string>
#include <utility>
#include <vector>

#include "game/colouring/scenes/ColoringBookScenes.h"
#include "game/frame/Constants.h"
#include "game/frame/Rooms.h"
#include "game/minigames/blocks/MiniGame3Scene.h"
#include "game/minigames/hub/MiniGamesScene.h"
#include "game/minigames/memory/MiniGame4Scene.h"
#include "game/minigames/paddle/MiniGame5Scene.h"
#include "game/minigames/runner/MiniGame1Scene.h"
#include "game/minigames/snake/MiniGame2Scene.h"
#include "game/puzzle/PuzzleScene.h"
#include "game/rooms/foodshop/FoodShop.h"
#include "game/scenes/FirstStartScene.h"
#include "game/scenes/GrowingUpRoomScene.h"
#include "game/scenes/LevelsRoomScene.h"
#include "game/scenes/RoomScene.h"
#include "game/scenes/SceneFrame.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/WardrobeScene.h"
#include "game/shop/CatalogueLevelRewards.h"

namespace game {

namespace {

using C = Constants;

}  // namespace

void RegisterGame(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    RegisterScene(scenes, C::SPLASH, BuildSplashScene, engine::Color::White());
    RegisterScene(scenes, C::FIRST_START_SCENE, BuildFirstStartScene, FIRST_START_BACKGROUND);
    RegisterScene(scenes, C::LEVELS_ROOM, BuildLevelsRoom);
    RegisterScene(scenes, C::GROWING_UP_ROOM, BuildGrowingUpRoom, GROWING_UP_SKY);
    RegisterScene(scenes, C::MINIGAMES, BuildMiniGamesScene, MINIGAMES_BACKGROUND);
    RegisterScene(scenes, C::MINI_GAME_1, BuildMiniGame1Scene);
    RegisterScene(scenes, C::MINI_GAME_2, BuildMiniGame2Scene, MINI_GAME_2_BACKGROUND);
    RegisterScene(scenes, C::MINI_GAME_3, BuildMiniGame3Scene);
    RegisterScene(scenes, C::MINI_GAME_4, BuildMiniGame4Scene);
    RegisterScene(scenes, C::MINI_GAME_5, BuildMiniGame5Scene);
    RegisterScene(scenes, C::PUZZLE, BuildPuzzleScene);
    RegisterScene(scenes, C::FOOD_SHOP, BuildFoodShopScene);
    RegisterScene(scenes, C::WARDROBE, BuildWardrobeScene);
    // The levels map lists the furniture and wardrobe rows each level unlocks.
    engine.Provide<ILevelRewards>(&CatalogueLevelRewards::Shared());
    for (const auto& book : colouring::ColoringBookScenes())
        RegisterScene(scenes, book.name, book.build, colouring::ColoringBookBackground());
    // The lambda holds a reference to the table row, not a copy, and may run after this loop has
    // ended. The rows behind Rooms::All() must therefore stay in place for as long as scenes can
    // be built.
    for (const Room& room : Rooms::All())
        RegisterScene(scenes, room.scene, [&room](engine::Scene& scene) { BuildRoomScene(scene, room); });
    // The splash first, the living room at position 1 (every later launch starts there), then the other
    // rooms in table order (the tour's two rooms among them), the wardrobe and the books.
    std::vector<std::string> build = {
        C::SPLASH,      C::LIVINGROOM,  C::FIRST_START_SCENE, C::LEVELS_ROOM, C::GROWING_UP_ROOM,
        C::MINIGAMES,   C::MINI_GAME_1, C::MINI_GAME_2,       C::MINI_GAME_3, C::MINI_GAME_4,
        C::MINI_GAME_5, C::PUZZLE,      C::FOOD_SHOP};
    // The fixed entries above take positions 0 to 12, so the first room added here gets position
    // 13. The living room already holds position 1 and is skipped to keep it from being listed
    // twice. Wrapping the name in a std::string makes the comparison go by text, not by pointer.
    for (const Room& room : Rooms::All())
        if (std::string(room.scene) != C::LIVINGROOM) build.emplace_back(room.scene);
    build.emplace_back(C::WARDROBE);
    for (const auto& book : colouring::ColoringBookScenes()) build.emplace_back(book.name);
    scenes.SetBuildList(std::move(build));
}

}  // namespace game
