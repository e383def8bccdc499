#pragma once
// What part of a target a tween drives; vibrations use it to find earlier vibrations of the same part.

namespace engine {

enum class TweenProperty { Other, Position, LocalPosition, Scale, Rotation, Color };

}  // namespace engine
