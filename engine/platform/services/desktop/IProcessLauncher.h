#pragma once
#include <string>
#include <vector>

namespace engine {

// Starts helper programs without a shell and without waiting for them; tests replace it with a recorder.
class IProcessLauncher {
  public:
    virtual ~IProcessLauncher() = default;
    // argv[0] is looked up on PATH; each element reaches the program as one argument. False when the
    // program could not be started.
    virtual bool Launch(const std::vector<std::string>& argv) = 0;
    // Collects programs that have ended, without waiting for the others.
    virtual void Reap() = 0;
};

}  // namespace engine
