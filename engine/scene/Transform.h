#pragma once
// Position, rotation (Euler degrees) and scale of an object, relative to its parent.
//
// The world is 2D: world transforms compose position, the z rotation and the x/y scale; x and y
// rotations are kept (shakes and flips use them) but only z turns things on screen.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Finds a descendant by a path of names ("Panel/Button"), including inactive ones.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Keeps the world position when worldPositionStays is true, as reparenting in the editor does.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;  // world z rotation in degrees
    Vector3 eulerAngles() const;
    void SetRotationZ(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

  private:
    friend class GameObject;
    friend class Scene;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
