/*
 * Keeps the process ids of started programs between Launch, which adds one on success, and Reap,
 * which drops those that have ended.
 */
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <vector>

#include "engine/platform/services/desktop/IProcessLauncher.h"

namespace engine {

// Spawns helper programs with posix_spawnp and reaps them with non-blocking waits.
class PosixProcessLauncher final : public IProcessLauncher {
  public:
    PosixProcessLauncher() = default;
    // A copy would hold the same process ids, and both objects would then wait for the same
    // children.
    PosixProcessLauncher(const PosixProcessLauncher&) = delete;
    PosixProcessLauncher& operator=(const PosixProcessLauncher&) = delete;
    ~PosixProcessLauncher() override;

    bool Launch(const std::vector<std::string>& argv) override;
    void Reap() override;
    // A program that has ended still counts until the next Reap.
    std::size_t RunningCount() const { return running.size(); }

  private:
    std::vector<pid_t> running;
};

}  // namespace engine
