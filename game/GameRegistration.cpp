#include "game/GameRegistration.h"

#include <string>
#include <utility>
#include <vector>

#include "game/frame/Constants.h"
#include "game/frame/FirstStartScene.h"
#include "game/frame/RoomShell.h"
#include "game/frame/SplashScene.h"
#include "game/minigames/blocks/MiniGame3Scene.h"
#include "game/minigames/memory/MiniGame4Scene.h"
#include "game/minigames/paddle/MiniGame5Scene.h"
#include "game/progression/growing/GrowingUpRoomScene.h"
#include "game/progression/levels/LevelsRoomScene.h"
#include "game/puzzle/PuzzleScene.h"
#include "game/rooms/RoomScene.h"
#include "game/shop/CatalogueLevelRewards.h"

namespace game {

namespace {

using C = Constants;

// Every scene after the splash and the first start, with its backdrop.
const std::vector<std::pair<const char*, const char*>>& ShellScenes() {
    static const std::vector<std::pair<const char*, const char*>> scenes = {
        {C::LIVINGROOM, "rooms/living_room"},
        {C::KITCHENROOM, "rooms/kitchen"},
        {C::BATHROOM, "rooms/bathroom"},
        {C::TOILETROOM, "rooms/toilet"},
        {C::BRUSHING_ROOM, "rooms/brushing"},
        {C::BEDROOM, "rooms/bedroom"},
        {C::GYMROOM, "rooms/gym"},
        {C::PLAYGROUNDROOM, "rooms/playground"},
        {C::STAGEROOM, "rooms/stage"},
        {C::WARDROBE, "rooms/bedroom"},
        {C::FOOD_SHOP, "rooms/kitchen"},
        {C::TUTORIAL, "rooms/living_room"},
        {C::MINIGAMES, "rooms/playground"},
        {C::MINI_GAME_1, "rooms/generic_room"},
        {C::MINI_GAME_2, "rooms/generic_room"},
        {C::COLORING_BOOK_MAIN_MENU, "rooms/generic_room"},
    };
    return scenes;
}

bool IsRoom(const std::string& name) {
    for (const char* room : {C::LIVINGROOM, C::KITCHENROOM, C::BATHROOM, C::TOILETROOM, C::BRUSHING_ROOM,
                             C::BEDROOM, C::GYMROOM, C::PLAYGROUNDROOM, C::STAGEROOM})
        if (name == room) return true;
    return false;
}

}  // namespace

void RegisterGame(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register(C::SPLASH, BuildSplashScene);
    scenes.Register(C::FIRST_START_SCENE, BuildFirstStartScene);
    scenes.Register(C::LEVELS_ROOM, BuildLevelsRoom);
    scenes.Register(C::GROWING_UP_ROOM, BuildGrowingUpRoom);
    scenes.Register(C::MINI_GAME_3, BuildMiniGame3Scene);
    scenes.Register(C::MINI_GAME_4, BuildMiniGame4Scene);
    scenes.Register(C::MINI_GAME_5, BuildMiniGame5Scene);
    scenes.Register(C::PUZZLE, BuildPuzzleScene);
    // The levels map lists the furniture and wardrobe rows each level unlocks.
    engine.Provide<ILevelRewards>(&CatalogueLevelRewards::Shared());
    // The nine rooms are built with their HUD and pets; every other scene shows its backdrop for now.
    for (const auto& [name, backdrop] : ShellScenes()) {
        RoomDescription room{name, backdrop};
        if (IsRoom(room.name))
            scenes.Register(name, [room](engine::Scene& scene) { BuildRoomScene(scene, room); });
        else
            scenes.Register(name, [room](engine::Scene& scene) { BuildRoomShell(scene, room.backdrop); });
    }
    // The splash first, the living room at position 1 (every later launch starts there).
    std::vector<std::string> build = {C::SPLASH,      C::LIVINGROOM,      C::FIRST_START_SCENE,
                                      C::LEVELS_ROOM, C::GROWING_UP_ROOM, C::MINI_GAME_3,
                                      C::MINI_GAME_4, C::MINI_GAME_5,     C::PUZZLE};
    for (const auto& [name, backdrop] : ShellScenes())
        if (std::string(name) != C::LIVINGROOM) build.emplace_back(name);
    scenes.SetBuildList(std::move(build));
}

}  // namespace game
