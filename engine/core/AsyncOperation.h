#pragma once
// A scene load running in the background: progress 0..1 and activation that can be held back.

#include <atomic>
#include <string>

namespace engine {

class AsyncOperation {
  public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    // 0..0.9 while the scene's assets are prepared, 0.9 while activation is held back, 1 when done.
    float progress() const { return done_ ? 1.0f : 0.9f * prepared_.load(); }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

    // Used by the scene manager and its preparation worker.
    void ReportPrepared(float fraction) { prepared_.store(fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction)); }
    float prepared() const { return prepared_.load(); }
    void MarkPreparationFinished() { preparationFinished_.store(true); }
    bool preparationFinished() const { return preparationFinished_.load(); }
    void MarkDone() { done_ = true; }
    bool cancelled = false;

  private:
    std::string sceneName_;
    std::atomic<float> prepared_{0.0f};
    std::atomic<bool> preparationFinished_{false};
    bool done_ = false;
};

}  // namespace engine
