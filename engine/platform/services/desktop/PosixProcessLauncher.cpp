#include "engine/platform/services/desktop/PosixProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

PosixProcessLauncher::~PosixProcessLauncher() {
    // Children still running are left to finish on their own; waiting here could hang the quit.
    Reap();
}

bool PosixProcessLauncher::Launch(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) return false;
    std::vector<std::string> arguments = argv;
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (auto& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    int error = posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ);
    if (error != 0) {
        const std::string& program = argv.front();
        if (error == ENOENT) {
            Log::Once("launcher-missing:" + program, LogLevel::Warning,
                      "'" + program + "' is not installed; its requests are only logged");
        } else {
            Log::Warning("cannot start '" + program + "': " + std::strerror(error));
        }
        return false;
    }
    running.push_back(child);
    return true;
}

void PosixProcessLauncher::Reap() {
    std::erase_if(running, [](pid_t child) {
        int status = 0;
        pid_t result = waitpid(child, &status, WNOHANG);
        // -1 means someone else already collected it (for instance SIGCHLD set to be ignored).
        return result == child || (result == -1 && errno != EINTR);
    });
}

}  // namespace engine
