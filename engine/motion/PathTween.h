#pragma once
// Moves a point from where it is through a list of points, straight or along a smooth curve, at an
// even speed along the way.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Tweener.h"

namespace engine {

enum class PathType {
    Linear,  // straight segments
    Smooth,  // a curve through every point (Catmull-Rom)
};

class PathTween : public Tweener {
  public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    PathTween(Getter getter, Setter setter, std::vector<Vector3> points, PathType type, float duration);

    // The way from the start point through every given point, after the tween has begun.
    const std::vector<Vector3>& nodes() const { return nodes_; }
    float length() const { return samples_.empty() ? 0.0f : samples_.back().distance; }
    // The point at a share (0..1) of the way.
    Vector3 PointAt(float share) const;

  protected:
    void Begin() override;
    void Apply(float eased, float raw) override;

  private:
    struct Sample {
        float distance;  // along the way from the start
        int segment;
        float u;  // parameter within the segment
    };
    Vector3 Evaluate(int segment, float u) const;

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;
    PathType type_;
    std::vector<Vector3> nodes_;
    std::vector<Sample> samples_;
};

}  // namespace engine
