/*
 * Builds local time as UTC plus the zone offset, reading both afresh on each call.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
int64_t UtcTicksNow() {
    using namespace std::chrono;
    // One tick is 100 nanoseconds, so 1,500 ns past the epoch adds 15 ticks; the division drops
    // any remainder.
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::UNIX_EPOCH_TICKS + since / 100;
}
}  // namespace

DateTime SystemWallClock::UtcNow() const {
    return {UtcTicksNow(), DateTimeKind::Utc};
}

DateTime SystemWallClock::Now() const {
    return {UtcTicksNow() + UtcOffsetTicks(), DateTimeKind::Local};
}

int64_t SystemWallClock::UtcOffsetTicks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
}

}  // namespace engine
