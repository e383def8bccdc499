/*
 * Writes the contents to a .tmp file beside the target and renames it over the target once
 * writing, flushing and closing have all succeeded.
 */
#include "engine/platform/services/desktop/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {
bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked: if 4096 of 10000 go out, the next round sends
        // the remaining 5904.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    bool written = WriteAll(descriptor, contents) && ::fsync(descriptor) == 0;
    // close stands before the && so that the descriptor is released even after a failed write.
    written = ::close(descriptor) == 0 && written;
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace engine
