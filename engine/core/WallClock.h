#pragma once
// The local date-time the game sees; injected so tests and scripts can move it freely.

#include <cstdint>

#include "engine/core/DateTime.h"

namespace engine {

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;  // local time
    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC, in ticks.
    virtual int64_t UtcOffsetTicks() const = 0;
};

// Reads the machine's clock and time zone.
class SystemWallClock final : public WallClock {
  public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
    int64_t UtcOffsetTicks() const override;
};

// A clock that moves only when told to: tests, scripts and headless runs.
class ManualWallClock final : public WallClock {
  public:
    explicit ManualWallClock(DateTime localNow, int64_t utcOffsetTicks = 0)
        : localTicks_(localNow.ticks), offsetTicks_(utcOffsetTicks) {}

    DateTime Now() const override { return {localTicks_, DateTimeKind::Local}; }
    DateTime UtcNow() const override { return {localTicks_ - offsetTicks_, DateTimeKind::Utc}; }
    int64_t UtcOffsetTicks() const override { return offsetTicks_; }

    void Set(DateTime localNow) { localTicks_ = localNow.ticks; }
    void AdvanceSeconds(double seconds) { localTicks_ = Now().AddSeconds(seconds).ticks; }
    void SetUtcOffsetTicks(int64_t offset) { offsetTicks_ = offset; }

  private:
    int64_t localTicks_;
    int64_t offsetTicks_;
};

}  // namespace engine
