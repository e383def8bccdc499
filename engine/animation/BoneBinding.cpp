/*
 * Pairs the objects under this component's transform with objects of the same name under the
 * target and copies world poses across the pairs. Bind builds the pair list and applies it once,
 * and Follow applies it again on each later call. Pairs hold handles, so one whose object can no
 * longer be reached is skipped. The list is a snapshot: after the target or either hierarchy
 * changes, Bind has to run again.
 */
#include "engine/animation/BoneBinding.h"

#include <cmath>
#include <unordered_map>

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Puts a parent in the list before its children, which Follow relies on; the root itself is left
// out.
void CollectDepthFirst(Transform& root, std::vector<Transform*>& out) {
    for (Transform* child : root.children()) {
        out.push_back(child);
        CollectDepthFirst(*child, out);
    }
}
// A divisor of almost zero gives the value back unchanged instead of an infinite scale.
float Divide(float v, float by) {
    return std::fabs(by) < 1e-9f ? v : v / by;
}
}  // namespace

BoneBinding::Result BoneBinding::Bind(bool stopAtFirstMissing) {
    Result result;
    pairs_.clear();
    GameObject* body = target.get();
    std::vector<Transform*> pieceBones;
    CollectDepthFirst(transform(), pieceBones);
    std::unordered_map<std::string, Transform*> byName;
    // Without a target the map stays empty, so the piece's bones count as missing.
    if (body) {
        std::vector<Transform*> bodyBones;
        CollectDepthFirst(body->transform(), bodyBones);
        for (Transform* b : bodyBones)
            byName.try_emplace(b->gameObject().name, b);  // the first of a name wins
    }
    for (Transform* bone : pieceBones) {
        auto it = byName.find(bone->gameObject().name);
        if (it == byName.end()) {
            result.missing.push_back(bone->gameObject().name);
            // Pairs made so far are kept and still followed.
            if (stopAtFirstMissing) break;
            continue;
        }
        pairs_.push_back(
            {Handle<GameObject>(&bone->gameObject()), Handle<GameObject>(&it->second->gameObject())});
        ++result.bound;
    }
    Follow();
    return result;
}

void BoneBinding::Follow() {
    // Depth-first order: a piece's parent bone is placed before its children.
    for (const Pair& p : pairs_) {
        GameObject* piece = p.piece.get();
        GameObject* body = p.body.get();
        if (!piece || !body) continue;
        Transform& t = piece->transform();
        const Transform& b = body->transform();
        t.SetPosition(b.position());
        // The parent was placed earlier in this pass, so its world angles are current. A body bone
        // at 50 degrees under a piece parent at 20 gives a local 30.
        const Vector3 parentAngles = t.parent() ? t.parent()->eulerAngles() : Vector3{};
        t.localEulerAngles = b.eulerAngles() - parentAngles;
        const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::One();
        const Vector3 world = b.lossyScale();
        // Dividing out the parent's scale gives the body's world scale: 3 wanted under a parent of
        // 2 is stored as 1.5.
        t.localScale = {Divide(world.x, parentScale.x), Divide(world.y, parentScale.y),
                        Divide(world.z, parentScale.z)};
        if (followActive && piece->activeSelf() != body->activeSelf()) piece->SetActive(body->activeSelf());
    }
}

void BoneBinding::OnEnable() {
    engine().System<AnimationSystem>().Register(*this);
}

void BoneBinding::OnDisable() {
    if (auto* system = engine().FindSystem<AnimationSystem>()) system->Unregister(*this);
}

}  // namespace engine
