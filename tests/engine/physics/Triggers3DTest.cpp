// 3D-style trigger colliders tell listening components when another collider comes and goes.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerListener3D.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// Drags a box through two trigger spheres and checks the enter and exit lines that each sphere's
// listener logs. FoamPatch is an ordinary component that also implements the listener interface,
// and it names its own object first, so one shared log shows which patch heard what. No rigidbody
// is added; moving the transform and running a frame is enough.
class FoamPatch : public Component, public ITriggerListener3D {
  public:
    explicit FoamPatch(test::EventLog& log) : log_(log) {}
    void OnTriggerEnter3D(Collider& other) override {
        log_.Add(gameObject().name + " enter " + other.gameObject().name);
    }
    void OnTriggerExit3D(Collider& other) override {
        log_.Add(gameObject().name + " exit " + other.gameObject().name);
    }

  private:
    test::EventLog& log_;
};

TEST(Triggers3D, ADraggedColliderEntersAndLeavesEachPatch) {
    test::EventLog log;
    test::TestEngine t;
    t.LoadBuilt("Bathroom", [&](Scene& s) {
        for (auto [name, x] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
            auto& patch = s.CreateObject(name);
            // Patches and sponge share z = -1, so the x distance alone decides whether they touch.
            patch.transform().localPosition = {x, 0.0f, -1.0f};
            patch.AddComponent<SphereCollider>().isTrigger = true;
            patch.AddComponent<FoamPatch>(log);
        }
        auto& sponge = s.CreateObject("Sponge");
        sponge.transform().localPosition = {-5.0f, 0.0f, -1.0f};
        sponge.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 1.0f};
    });
    // Twenty moves of 0.5 carry the sponge from x = -5 to 5, past both patches. The expected order
    // also requires that it has left the left patch before it reaches the right one.
    for (int i = 0; i < 20; ++i) {
        t->Find("Sponge")->transform().Translate({0.5f, 0.0f, 0.0f});
        t.Frames(1, test::STEP);
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Left enter Sponge", "Left exit Sponge",
                                                   "Right enter Sponge", "Right exit Sponge"}));
    log.Clear();
    // Back over the right patch, then the sponge is put away: its patch hears it leave.
    t->Find("Sponge")->transform().localPosition = {1.0f, 0.0f, -1.0f};
    t.Frames(1, test::STEP);
    // The frame before this establishes the overlap. Switching the sponge off without moving it
    // must then produce the exit.
    t->Find("Sponge")->SetActive(false);
    t.Frames(1, test::STEP);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Right enter Sponge", "Right exit Sponge"}));
}

}  // namespace
