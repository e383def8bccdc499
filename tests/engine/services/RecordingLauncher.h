#pragma once
#include <string>
#include <vector>

#include "engine/platform/services/desktop/IProcessLauncher.h"

namespace engine::test {

// Records the programs the desktop backends would start, without starting any.
class RecordingLauncher final : public IProcessLauncher {
  public:
    bool Launch(const std::vector<std::string>& argv) override {
        launched.push_back(argv);
        return succeeds;
    }
    void Reap() override { ++reaps; }

    std::vector<std::vector<std::string>> launched;
    bool succeeds = true;
    int reaps = 0;
};

}  // namespace engine::test
