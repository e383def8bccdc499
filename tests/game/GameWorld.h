#pragma once
// The game world of a test: an in-memory store, outside services and settings for the engine, the test
// engine, and every single instance and global of the game reset in one place when the world begins
// and ends. The game's fixtures build on it.

#include <string>

#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/PetVoice.h"
#include "game/characters/VoiceRecording.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomHud.h"
#include "game/frame/TouchGate.h"
#include "game/frame/TourStage.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bedroom/BedRoom.h"
#include "game/rooms/brushing/BrushingTeethRoom.h"
#include "game/rooms/gym/GymRoom.h"
#include "game/rooms/kitchen/KitchenRoom.h"
#include "game/rooms/livingroom/LivingRoom.h"
#include "game/rooms/playground/PlaygroundRoom.h"
#include "game/rooms/stage/StageRoom.h"
#include "game/rooms/toilet/ToiletRoom.h"
#include "game/rooms/tutorial/Tutorial.h"
#include "game/scenes/SceneFrame.h"
#include "game/services/AdsManager.h"
#include "game/ui/DialogueBalloon.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/furniture/FurnitureUtils.h"
#include "game/ui/hud/RoomStrip.h"
#include "game/ui/wardrobe/WardrobeUtils.h"
#include "tests/support/TestEngine.h"

namespace test {

// Every single instance and global the game keeps between scenes, back to its start.
inline void ResetGameGlobals() {
    game::UIButtonHandler::instance = nullptr;
    game::FurnitureUtils::instance = nullptr;
    game::Character::instance = nullptr;
    game::CharacterBaby::instance = nullptr;
    game::VoiceRecording::instance = nullptr;
    game::PetVoice::instance = nullptr;
    game::XpLevel::instance = nullptr;
    game::EnergyHandler::instance = nullptr;
    game::AdsManager::instance = nullptr;
    game::AudioManager::instance = nullptr;
    game::Wallet::instance = nullptr;
    game::DialogueBalloon::instance = nullptr;
    game::BathRoom::instance = nullptr;
    game::LivingRoom::instance = nullptr;
    game::KitchenRoom::instance = nullptr;
    game::ToiletRoom::instance = nullptr;
    game::WardrobeUtils::instance = nullptr;
    game::BrushingTeethRoom::instance = nullptr;
    game::BedRoom::instance = nullptr;
    game::GymRoom::instance = nullptr;
    game::PlaygroundRoom::instance = nullptr;
    game::StageRoom::instance = nullptr;
    game::Tutorial::instance = nullptr;
    game::TourStage::instance = nullptr;
    game::EnergyHandler::speaker = nullptr;
    game::CharacterBaby::onBubblesTouched = nullptr;
    game::XpLevel::onXpChanged.RemoveAllListeners();
    game::EnergyHandler::onEnergiesChanged.RemoveAllListeners();
    game::RoomHud::Reset();
    game::TouchGate::Reset();
    game::RoomStrip::scrollPosition = 0.0f;
}

struct GameWorld {
    engine::MemoryPreferenceStore store;  // outlives the engine: the room's components save on their way out
    engine::Services services;            // the ads manager talks to them until it dies
    engine::Settings settings;
    TestEngine t;

    // The world before left everything reset (a test may set a carried global, the strip position, first).
    GameWorld() { engine::Prefs::SetStore(&store); }
    ~GameWorld() {
        t.engine.reset();
        engine::Prefs::SetStore(nullptr);
        ResetGameGlobals();
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Content pets (every energy of theirs at 50), so no need shows on its own during a test; sound off.
    static void SettleThePets() {
        engine::Prefs::SetInt(game::Constants::SOUND, 0);
        for (const char* energy : {game::Constants::KITCHENROOM_ENERGY, game::Constants::LIVINGROOM_ENERGY,
                                   game::Constants::BATHROOM_ENERGY, game::Constants::BEDROOM_ENERGY})
            engine::Prefs::SetFloat(energy, 50);
    }
    void ProvideServices() {
        t->Provide<engine::Services>(&services);
        t->Provide<engine::Settings>(&settings);
    }
    // Builds a whole room scene of the room table, as the game registers it, without starting it.
    void BuildRoom(const std::string& room) {
        t.LoadBuilt(room, [room](engine::Scene& scene) { game::BuildFramedRoom(scene, room); });
    }
};

}  // namespace test
