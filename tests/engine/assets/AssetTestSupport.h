#pragma once
#include "engine/assets/AssetRegistry.h"
#include "tests/support/TempDir.h"
// Helpers for the asset tests: a scratch asset folder, a stand-in image codec and a log recorder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine::test {

// The repository and the build being tested.
inline std::filesystem::path SourceRoot() {
    return std::filesystem::path(LUMI_TEST_DATA_DIR).parent_path().parent_path();
}
inline std::filesystem::path BuiltAssets() {
    return std::filesystem::path(LUMI_BUILD_DIR) / "assets";
}

// A fresh asset folder per test, removed afterwards.
// A fresh asset folder per test (a TempDir under another name), removed afterwards.
class AssetFolder : public TempDir {
  public:
    // A picture the fake codec reads as width x height pixels.
    std::filesystem::path Picture(const std::filesystem::path& relative, int width, int height) const {
        return Write(relative, "FAKEIMG " + std::to_string(width) + " " + std::to_string(height));
    }

    const std::filesystem::path& root = path;
};

// Installs a codec that reads "FAKEIMG <w> <h>" files as solid pictures, and puts the old one back.
class FakeImageCodec {
  public:
    static constexpr Color32 PIXEL{10, 20, 30, 255};
    FakeImageCodec() : previous_(GetImageCodec()) {
        ImageCodec codec;
        codec.decode = [](const uint8_t* bytes, size_t size, ImageData& out) {
            std::string text(reinterpret_cast<const char*>(bytes), size);
            int w = 0, h = 0;
            if (std::sscanf(text.c_str(), "FAKEIMG %d %d", &w, &h) != 2 || w <= 0 || h <= 0) return false;
            out.width = w;
            out.height = h;
            out.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), PIXEL);
            return true;
        };
        SetImageCodec(codec);
    }
    ~FakeImageCodec() { SetImageCodec(previous_); }
    FakeImageCodec(const FakeImageCodec&) = delete;
    FakeImageCodec& operator=(const FakeImageCodec&) = delete;

  private:
    ImageCodec previous_;
};

// Records warnings and errors while it lives (from any thread).
class LogLines {
  public:
    LogLines() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            std::lock_guard lock(mutex_);
            if (level >= LogLevel::Warning) lines_.emplace_back(message);
        });
    }
    ~LogLines() { Log::SetSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> Containing(std::string_view text) const {
        std::vector<std::string> found;
        for (const std::string& line : lines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A registry of its own on a fresh folder, with pictures decoded by the fake codec.
class RegistryTest : public ::testing::Test {
  protected:
    FakeImageCodec codec;
    AssetFolder folder;
    AssetRegistry registry{folder.root};
};

}  // namespace engine::test
