#pragma once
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
class AssetFolder {
  public:
    AssetFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        root = std::filesystem::temp_directory_path() /
               ("lumi-assets-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~AssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view contents) const {
        auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }
    // A picture the fake codec reads as width x height pixels.
    std::filesystem::path Picture(const std::filesystem::path& relative, int width, int height) const {
        return Write(relative, "FAKEIMG " + std::to_string(width) + " " + std::to_string(height));
    }

    std::filesystem::path root;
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

}  // namespace engine::test
