/*
 * Reads the start of a file with plain system calls and sorts it into a kind. The checks go from
 * file type to length, magic text and finally the id and version fields, and the first one that
 * fails decides the kind and the reason. The two numbers are filled in only once the magic text
 * has matched.
 */
#include "engine/platform/sqlite/SqliteFileHeader.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t HEADER_BYTES = 100;
// The explicit length keeps the closing zero byte in the comparison.
constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
constexpr std::size_t USER_VERSION_OFFSET = 60;
constexpr std::size_t APPLICATION_ID_OFFSET = 68;

// Each byte is widened before its shift, so a high top byte cannot overflow a signed int, and the
// result does not depend on the host's byte order. Bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

SqliteFileHeader Make(SqliteFileHeader::Kind kind, std::string reason) {
    SqliteFileHeader header;
    header.kind = kind;
    header.reason = std::move(reason);
    return header;
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}
}  // namespace

SqliteFileHeader SqliteFileHeader::Read(const fs::path& file) {
    using K = Kind;
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(file, ec);
    // This looks at the link itself, so a link to nothing gets past here and is reported as
    // foreign below.
    if (!fs::exists(link)) return Make(K::Missing, {});
    const fs::file_status target = fs::status(file, ec);
    if (!fs::exists(target)) return Make(K::Foreign, "a link to nothing");
    if (fs::is_directory(target)) return Make(K::Foreign, "a folder, not a file");
    // Ruled out before opening, because opening a pipe for reading would wait for a writer.
    if (!fs::is_regular_file(target)) return Make(K::Foreign, "not a regular file");

    // Not following a swapped-in link here is not needed: SQLite opens the same path next.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Make(K::Unreadable, std::string("cannot read it: ") + std::strerror(errno));
    std::array<unsigned char, HEADER_BYTES> bytes{};
    std::size_t got = 0;
    // One read may deliver fewer bytes than asked for, so the pieces are added up until the header
    // is full or the file ends.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Make(K::Unreadable, std::string("cannot read it: ") + std::strerror(error));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);

    if (got == 0) return Make(K::Missing, {});
    // From 1 to 99 bytes there is content but no whole header, so the file is not taken for a
    // fresh store.
    if (got < bytes.size())
        return Make(K::Foreign, "too short to be a database: " + std::to_string(got) + " bytes");
    if (std::string_view(reinterpret_cast<const char*>(bytes.data()), MAGIC.size()) != MAGIC)
        return Make(K::Foreign, "not a database");
    SqliteFileHeader header;
    header.applicationId = BigEndian(bytes.data() + APPLICATION_ID_OFFSET);
    header.userVersion = BigEndian(bytes.data() + USER_VERSION_OFFSET);
    // An id of 0 is also what other programs leave when they set none, so the version must match
    // too: id 0 with version 3 is foreign. With our id every version counts as ours here, and the
    // store judges the version after opening.
    const bool unstamped = header.applicationId == 0 && header.userVersion == UNSTAMPED_VERSION;
    if (header.applicationId == APPLICATION_ID || unstamped) {
        header.kind = K::Ours;
        return header;
    }
    header.kind = K::Foreign;
    header.reason = "a database of another program (application id " + Hex(header.applicationId) +
                    ", schema version " + std::to_string(header.userVersion) + ")";
    return header;
}

}  // namespace engine
