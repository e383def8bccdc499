// Trigger overlaps: enter and exit with the other side's tag, to the collider's object and its body's
// object, and safe changes to the world from inside the callbacks.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Moves trigger colliders over one another by setting transforms, steps the engine, and compares
// the logged callbacks line by line, so order and repeats count as well as content. TagLogger
// writes the other side's tag, while Reactor records the entry and then runs a change supplied by
// the test case. Both write to a log owned by the test, which is declared before the engine so
// that it outlives the components that refer to it.
class TagLogger : public Component {
  public:
    TagLogger(test::EventLog& log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        log_.Add(label_ + " enter " + other.gameObject().tag);
    }
    void OnTriggerExit2D(Collider2D& other) override { log_.Add(label_ + " exit " + other.gameObject().tag); }

  private:
    test::EventLog& log_;
    std::string label_;
};

TEST(Triggers2D, ReportTheOtherSidesTagToColliderAndBodyObjects) {
    test::EventLog log;
    test::TestEngine t;
    t.LoadBuilt("Runner", [&](Scene& s) {
        auto& coin = test::MakeObject(s, "Coin", {2.0f, 0.0f});
        coin.tag = "Coin";
        test::AddCircle(coin, 0.3f, true);
        auto& rock = test::MakeObject(s, "Rock", {4.0f, 0.0f});
        rock.tag = "Obstacle";
        test::AddBox(rock, {0.6f, 0.6f}, true);
        // The hull is a child of the kinematic submarine, which is moved by code like the runner does.
        auto& sub = test::MakeObject(s, "Sub", {0.0f, 0.0f});
        test::AddBody(sub, RigidbodyType2D::Kinematic);
        // The submarine has a body but no collider of its own, so the "sub" lines can come only
        // from contacts of the child hull being passed on to the body's object.
        sub.AddComponent<TagLogger>(log, "sub");
        auto& hull = test::MakeObject(s, "Hull", {0.0f, 0.0f}, &sub.transform());
        test::AddCircle(hull, 0.3f, true);
        hull.AddComponent<TagLogger>(log, "hull");
    });
    // Thirty moves of 0.2 take the submarine from x = 0 to 6. Hull and coin have radius 0.3 each,
    // so they overlap while x is between about 1.4 and 2.6. The rock follows between about 3.4 and
    // 4.6, which leaves a gap in which the coin's exit must arrive first.
    for (int i = 0; i < 30; ++i) {
        t->Find("Sub")->transform().Translate({0.2f, 0.0f, 0.0f});
        t.Frames(1, test::STEP);
    }
    // For every contact the collider's object hears before the body's object, and staying inside
    // for several steps adds no further lines.
    EXPECT_EQ(log.lines, (Lines{"hull enter Coin", "sub enter Coin", "hull exit Coin", "sub exit Coin",
                                "hull enter Obstacle", "sub enter Obstacle", "hull exit Obstacle",
                                "sub exit Obstacle"}));
}

TEST(Triggers2D, WorkWithoutAnyRigidbody) {
    test::EventLog log;
    test::TestEngine t;
    t.LoadBuilt("Kitchen", [&](Scene& s) {
        auto& range = test::MakeObject(s, "Range", {0.0f, 0.0f});
        test::AddBox(range, {2.0f, 2.0f}, true);
        auto& food = test::MakeObject(s, "Food", {5.0f, 0.0f});
        test::AddCircle(food, 0.5f);
        food.AddComponent<test::ContactRecorder>(log, "food");
    });
    t.Frames(2, test::STEP);
    // With the food 5 units away nothing may be reported, which proves that the later entry comes
    // from the move.
    EXPECT_TRUE(log.lines.empty());
    t->Find("Food")->transform().localPosition = {0.5f, 0.0f, 0.0f};  // dragged by a finger
    // Two frames inside the range must still give a single enter line.
    t.Frames(2, test::STEP);
    t->Find("Food")->transform().localPosition = {5.0f, 0.0f, 0.0f};
    t.Frames(1, test::STEP);
    EXPECT_EQ(log.lines, (Lines{"food trigger-enter Range", "food trigger-exit Range"}));
}

// Reacts to each trigger entry with a change to the world.
class Reactor : public test::ContactRecorder {
  public:
    using test::ContactRecorder::ContactRecorder;
    // May be left empty, in which case the component just records. The Reactor is passed in so
    // that a case can reach its engine and object.
    std::function<void(Reactor&, Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        // Recording comes first, so the entry is in the log before the reaction can destroy or
        // disable either side.
        test::ContactRecorder::OnTriggerEnter2D(other);
        if (onEnter) onEnter(*this, other);
    }
};

// The expected lines cover the whole run, and coinsRemain tells whether A and B must still exist
// afterwards, active or not.
struct ReactionCase {
    const char* name;
    std::function<void(Reactor&, Collider2D&)> onEnter;
    Lines expected;
    bool coinsRemain;
};

TEST(Triggers2D, CallbacksMayDestroyOrDeactivateWhatTheyTouch) {
    // Destroying either side gives no exit lines, whereas deactivating the other object or its
    // collider does. When the player destroys itself on touching A, the entry for B is still
    // delivered.
    const std::vector<ReactionCase> cases = {
        {"destroy the other",
         [](Reactor& r, Collider2D& other) { r.engine().Destroy(&other.gameObject()); },
         {"player trigger-enter A", "player trigger-enter B"},
         false},
        {"deactivate the other",
         [](Reactor&, Collider2D& other) { other.gameObject().SetActive(false); },
         {"player trigger-enter A", "player trigger-enter B", "player trigger-exit A",
          "player trigger-exit B"},
         true},
        {"switch the other collider off",
         [](Reactor&, Collider2D& other) { other.SetEnabled(false); },
         {"player trigger-enter A", "player trigger-enter B", "player trigger-exit A",
          "player trigger-exit B"},
         true},
        {"destroy itself",
         [](Reactor& r, Collider2D&) { r.engine().Destroy(&r.gameObject()); },
         {"player trigger-enter A", "player trigger-enter B"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::EventLog log;
        test::TestEngine t;
        t.LoadBuilt("Room", [&](Scene& s) {
            // A and B share one position, so a single move of the player touches both in the same
            // step and the reaction to one happens while the other contact is pending.
            for (const char* name : {"A", "B"})
                test::AddCircle(test::MakeObject(s, name, {3.0f, 0.0f}), 0.5f, true);
            auto& player = test::MakeObject(s, "Player", {0.0f, 0.0f});
            test::AddCircle(player, 0.5f, true);
            player.AddComponent<Reactor>(log, "player").onEnter = c.onEnter;
        });
        t.Frames(1, test::STEP);
        t->Find("Player")->transform().localPosition = {3.0f, 0.0f, 0.0f};
        t.Frames(5, test::STEP);
        EXPECT_EQ(log.lines, c.expected);
        // The true argument makes the search count deactivated objects too; the deactivate case
        // relies on it to find both.
        EXPECT_EQ(t->FindAll("A", true).size() + t->FindAll("B", true).size(), c.coinsRemain ? 2u : 0u);
    }
}

}  // namespace
