#pragma once
// Engine-wide logging: one line per message on stderr, with an optional capture for tests.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Logs a message only the first time this key is seen (missing assets and the like).
    static void Once(std::string_view key, LogLevel level, std::string_view message);

    static void Write(LogLevel level, std::string_view message);
    // Replaces the sink (tests capture lines); an empty function restores stderr.
    static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
