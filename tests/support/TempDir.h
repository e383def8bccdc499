/*
 * Gives the running test its own folder under the system's temporary directory, which Write fills
 * and the destructor deletes.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::test {

// A fresh folder per test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        // The info is null outside a running test, so a TempDir must be created within one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            // Parameterized tests have slashes in their names, which would nest folders: "Works/0"
            // becomes "Works_0".
            if (c == '/') c = '_';
        }
        path = std::filesystem::temp_directory_path() / ("lumi-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ignored;
        // Passing an error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view contents) const {
        auto file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

    std::filesystem::path path;
};

}  // namespace engine::test
