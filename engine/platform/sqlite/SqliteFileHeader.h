#pragma once
// What a store file is, read from its first bytes before SQLite opens (and may change) anything.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct SqliteFileHeader {
    enum class Kind {
        Missing,     // nothing there (or an empty file): a fresh store may be made
        Ours,        // a database this game made
        Foreign,     // not ours: a folder, a link to nothing, another program's database, no database
        Unreadable,  // there, but cannot be read right now
    };

    // Stamped on every store this game makes (SQLite's application id field): "Lumi".
    static constexpr std::uint32_t APPLICATION_ID = 0x4C756D69;
    // Stores made before the stamp carry no id but this schema version.
    static constexpr std::uint32_t UNSTAMPED_VERSION = 1;

    static SqliteFileHeader Read(const std::filesystem::path& file);

    Kind kind = Kind::Missing;
    std::string reason;  // for Foreign and Unreadable
    std::uint32_t applicationId = 0;
    std::uint32_t userVersion = 0;
};

}  // namespace engine
