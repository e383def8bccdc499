/*
 * Takes an exclusive flock on a file in the data folder and keeps the descriptor open, because the
 * lock lives as long as the descriptor does. Closing it in the destructor gives the lock up.
 */
#include "engine/platform/sqlite/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / FILE_NAME;
    int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A file that exists but may not be written can still be locked through a read-only
    // descriptor.
    if (opened < 0) opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (opened < 0) {
        error = "cannot make the lock file " + file.string() + ": " + std::strerror(errno);
        return Result::NotPossible;
    }
    int rc = 0;
    do {
        rc = ::flock(opened, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int reason = errno;
        ::close(opened);
        if (reason == EWOULDBLOCK) {
            error = "another copy of the game is already using " + folder.string() + "; close it first";
            return Result::TakenByOther;
        }
        error = "cannot lock " + file.string() + ": " + std::strerror(reason);
        return Result::NotPossible;
    }
    // An earlier lock is dropped only once the new one is held, so a failed call leaves it in
    // place.
    if (fd >= 0) ::close(fd);
    fd = opened;
    return Result::Held;
}

}  // namespace engine
