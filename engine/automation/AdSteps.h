#pragma once
// Script steps that play the part of the ad networks in headless runs (the recording fakes):
//   {"ads": {"network": "primary", "interstitial": "ready" | "failed" | "closed"}}
//   {"ads": {"network": "primary", "video": "ready" | "failed" | "watched" | "closed"}}
//   {"ads": {"network": "primary", "banner": "loaded" | "failed"}}
//   {"expectAds": {"network": "primary", "interstitial": "showing" | "ready" | "none",
//                  "video": "showing" | "ready" | "none", "banner": "visible" | "hidden" | "none"}}

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/services/fake/FakeServices.h"

namespace engine {

void AddAdSteps(ScriptRunner& runner, const FakeServices& fakes);

}  // namespace engine
