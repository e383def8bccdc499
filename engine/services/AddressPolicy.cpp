/*
 * Decides by text alone whether an address may be opened, and makes a short form of an address for
 * messages. Nothing is resolved or contacted. IsOpenable rejects first on length, then on
 * forbidden characters, then on the scheme, so the scheme loop sees only non-empty text without
 * blanks.
 */
#include "engine/services/AddressPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {
constexpr std::size_t MAX_ADDRESS_LENGTH = 4096;
constexpr std::size_t MAX_LOGGED_LENGTH = 200;
constexpr std::array<std::string_view, 3> OPENABLE_SCHEMES = {"http://", "https://", "market://"};

bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower needs a value in unsigned char range; a negative char would be undefined
               // behaviour.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}
}  // namespace

bool AddressPolicy::IsOpenable(std::string_view address) {
    if (address.empty() || address.size() > MAX_ADDRESS_LENGTH) return false;
    // A blank would split the address for some openers, and control characters have no place in one.
    if (std::any_of(address.begin(), address.end(), [](char c) {
            auto byte = static_cast<unsigned char>(c);
            return byte == ' ' || IsControl(byte);
        })) {
        return false;
    }
    for (std::string_view scheme : OPENABLE_SCHEMES) {
        if (!StartsWithIgnoringCase(address, scheme)) continue;
        if (address.size() == scheme.size()) return false;
        auto first = static_cast<unsigned char>(address[scheme.size()]);
        return std::isalnum(first) || first == '[';
    }
    return false;
}

std::string AddressPolicy::Printable(std::string_view address) {
    std::string shown(address.substr(0, MAX_LOGGED_LENGTH));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); }, '?');
    // The dots come on top of the limit, so the result can reach 203 characters.
    if (address.size() > MAX_LOGGED_LENGTH) shown += "...";
    return shown;
}

}  // namespace engine
