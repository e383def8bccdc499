#pragma once
// Small interfaces through which the automation runner and the monkey reach widgets and animators
// without knowing their classes. Components implement the ones that fit them.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Something a player can press (a button): the runner's "press" step and the monkey use it.
class IPressable {
  public:
    virtual ~IPressable() = default;
    // False (with the reason) when a player's press would do nothing: not interactable, hidden, ...
    virtual bool CanPress(std::string* whyNot) const = 0;
    // Performs the press as a player's click would (down, up, click listeners).
    virtual void Press() = 0;
};

// Shows a text: the runner's "expectText" reads it.
class ITextSource {
  public:
    virtual ~ITextSource() = default;
    virtual std::string CurrentText() const = 0;
};

// An animation state machine: the runner's "expectState" reads the current state of a layer.
class IStateSource {
  public:
    virtual ~IStateSource() = default;
    virtual std::string CurrentStateName(int layer) const = 0;
};

// Where an object is on screen, in pixels from the bottom-left corner (interface rectangles answer
// with their centre; world objects are placed through the camera by the engine's screenPointOf hook).
class IScreenPlacement {
  public:
    virtual ~IScreenPlacement() = default;
    virtual std::optional<Vector2> ScreenPoint() const = 0;
};

}  // namespace engine
