// The host hands an engine its backends; the systems make theirs from them or fall back to silence.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/WallClock.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The factories capture locals by reference, so those locals are declared before the engine that
// may call them. The world counter shows that asking for the same system twice does not build a
// second device.
TEST(EngineBackends, SystemsMakeTheirDevicesFromTheFactoriesTheHostHandedIn) {
    ManualWallClock clock(DateTime::FromCivil(2027, 1, 1));
    int physicsWorlds = 0;
    AudioBackend* device = nullptr;
    EngineBackends backends;
    backends.physics2D = [&] {
        ++physicsWorlds;
        return CreatePhysicsBackend2D();
    };
    backends.audio = [&]() -> std::unique_ptr<AudioBackend> {
        auto made = std::make_unique<SilentAudioBackend>();
        // Ownership leaves with the returned pointer; this raw copy only lets the test compare
        // addresses afterwards.
        device = made.get();
        return made;
    };
    Engine e(clock, 1, backends);
    EXPECT_EQ(&e.System<AudioSystem>().backend(), device);
    e.System<PhysicsSystem2D>();
    e.System<PhysicsSystem2D>();
    EXPECT_EQ(physicsWorlds, 1);
}

TEST(EngineBackends, WithoutBackendsSoundIsSilentAndPhysicsIsAClearError) {
    ManualWallClock clock(DateTime::FromCivil(2027, 1, 1));
    Engine e(clock);
    EXPECT_EQ(e.System<AudioSystem>().backend().name(), "silent");
    EXPECT_THROW(e.System<PhysicsSystem2D>(), std::logic_error);
    // The failed creation must leave no half-made system behind for a later lookup to find.
    EXPECT_EQ(e.FindSystem<PhysicsSystem2D>(), nullptr);
}

}  // namespace
}  // namespace engine
