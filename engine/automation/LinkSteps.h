#pragma once
// The script step expectLink, on the recording link service of headless runs:
//   {"expectLink": "https://..."}              the last address the game asked to open is exactly this
//   {"expectLink": {"contains": "id=com."}}    ... contains this
//   {"expectLink": {"none": true}}             the game asked to open no address
//   {"expectLink": {"shared": "text"}}         the last shared subject or text contains this

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/services/fake/FakeLinkService.h"

namespace engine {

void AddLinkSteps(ScriptRunner& runner, const FakeLinkService& links);

}  // namespace engine
