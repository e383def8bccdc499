#pragma once
// Random touches, swipes, button presses and back keys for a number of frames, across whatever scenes
// the game reaches (each scene of the build list gets a share of the frames, started by loading it);
// boots the game again when it asks to quit.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/automation/GameHost.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

namespace engine {

struct MonkeyReport {
    int frames = 0;
    int taps = 0;
    int swipes = 0;
    int presses = 0;
    int backKeys = 0;
    int restarts = 0;
    int errors = 0;  // error lines logged during the run: any of them fails the run
    std::string firstError;
    int scenesSeen = 0;
    std::vector<std::string> scenesReached;  // sorted by name
    std::vector<std::string> scenesMissed;   // scenes of the build list never active during the run
    int scenesInBuild = 0;
};

// "reached 25 of 25 build-list scenes: A, B, ..." and, when some were missed, "; missed: C, D".
std::string DescribeScenes(const MonkeyReport& report);

class Monkey {
  public:
    Monkey(GameHost& host, ManualWallClock& clock, uint64_t seed)
        : host_(host), clock_(clock), random_(seed) {}
    MonkeyReport Run(int frames);

  private:
    void Frame();
    void StartGesture();

    GameHost& host_;
    ManualWallClock& clock_;
    Random random_;
    MonkeyReport report_;
    // The gesture in progress: frames left, start and end points.
    int gestureFrames_ = 0;
    int gestureLength_ = 0;
    Vector2 from_, to_;
};

}  // namespace engine
