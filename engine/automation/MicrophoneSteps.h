#pragma once
// Script steps on what the game hears and may hear:
//   {"microphoneInput": "sounds/examples/babble.wav"}  the fake microphone hears this WAV (a path
//                                                     relative to the assets folder), over and over
//   {"permission": "deny"}                            how the fake platform answers permission requests:
//                                                     "grant", "deny" or "later" (never, for now)

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/services/fake/FakePermissionService.h"

namespace engine {

void AddMicrophoneSteps(ScriptRunner& runner, FakePermissionService& permissions);

}  // namespace engine
