#pragma once
#include <string>
#include <string_view>

namespace engine {

// Which addresses the game may hand to the platform: web pages and store pages, nothing else.
class AddressPolicy {
  public:
    // True for http(s):// and market:// addresses with something after the scheme and no blank or
    // control character anywhere.
    static bool IsOpenable(std::string_view address);
    // The address with control characters replaced, safe to put in a log line.
    static std::string Printable(std::string_view address);
};

}  // namespace engine
