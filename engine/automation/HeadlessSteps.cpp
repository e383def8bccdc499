/*
 * Gathers the headless step groups behind one call. The ad steps keep a reference to fakes, so it
 * must outlive the runner's steps.
 */
#include "engine/automation/HeadlessSteps.h"

#include "engine/automation/AdSteps.h"
#include "engine/automation/FileSteps.h"
#include "engine/automation/LinkSteps.h"
#include "engine/automation/MicrophoneSteps.h"
#include "engine/automation/NotificationSteps.h"

namespace engine {

void AddHeadlessSteps(ScriptRunner& runner, const FakeServices& fakes,
                      const std::filesystem::path& dataFolder) {
    // The notifications, links and permissions pointers are dereferenced here, so they must be set
    // before this call.
    AddNotificationSteps(runner, *fakes.notifications);
    AddAdSteps(runner, fakes);
    AddLinkSteps(runner, *fakes.links);
    AddFileSteps(runner, dataFolder);
    AddMicrophoneSteps(runner, *fakes.permissions);
}

}  // namespace engine
