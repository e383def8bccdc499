#pragma once
// Reads state machines and clips from their JSON form (docs/animation-format.md).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimatorController;

class AnimationJson {
  public:
    // baseDirectory resolves the "include" files; null and a message on any fault. The fallback name is
    // used when the data names no machine.
    static std::shared_ptr<const AnimatorController> ParseController(
        std::string_view json, const std::filesystem::path& baseDirectory, std::string* error,
        const std::string& fallbackName = {});
    static std::shared_ptr<const AnimatorController> LoadController(const std::filesystem::path& path,
                                                                    std::string* error);
};

}  // namespace engine
