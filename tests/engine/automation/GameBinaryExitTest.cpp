// The game binary's exit codes for scripts and sizes: 0 passed, 1 a failed check, 2 bad input (a broken
// or unreadable script, a bad option), each with one line on stderr.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The code stays -1 unless the command exits normally, and no test expects -1.
struct Outcome {
    int code = -1;
    std::string error;
};

// gtest builds a new fixture for each test, so data folder, scripts and captured stderr are not
// shared between tests.
struct GameBinary : ::testing::Test {
    engine::test::TempDir dir;

    // Starts the real binary through the shell with null sound and dummy video drivers, so neither
    // a display nor a sound device is needed. The arguments go to the shell as they are, which is
    // why callers put their own single quotes around paths.
    Outcome Run(const std::string& arguments) {
        const fs::path err = dir.path / "stderr.txt";
        const std::string command = "ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                    std::string(LUMI_BINARY) + " --data-dir '" +
                                    (dir.path / "data").string() + "' " + arguments + " > /dev/null 2> '" +
                                    err.string() + "'";
        // Waits for the command to end, so the stderr file is complete when it is read below.
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        // The status from system() packs the exit code together with how the process ended, so the
        // code has to be unpacked and is valid only after a normal exit.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }
    fs::path Script(const std::string& name, const std::string& text) {
        const fs::path path = dir.path / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the game opens the file.
        std::ofstream(path) << text;
        return path;
    }
};

// Counts newline characters, so a last line without one is not counted.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(GameBinary, ScriptsExitByWhoIsAtFault) {
    struct Case {
        const char* name;
        std::string text;
        int code;
        const char* says;
    };
    // A check that does not hold gives 1, while a script that cannot be read as written gives 2.
    // That includes 1e400, which is beyond the range of a double, and 3.7 where a whole number is
    // needed.
    const Case cases[] = {
        {"pass.json", R"({"steps": [{"advance": 0.1}]})", 0, ""},
        {"fail.json", R"({"steps": [{"expectScene": "Nowhere"}]})", 1, "step 1: scene \"Nowhere\", found"},
        {"not_json.json", R"({"steps": [)", 2, "is not valid JSON"},
        {"huge_number.json", R"({"steps": [{"advance": 1e400}]})", 2, "is not valid JSON"},
        {"unknown.json", R"({"steps": [{"dance": 1}]})", 2, "step 1: a known step kind, found \"dance\""},
        {"wrong_type.json", R"({"steps": [{"setPref": {"key": "k", "int": 3.7}}]})", 2, "step 1: setPref"},
        {"deep.json", "{\"steps\": [" + std::string(50000, '[') + std::string(50000, ']') + "]}", 2,
         "nests arrays or objects deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        const Outcome out = Run("--script '" + Script(c.name, c.text).string() + "'");
        EXPECT_EQ(out.code, c.code) << c.name << ": " << out.error;
        EXPECT_NE(out.error.find(c.says), std::string::npos) << c.name << ": " << out.error;
        // Bad input is held to exactly one line; a passed or failed script may print more.
        if (c.code == 2) {
            EXPECT_EQ(Lines(out.error), 1) << c.name << ": " << out.error;
        }
    }
}

TEST_F(GameBinary, ScriptPathsThatCannotBeReadAreOneClearLine) {
    // The two links point at each other, so following them never ends at a file. A link may be
    // made before its target exists, which allows this order.
    fs::create_symlink(dir.path / "loop_b", dir.path / "loop_a");
    fs::create_symlink(dir.path / "loop_a", dir.path / "loop_b");
    fs::create_directory(dir.path / "folder");
    // Far longer than the 255 bytes file systems commonly allow for a name, so the lookup itself
    // fails instead of reporting a missing file.
    const std::string tooLong = (dir.path / std::string(5000, 'n')).string();
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {(dir.path / "loop_a").string(), "cannot read script"},
        {tooLong, "cannot read script"},
        {(dir.path / "missing.json").string(), "script file not found"},
        {(dir.path / "folder").string(), "is not a file"},
    };
    for (const Case& c : cases) {
        const Outcome out = Run("--script '" + c.path + "'");
        EXPECT_EQ(out.code, 2) << c.path.substr(0, 80) << ": " << out.error;
        EXPECT_NE(out.error.find(c.says), std::string::npos) << out.error.substr(0, 300);
        EXPECT_EQ(Lines(out.error), 1) << out.error.substr(0, 300);
        // Together with the 5000-character name this shows that a long path is shortened in the
        // message.
        EXPECT_LT(out.error.size(), 400u);
    }
    if (::geteuid() != 0) {  // the superuser reads any file
        const fs::path locked = Script("locked.json", R"({"steps": []})");
        fs::permissions(locked, fs::perms::none);
        const Outcome out = Run("--script '" + locked.string() + "'");
        EXPECT_EQ(out.code, 2) << out.error;
    }
}

// The PNG header's width and height.
std::pair<int, int> PngSize(const fs::path& file) {
    // A PNG starts with an 8-byte signature, then the length and type of the first chunk (4 bytes
    // each), so width is at 16 and height at 20, highest byte first: 00 00 04 38 is 1080. If the
    // file cannot be read the header stays zero and the size is 0 by 0.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto big = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {big(16), big(20)};
}

TEST_F(GameBinary, SizeSetsTheScreenAndRefusesBadValues) {
    // Some of these are not two numbers joined by x; others, such as 63x100 and 100x9000, are well
    // formed but out of range.
    for (const char* bad : {"0x0", "1080", "axb", "1080x", "63x100", "100x9000", "-5x100", "1080x1920x3"}) {
        const Outcome out = Run(std::string("--headless --frames 1 --size ") + bad);
        EXPECT_EQ(out.code, 2) << bad;
        EXPECT_NE(out.error.find("--size needs WIDTHxHEIGHT"), std::string::npos) << out.error;
    }
    const fs::path shot = dir.path / "tall.png";
    const Outcome out = Run("--headless --frames 3 --size 1080x2340 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(out.code, 0) << out.error;
    // Reads the size from the picture, since exit code 0 alone would not show that the option took
    // effect.
    EXPECT_EQ(PngSize(shot), std::make_pair(1080, 2340));
}

}  // namespace
