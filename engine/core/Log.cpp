/*
 * Sends messages either to an installed sink or to stderr, with all settings in one shared state
 * guarded by one mutex. Once filters by key and then goes through Write.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::function<void(LogLevel, std::string_view)> sink;
    std::set<std::string, std::less<>> seen;
    LogLevel minimum = LogLevel::Info;
};
LogState& State() {
    // Built on first use, so logging also works while other static objects are being constructed.
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        // The sink gets messages of every level, as the minimum applies only to stderr. It runs
        // with the mutex held, so it must not log or change log settings itself.
        state.sink(level, message);
        return;
    }
    if (level < state.minimum) return;
    std::fprintf(stderr, "[lumi %s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

void Log::Once(std::string_view key, LogLevel level, std::string_view message) {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // The inner scope releases the mutex before Write, which locks it again.
        if (!state.seen.emplace(key).second) return;
    }
    Write(level, message);
}

void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void Log::SetMinimumLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.minimum = level;
}

}  // namespace engine
