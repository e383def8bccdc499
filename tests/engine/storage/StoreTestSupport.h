#pragma once
// Helpers for the preference store tests (own namespace: other suites have helpers of the same names).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace engine::storetest {

// A fresh folder per test, removed afterwards; names include the process id because tests run in parallel.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::path(testing::TempDir()) /
               ("lumi-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture() {
        Log::SetSink(
            [this](LogLevel level, std::string_view message) { lines.emplace_back(level, message); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogLevel level) const {
        int count = 0;
        for (const auto& line : lines) count += line.first == level ? 1 : 0;
        return count;
    }
    // Warnings and errors only: everything a player's log would flag.
    std::string Problems() const {
        std::string text;
        for (const auto& [level, message] : lines) {
            if (level >= LogLevel::Warning) text += message + "\n";
        }
        return text;
    }

    std::vector<std::pair<LogLevel, std::string>> lines;
};

// Every key with its type and exact value, for comparing whole stores.
inline std::map<std::string, std::string> Snapshot(PreferenceStore& store) {
    std::map<std::string, std::string> snapshot;
    for (const std::string& key : store.Keys()) {
        switch (store.TypeOf(key)) {
            case PreferenceStore::ValueType::Int:
                snapshot[key] = "int " + std::to_string(store.GetInt(key));
                break;
            case PreferenceStore::ValueType::Float: {
                char text[64];
                std::snprintf(text, sizeof text, "float %a", static_cast<double>(store.GetFloat(key)));
                snapshot[key] = text;
                break;
            }
            case PreferenceStore::ValueType::String:
                snapshot[key] = "string " + store.GetString(key);
                break;
            case PreferenceStore::ValueType::None:
                snapshot[key] = "listed but absent";
                break;
        }
    }
    return snapshot;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine::storetest
