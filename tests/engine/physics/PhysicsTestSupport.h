/*
 * Builds scene objects for the physics tests and turns contact callbacks into text lines that a
 * test can compare. A test calls MakeObject while a scene is being built and passes the object to
 * AddBox, AddCircle and AddBody, which return references so that more can be set afterwards. A
 * ContactRecorder added to an object writes to an EventLog owned by the test, and recorders
 * sharing one log show the order of callbacks across objects. The log is held by reference, so it
 * has to be declared before the engine in order to outlive it.
 */
#pragma once
// Small builders and a contact recorder shared by the physics tests.

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

namespace test {

// One physics step per frame.
constexpr float STEP = engine::Time::FIXED_DELTA_TIME;

// Logs every contact and trigger callback as "<label> <kind> <other object>".
class ContactRecorder : public engine::Component {
  public:
    ContactRecorder(EventLog& log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnTriggerEnter2D(engine::Collider2D& other) override { Add("trigger-enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        if (logStays) Add("trigger-stay", other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override { Add("trigger-exit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        lastEnter = c;
        Add("collision-enter", *c.collider);
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        if (logStays) Add("collision-stay", *c.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Add("collision-exit", *c.collider); }

    // Off by default, since a stay can come with every step and would bury the enter and exit
    // lines.
    bool logStays = false;
    // A copy of the latest enter, readable after the callback has returned; each new enter
    // overwrites it.
    engine::Collision2D lastEnter;

  private:
    void Add(const std::string& kind, engine::Collider2D& other) {
        log_.Add(label_ + " " + kind + " " + other.gameObject().name);
    }
    EventLog& log_;
    std::string label_;
};

inline engine::GameObject& MakeObject(engine::Scene& s, const std::string& name, engine::Vector2 at,
                                      engine::Transform* parent = nullptr) {
    engine::GameObject& o = s.CreateObject(name, parent);
    // The position is relative to the parent if there is one. Depth is 0, so tests that care about
    // it set z afterwards.
    o.transform().localPosition = {at.x, at.y, 0.0f};
    return o;
}

inline engine::BoxCollider2D& AddBox(engine::GameObject& o, engine::Vector2 size, bool trigger = false) {
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    // The full size, not half of it: {1, 1} reaches 0.5 to each side of the centre.
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

inline engine::CircleCollider2D& AddCircle(engine::GameObject& o, float radius, bool trigger = false) {
    auto& circle = o.AddComponent<engine::CircleCollider2D>();
    circle.radius = radius;
    circle.isTrigger = trigger;
    return circle;
}

inline engine::Rigidbody2D& AddBody(engine::GameObject& o,
                                    engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    body.bodyType = type;
    return body;
}

}  // namespace test
