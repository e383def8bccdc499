/*
 * Saved paintings are found by file name alone, with no index kept: FileName builds a name from a
 * picture number and a counter, and IsOurName takes names apart again for PictureOf, List and
 * Owns. Save asks NextFreePath for an unused name and writes the bytes there. The object holds
 * only a reference to the DataFolder, which must outlive it.
 */
#include "game/colouring/SavedPictures.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/colouring/Persistent.h"

namespace game::colouring {

namespace fs = std::filesystem;

namespace {

// Exclusive limit: the last counter tried is 99999, which Counter can still read back.
constexpr int MAX_SAVES_PER_PICTURE = 100000;

// A whole number of 1 to 6 digits without a sign or leading zero.
std::optional<int> Counter(std::string_view text) {
    if (text.empty() || text.size() > 6 || text[0] == '0') return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so 12a ends early and is refused here.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "imageduzorez_<picture>_<k>.png" with picture 0 .. PICTURE_COUNT and k >= 1.
bool IsOurName(const std::string& name, int* picture) {
    const std::string prefix = Persistent::SAVE_FILE_NAME;
    const std::string ext = Persistent::SAVE_FILE_EXT;
    // The name must be longer than prefix and extension together, so the two can't overlap and the
    // length of middle can't wrap below zero.
    if (name.size() <= prefix.size() + ext.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    const std::string_view middle(name.data() + prefix.size(), name.size() - prefix.size() - ext.size());
    const size_t cut = middle.find('_');
    if (cut == std::string_view::npos) return false;
    const std::string_view pictureText = middle.substr(0, cut);
    // Counter refuses a leading zero, so picture 0 needs its own case. A middle of 12_3 gives n =
    // 12 and k = 3.
    const auto n = pictureText == "0" ? std::optional<int>(0) : Counter(pictureText);
    const auto k = Counter(middle.substr(cut + 1));
    if (!n || !k || *n > Persistent::PICTURE_COUNT) return false;
    if (picture) *picture = *n;
    return true;
}

}  // namespace

std::optional<SavedPictures> SavedPictures::OfRunningGame() {
    engine::Engine* e = engine::Engine::Current();
    const engine::DataFolder* folder = e ? e->Service<engine::DataFolder>() : nullptr;
    if (!folder) return std::nullopt;
    return SavedPictures(*folder);
}

std::string SavedPictures::FileName(int picture, int k) {
    return std::string(Persistent::SAVE_FILE_NAME) + std::to_string(picture) + "_" + std::to_string(k) +
           Persistent::SAVE_FILE_EXT;
}

int SavedPictures::PictureOf(const std::string& path) {
    int picture = -1;
    if (!IsOurName(fs::path(path).filename().string(), &picture)) return -1;
    return picture;
}

fs::path SavedPictures::Folder() const {
    return dataFolder_.root() / FOLDER;
}

// Takes the lowest unused counter, so the number of a deleted file comes back: with 1 and 3 on
// disk the answer is 2.
std::optional<fs::path> SavedPictures::NextFreePath(int picture) const {
    if (picture < 0 || picture > Persistent::PICTURE_COUNT) return std::nullopt;
    const auto folder = dataFolder_.EnsureFolder(FOLDER);
    if (!folder) return std::nullopt;
    for (int k = 1; k < MAX_SAVES_PER_PICTURE; ++k) {
        const auto path = dataFolder_.FileIn(FOLDER, FileName(picture, k));
        std::error_code ec;
        // exists also returns false when the status can't be read, so ec is tested too and such a
        // name is skipped.
        if (path && !fs::exists(*path, ec) && !ec) return path;
    }
    return std::nullopt;
}

std::optional<fs::path> SavedPictures::Save(int picture, const std::vector<uint8_t>& png) const {
    if (png.empty()) return std::nullopt;
    const auto path = NextFreePath(picture);
    if (!path) {
        engine::Log::Warning("the colouring book found no place to save picture " + std::to_string(picture));
        return std::nullopt;
    }
    if (!engine::WriteFileAtomically(*path, png)) return std::nullopt;
    return path;
}

std::vector<fs::path> SavedPictures::List() const {
    struct Entry {
        fs::path path;
        fs::file_time_type written;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    // A missing folder sets ec and gives an empty list; an error while stepping ends the loop but
    // keeps the entries found so far.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statError;
        if (!it->is_regular_file(statError) || !IsOurName(it->path().filename().string(), nullptr)) continue;
        const auto written = it->last_write_time(statError);
        if (!statError) entries.push_back({it->path(), written});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Equal times fall back to names compared as text, not as numbers: counter 9 then comes
        // before counter 10 of the same picture.
        if (a.written != b.written) return a.written > b.written;
        return a.path.filename().string() > b.path.filename().string();
    });
    std::vector<fs::path> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::move(e.path));
    return out;
}

// Compares the path as written without looking at the disk, so another spelling of the same folder
// does not match.
bool SavedPictures::Owns(const fs::path& path) const {
    return path.parent_path() == Folder() && IsOurName(path.filename().string(), nullptr);
}

}  // namespace game::colouring
