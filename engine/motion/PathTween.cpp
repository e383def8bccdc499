/*
 * Measures the whole route once when the tween begins, then turns each share of its length back
 * into a point. The table of samples built at the start records the distance reached at known
 * curve parameters, and lookups interpolate between two of its entries. That is what keeps the
 * speed even although the curve parameter itself does not advance evenly with distance.
 */
#include "engine/motion/PathTween.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int SMOOTH_SAMPLES_PER_SEGMENT = 24;

// Yields p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the bend between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}
}  // namespace

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> points, PathType type, float duration)
    : Tweener(duration, DEFAULT_EASE),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      type_(type) {}

Vector3 PathTween::Evaluate(int segment, float u) const {
    const auto i = static_cast<size_t>(segment);
    const Vector3& a = nodes_[i];
    const Vector3& b = nodes_[i + 1];
    if (type_ == PathType::Linear) return Vector3::Lerp(a, b, u);
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it.
    const Vector3& before = i > 0 ? nodes_[i - 1] : a;
    const Vector3& after = i + 2 < nodes_.size() ? nodes_[i + 2] : b;
    return CatmullRom(before, a, b, after, u);
}

void PathTween::Begin() {
    nodes_.clear();
    // The start is read here, not at construction, so the path leaves from wherever the target is
    // by now.
    nodes_.push_back(getter_ ? getter_() : Vector3{});
    nodes_.insert(nodes_.end(), points_.begin(), points_.end());
    samples_.clear();
    const int steps = type_ == PathType::Linear ? 1 : SMOOTH_SAMPLES_PER_SEGMENT;
    float distance = 0.0f;
    samples_.push_back({0.0f, 0, 0.0f});
    Vector3 previous = nodes_.front();
    for (int s = 0; s + 1 < static_cast<int>(nodes_.size()); ++s)
        for (int k = 1; k <= steps; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(steps);
            const Vector3 p = Evaluate(s, u);
            distance += Vector3::Distance(previous, p);
            previous = p;
            samples_.push_back({distance, s, u});
        }
}

// Shares beyond 0..1, as back and elastic eases produce, stop at the path's ends.
Vector3 PathTween::PointAt(float share) const {
    if (nodes_.empty()) return {};
    if (share <= 0.0f || nodes_.size() < 2) return nodes_.front();
    if (share >= 1.0f) return nodes_.back();
    const float total = length();
    if (total <= 0.0f) return nodes_.back();
    const float wanted = share * total;
    // Finds the first sample at or past the wanted distance. With straight nodes at 0, 1 and 4 and
    // share 0.5, wanted is 2: it lies a third of the way from distance 1 to 4, so segment 1 is
    // evaluated at u = 1/3, giving 2.
    auto it = std::lower_bound(samples_.begin(), samples_.end(), wanted,
                               [](const Sample& s, float d) { return s.distance < d; });
    if (it == samples_.begin()) return nodes_.front();
    if (it == samples_.end()) return nodes_.back();
    const Sample& hi = *it;
    const Sample& lo = *(it - 1);
    const float span = hi.distance - lo.distance;
    const float f = span > 0.0f ? (wanted - lo.distance) / span : 0.0f;
    // Both samples may lie in different segments only when lo ends one segment (u = 1) and hi starts the
    // next.
    const float loU = lo.segment == hi.segment ? lo.u : 0.0f;
    return Evaluate(hi.segment, math::Lerp(loU, hi.u, f));
}

void PathTween::Apply(float eased, float /*raw*/) {
    if (setter_) setter_(PointAt(eased));
}

}  // namespace engine
