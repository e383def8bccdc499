// Saved pictures: names built from picture numbers only, written beside the final name and renamed,
// listed newest first, and nothing else in the data folder is touched.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/colouring/SavedPictures.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::colouring::SavedPictures;

TEST(SavedPictures, SavingAPictureTwiceKeepsBothUnderTheNextFreeNumbers) {
    engine::test::TempDir dir;
    engine::DataFolder data(dir.path);
    SavedPictures pictures(data);
    // The bytes are no real picture: Save has to store what it is given, which is read back and
    // compared below.
    const auto first = pictures.Save(4, {1, 2, 3});
    const auto second = pictures.Save(4, {4, 5});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "imageduzorez_4_1.png");
    EXPECT_EQ(second->filename(), "imageduzorez_4_2.png");
    EXPECT_EQ(first->parent_path(), dir.path / SavedPictures::FOLDER);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(engine::ReadWholeFile(*first, bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
    // No sibling file is left behind.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path / SavedPictures::FOLDER)) {
        // A leftover such as a name ending in .png.part has the extension .part and would fail
        // here.
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 2);
    // Pictures the book does not have are refused.
    EXPECT_FALSE(pictures.Save(-1, {1}));
    EXPECT_FALSE(pictures.Save(999, {1}));
    // Refused for its empty data, not for its number.
    EXPECT_FALSE(pictures.Save(1, {}));
}

TEST(SavedPictures, TheGalleryListsOnlyOurFilesNewestFirst) {
    engine::test::TempDir dir;
    engine::DataFolder data(dir.path);
    SavedPictures pictures(data);
    // Asked before anything was saved, when the list must be empty and not an error.
    EXPECT_TRUE(pictures.List().empty());
    dir.Write("prefs.db", "store");
    const auto older = pictures.Save(2, {1});
    const auto newer = pictures.Save(7, {2});
    ASSERT_TRUE(older && newer);
    // Two quick saves can get the same file time, which would leave their order open, so the older
    // one is set back five seconds.
    fs::last_write_time(*older, fs::last_write_time(*newer) - std::chrono::seconds(5));
    // Each name breaks one rule: no picture number, save number 0, something after .png, a picture
    // the book lacks, or another extension.
    for (const char* stray : {"notes.txt", "imageduzorez_x_1.png", "imageduzorez_3_0.png",
                              "imageduzorez_3_1.png.part", "imageduzorez_99_1.png", "imageduzorez_3_1.jpg"})
        dir.Write(fs::path(SavedPictures::FOLDER) / stray, "x");
    // The name is correct but it is a folder, so a matching name alone must not be enough to be
    // listed.
    fs::create_directories(dir.path / SavedPictures::FOLDER / "imageduzorez_5_1.png");
    const auto listed = pictures.List();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], *newer);
    EXPECT_EQ(listed[1], *older);
    EXPECT_TRUE(pictures.Owns(*newer));
    EXPECT_FALSE(pictures.Owns(dir.path / "prefs.db"));
    // The name is well formed and the path starts in the pictures folder, but the two dots lead
    // back out of it.
    EXPECT_FALSE(pictures.Owns(dir.path / SavedPictures::FOLDER / ".." / "imageduzorez_2_1.png"));
}

TEST(SavedPictures, ThePictureNumberComesFromTheName) {
    EXPECT_EQ(SavedPictures::PictureOf("/data/ColoringBook/imageduzorez_4_12.png"), 4);
    // Zero is a real picture number, which is why a name that does not fit gives -1. Only the text
    // is looked at; none of these files exist.
    EXPECT_EQ(SavedPictures::PictureOf("/data/ColoringBook/imageduzorez_0_1.png"), 0);
    EXPECT_EQ(SavedPictures::PictureOf("/data/ColoringBook/imageduzorez_4.png"), -1);
    EXPECT_EQ(SavedPictures::PictureOf("/data/ColoringBook/other_4_1.png"), -1);
}

TEST(DataFolder, FileNamesStayInsideTheFolder) {
    engine::DataFolder data("/tmp/lumi");
    EXPECT_EQ(*data.FileIn("ColoringBook", "a.png"), fs::path("/tmp/lumi/ColoringBook/a.png"));
    // The backslash is refused on every platform, even where it is an ordinary character in file
    // names.
    for (const char* bad : {"", ".", "..", "../x.png", "a/b.png", "a\\b.png"})
        EXPECT_FALSE(data.FileIn("ColoringBook", bad)) << bad;
    // The folder part is checked as strictly as the file name.
    EXPECT_FALSE(data.FileIn("..", "a.png"));
}

}  // namespace
