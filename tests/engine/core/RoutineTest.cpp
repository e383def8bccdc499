// Timed routines: waits, nesting, stopping, and lifetimes tied to their owner.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Runs coroutines on a component and checks when they resume and when they end. The fixture loads
// a scene with one Host, and the tests start routines on it, step frames and compare the strings
// the routines append to the log. A routine runs inside StartCoroutine up to its first wait and
// goes on only when frames are stepped, so the order of the log shows which frame did what. The
// log is passed by reference and has to outlive each routine.
struct Host : Component {};

struct RoutineFixture : ::testing::Test {
    // Members are destroyed in reverse order, so a routine still suspended at teardown can write
    // to the log from its locals' destructors.
    std::vector<std::string> log;  // outlives the engine
    test::TestEngine t;
    Host* host = nullptr;
    void SetUp() override {
        t.LoadBuilt("Room", [&](Scene& s) { host = &s.CreateObject("Host").AddComponent<Host>(); });
        t.Frames(1);
    }
};

// The tag is taken by value because it is read after the wait, when the caller's temporary is
// gone; the coroutine keeps its own copy.
Task Seconds(std::vector<std::string>& log, double s, std::string tag) {
    co_await WaitForSeconds(s);
    log.push_back(tag);
}

TEST_F(RoutineFixture, SecondsFollowScaledTimeAndRealSecondsDoNot) {
    struct R {
        static Task Real(std::vector<std::string>& log) {
            co_await WaitForSecondsRealtime(0.5);
            log.push_back("real");
        }
    };
    host->StartCoroutine(Seconds(log, 0.5, "scaled"));
    host->StartCoroutine(R::Real(log));
    // With scale 0 the 60 frames add nothing to the scaled wait, while the realtime wait of 0.5 s
    // runs out.
    t->time().timeScale = 0.0f;
    t.Frames(60);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    t->time().timeScale = 1.0f;
    // Twenty-nine frames fall just short of 0.5 s and thirty-one pass it. Had the paused frames
    // counted, "scaled" would already be in the log.
    t.Frames(29);
    EXPECT_EQ(log.size(), 1u);
    t.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineFixture, ZeroSecondWaitAndNextFrameNeverResumeInTheSameFrame) {
    host->StartCoroutine(Seconds(log, 0.0, "zero"));
    // The body has already run up to its wait, and a wait of 0 s still suspends, so nothing is
    // logged before the next frame.
    EXPECT_TRUE(log.empty());
    t.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"zero"});
}

TEST_F(RoutineFixture, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
    struct R {
        static Task Inner(std::vector<std::string>& log) {
            log.push_back("inner-start");
            co_await NextFrame();
            log.push_back("inner-end");
        }
        static Task Outer(std::vector<std::string>& log) {
            log.push_back("outer-start");
            // Awaiting a Task starts it at once, so both start lines appear before any frame. When
            // Inner ends, Outer goes on in that same frame.
            co_await Inner(log);
            log.push_back("outer-end");
        }
    };
    host->StartCoroutine(R::Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start"}));
    t.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
    EXPECT_EQ(t->scheduler().RunningCount(), 0u);
}

TEST_F(RoutineFixture, ConditionIsCheckedEveryFrame) {
    bool ready = false;
    struct R {
        static Task Until(std::vector<std::string>& log, bool& ready) {
            // The lambda reads the test's own variable through the reference, so setting it there
            // is seen at the next check.
            co_await WaitUntil([&] { return ready; });
            log.push_back("ready");
        }
    };
    host->StartCoroutine(R::Until(log, ready));
    t.Frames(5);
    EXPECT_TRUE(log.empty());
    ready = true;
    t.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"ready"});
}

TEST_F(RoutineFixture, StopOneStopAllAndStopByName) {
    Coroutine a = host->StartCoroutine(Seconds(log, 0.1, "a"));
    host->StartCoroutine(Seconds(log, 0.1, "b"), "named");
    host->StartCoroutine(Seconds(log, 0.1, "c"));
    host->StopCoroutine(a);
    host->StopCoroutine(std::string_view("named"));
    EXPECT_FALSE(t->scheduler().IsRunning(a));
    t.Frames(10);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
    host->StartCoroutine(Seconds(log, 0.1, "d"));
    // Stopped before a frame has passed, "d" never gets beyond its wait.
    host->StopAllCoroutines();
    t.Frames(10);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
}

TEST_F(RoutineFixture, RoutinesEndWithTheirOwnerAndItsScene) {
    // The loop in Forever never leaves its scope by itself, so this destructor's line proves that
    // the suspended routine was destroyed and not merely forgotten.
    struct Guard {
        std::vector<std::string>& log;
        ~Guard() { log.push_back("locals destroyed"); }
    };
    struct R {
        static Task Forever(std::vector<std::string>& log) {
            Guard g{log};
            for (;;) co_await NextFrame();
        }
    };
    host->StartCoroutine(R::Forever(log));
    t->Destroy(&host->gameObject());
    t.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"locals destroyed"});

    // A routine of a scene component stops when a new scene replaces it.
    Host* other = nullptr;
    t.LoadBuilt("Second", [&](Scene& s) { other = &s.CreateObject("Other").AddComponent<Host>(); });
    t.Frames(1);
    other->StartCoroutine(R::Forever(log));
    t.LoadBuilt("Third", [](Scene&) {});
    // No frame is stepped after the load: the routine must be gone when LoadBuilt returns. The two
    // entries are one Guard from each half of the test.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(t->scheduler().RunningCount(), 0u);
}

TEST_F(RoutineFixture, RoutineThatDeactivatesItsOwnObjectStopsAtItsNextWait) {
    struct R {
        static Task SelfStop(std::vector<std::string>& log, GameObject& o) {
            // Deactivating the owner does not cut off the running body, which goes on to its next
            // co_await and is not resumed from there.
            o.SetActive(false);
            log.push_back("after deactivate");
            co_await NextFrame();
            log.push_back("never");
        }
    };
    host->StartCoroutine(R::SelfStop(log, host->gameObject()));
    t.Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"after deactivate"});
    EXPECT_FALSE(host->StartCoroutine(Seconds(log, 0, "x"))) << "inactive objects start no routines";
}

TEST_F(RoutineFixture, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    struct R {
        static Task Throws() {
            co_await NextFrame();
            throw std::runtime_error("boom");
        }
    };
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    host->StartCoroutine(R::Throws(), "thrower");
    host->StartCoroutine(Seconds(log, 0.05, "fine"));
    t.Frames(10);
    // The sink refers to the local vector of errors, so it is removed before that goes out of
    // scope, and before the ASSERT, which returns early on failure.
    Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(log, std::vector<std::string>{"fine"});
}

TEST_F(RoutineFixture, DelayedCallsByNameCanBeQueriedAndCancelled) {
    int fired = 0;
    host->DefineOperation("Ring", [&] { ++fired; });
    host->Invoke("Ring", 0.5);
    EXPECT_TRUE(host->IsInvoking("Ring"));
    // Twenty frames are short of the 0.5 s delay and thirty-two are past it.
    t.Frames(20);
    EXPECT_EQ(fired, 0);
    t.Frames(12);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host->IsInvoking("Ring"));
    host->Invoke("Ring", 0.1);
    host->CancelInvoke("Ring");
    t.Frames(20);
    EXPECT_EQ(fired, 1);
}

}  // namespace
