/*
 * Puts one table of addresses through the desktop link service and its fake, which must give the
 * same verdicts. The desktop service works on a launcher that records argument lists instead of
 * starting programs, so the tests see exactly what would be run. An accepted address gives one
 * launch; a refused one gives no launch and one warning.
 */
#include "engine/services/AddressPolicy.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/services/desktop/AddressOpener.h"
#include "engine/platform/services/desktop/DesktopLinkService.h"
#include "engine/platform/services/fake/FakeLinkService.h"
#include "tests/engine/services/RecordingLauncher.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

struct AddressCase {
    std::string address;
    bool opened;
};

const AddressCase ADDRESSES[] = {
    {"https://play.google.com/store/apps/details?id=studio.lumi.mypet", true},
    {"https://play.google.com/store/apps/developer?id=Lumi+Studio", true},
    {"http://lumi-studio.example/privacy", true},
    {"market://details?id=studio.lumi.mypet", true},
    {"HTTPS://Lumi-Studio.example/", true},
    {"", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@lumi-studio.example", false},
    {"ftp://lumi-studio.example/", false},
    {"intent://details#Intent;end", false},
    {"market:details?id=studio.lumi.mypet", false},
    {"https://", false},
    {"https:///etc/passwd", false},
    {"--help", false},
    {"https://lumi-studio.example/a b", false},
    {"https://lumi-studio.example/\n--new-window", false},
    {std::string("https://lumi-studio.example/\0x", 30), false},
    {"https://lumi-studio.example/\x7f", false},
    {"https://lumi-studio.example/\t", false},
};

TEST(AddressPolicy, DesktopOpensOnlyWebAndStoreAddressesAsOneArgument) {
    for (const auto& item : ADDRESSES) {
        // A new launcher and log capture for each address keep the counts from adding up over the
        // table.
        auto launcher = std::make_shared<test::RecordingLauncher>();
        DesktopLinkService links(std::make_shared<AddressOpener>(launcher));
        test::LogCapture log;

        EXPECT_EQ(links.OpenAddress(item.address), item.opened) << item.address;
        if (item.opened) {
            ASSERT_EQ(launcher->launched.size(), 1u);
            // Comparing the whole list shows that the address stays one argument, with characters
            // such as ? and & untouched.
            EXPECT_EQ(launcher->launched[0], (std::vector<std::string>{"xdg-open", item.address}));
        } else {
            EXPECT_TRUE(launcher->launched.empty()) << item.address;
            EXPECT_EQ(log.WarningsContaining("refused"), 1u) << item.address;
        }
    }
}

TEST(AddressPolicy, FakeRefusesWhatTheDesktopRefuses) {
    FakeLinkService links;
    for (const auto& item : ADDRESSES)
        EXPECT_EQ(links.OpenAddress(item.address), item.opened) << item.address;
    // The fake records refused requests too, so its list is as long as the table.
    EXPECT_EQ(links.OpenedAddresses().size(), std::size(ADDRESSES));
}

// The address passes the policy and the launch itself fails, which gives a different warning from
// a refusal.
TEST(AddressPolicy, OpenerThatCannotStartReportsFailure) {
    auto launcher = std::make_shared<test::RecordingLauncher>();
    launcher->succeeds = false;
    DesktopLinkService links(std::make_shared<AddressOpener>(launcher));
    test::LogCapture log;
    EXPECT_FALSE(links.OpenAddress("https://lumi-studio.example/"));
    EXPECT_EQ(log.WarningsContaining("could not open"), 1u);
}

TEST(AddressPolicy, PrintableHidesControlCharacters) {
    // Each control character becomes one question mark, so the newline and \x01 give two.
    EXPECT_EQ(AddressPolicy::Printable("https://x/\n\x01y"), "https://x/??y");
}

}  // namespace
}  // namespace engine
