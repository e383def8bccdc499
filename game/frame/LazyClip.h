#pragma once
// A sound from the asset folder that is read the first time it is played, so start-up stays quick.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

class LazyClip {
  public:
    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    LazyClip() = default;
    explicit LazyClip(std::string path) : path_(std::move(path)) {}
    // A clip made in code (tests, generated sounds) replaces the file.
    LazyClip& operator=(ClipPtr clip) {
        clip_ = std::move(clip);
        loaded_ = true;
        return *this;
    }

    const ClipPtr& get() const;
    operator const ClipPtr&() const { return get(); }  // NOLINT: reads like the clip it stands for
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    mutable ClipPtr clip_;
    mutable bool loaded_ = false;
};

}  // namespace game
