#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A settings file that cannot be used; the message names the file and the field at fault.
class SettingsError : public std::runtime_error {
  public:
    explicit SettingsError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
