/*
 * Composes each transform with its chain of parents to get world values, and turns world values
 * back into local ones. The local fields are the only stored state; position, rotation and scale
 * in world space are recomputed on every call by walking parent_ up to the root. The setters
 * convert through the parent, so a parent must have its final values before a child's world
 * position is set. Sibling order is simply the order of the parent's children_.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Takes a point one level up: scale, then rotate about z, then move. With localPosition (10, 0), z
// rotation 90 and scale 2, the point (1, 0) scales to (2, 0), turns to (0, 2) and ends at (10, 2).
Vector3 Apply(const Transform& t, Vector3 p) {
    const float rad = t.localEulerAngles.z * math::DEG2RAD;
    const float c = std::cos(rad), s = std::sin(rad);
    const float x = p.x * t.localScale.x, y = p.y * t.localScale.y;
    return {t.localPosition.x + x * c - y * s, t.localPosition.y + x * s + y * c,
            t.localPosition.z + p.z * t.localScale.z};
}
// Runs the steps of Apply backwards, so (10, 2) in that example returns to (1, 0).
Vector3 Unapply(const Transform& t, Vector3 p) {
    const float rad = -t.localEulerAngles.z * math::DEG2RAD;
    const float c = std::cos(rad), s = std::sin(rad);
    const float dx = p.x - t.localPosition.x, dy = p.y - t.localPosition.y;
    const float rx = dx * c - dy * s, ry = dx * s + dy * c;
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto div = [](float v, float by) { return std::fabs(by) < 1e-9f ? 0.0f : v / by; };
    return {div(rx, t.localScale.x), div(ry, t.localScale.y), div(p.z - t.localPosition.z, t.localScale.z)};
}
}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootIndex();
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The index counts positions after this child has been taken out: in A, B, C, moving A to 2 leaves
// B, C and then gives B, C, A. Out-of-range values are clamped, which SetAsLastSibling relies on.
// A root is left where it is.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// An empty path returns this transform itself. Among siblings of the same name the first one wins,
// and the search does not go back to try the next if a later part is missing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->owner_.name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Counts a transform as its own child, so SetParent also refuses to parent an object to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values must be read before Reparent, because they depend on the old chain of parents.
    Vector3 world = position();
    float worldRot = rotationZ();
    Vector3 worldScale = lossyScale();
    owner_.Reparent(newParent ? &newParent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(world);
        SetRotationZ(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
        auto div = [](float v, float by) { return std::fabs(by) < 1e-9f ? v : v / by; };
        localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                      div(worldScale.z, parentScale.z)};
    }
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_) p = Apply(*t, p);
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo the chain from the root down (recursion: no list to allocate per call).
    return Unapply(*this, parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotationZ() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localEulerAngles.z;
    return r;
}

Vector3 Transform::eulerAngles() const {
    Vector3 e;
    for (const Transform* t = this; t; t = t->parent_) e += t->localEulerAngles;
    return e;
}

void Transform::SetRotationZ(float worldDegrees) {
    localEulerAngles.z = worldDegrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = Vector3::One();
    for (const Transform* t = this; t; t = t->parent_) s = Vector3::Scale(s, t->localScale);
    return s;
}

}  // namespace engine
