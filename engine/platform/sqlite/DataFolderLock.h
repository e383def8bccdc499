#pragma once
// Keeps a second copy of the game from running against the same data folder: an advisory lock on a
// small file there, held for the whole run and released by the system even after a crash.
#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    enum class Result { Held, TakenByOther, NotPossible };
    static constexpr const char* FILE_NAME = "lumi.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // NotPossible (with the reason in error) when the lock file cannot even be made, e.g. a read-only
    // folder; then nothing can be saved there either, and the store says so.
    Result Take(const std::filesystem::path& folder, std::string& error);

  private:
    int fd = -1;
};

}  // namespace engine
