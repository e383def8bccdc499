/*
 * Installs a log sink that keeps each message of Warning level or above for a test to count, and
 * empties the sink again on destruction.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::test {

// Collects log lines while it lives.
class LogCapture {
  public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    // An earlier sink is not brought back, so captures must not overlap.
    ~LogCapture() { Log::SetSink({}); }
    // The sink holds this object's address, which a copy would not share.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Warnings and errors that contain the text.
    std::size_t WarningsContaining(std::string_view text) const {
        return static_cast<std::size_t>(
            std::count_if(warnings.begin(), warnings.end(),
                          [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> warnings;
};

}  // namespace engine::test
