/*
 * CharacterScene does the whole setup in its constructor: it loads the controller, builds a room
 * with the bone tree and its named sprites, then adds the recorder and the animator. A test moves
 * time on with Seconds and reads the outcome from events, Bone and EyesSprite.
 */
#pragma once
// The small test character: a cut-out rig with a body, head, eyes, arm and a sleep symbol, the
// TestCharacter state machine from the test data, and a component that records clip events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/CutoutRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/motion/MotionTestSupport.h"
#include "tests/support/TestEngine.h"

namespace test {

// The picture's content does not matter, so a tiny texture will do; tests tell sprites apart by
// name.
inline engine::SpritePtr NamedSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(engine::Texture::Create(2, 2));
    sprite->name = name;
    return sprite;
}

inline std::shared_ptr<const engine::AnimatorController> LoadTestCharacter() {
    std::string error;
    auto controller = engine::AnimatorController::LoadFile(
        std::string(LUMI_TEST_DATA_DIR) + "/animation/TestCharacter.json", &error);
    // A failed load is reported with its error but does not stop the test, so the caller then gets
    // a null controller.
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Records the operations the clips call.
class EventRecorder : public engine::Component {
  public:
    explicit EventRecorder(std::vector<std::string>& log) : log_(log) {
        // The lambda copies the pointer, not the loop variable. It points to a string literal,
        // which lives as long as the program, so it stays valid after the loop.
        for (const char* name : {"AnimationHold", "Hug", "WaveLeft", "WaveRight", "Chew"})
            DefineOperation(name, [this, name] { log_.push_back(name); });
    }

  private:
    std::vector<std::string>& log_;
};

struct CharacterScene {
    std::vector<std::string> events;  // before the engine: components write here until it shuts down
    TestEngine t;
    engine::GameObject* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::CutoutRig* rig = nullptr;

    explicit CharacterScene(
        std::shared_ptr<const engine::AnimatorController> controller = LoadTestCharacter()) {
        t.LoadBuilt("Room", [&](engine::Scene& s) {
            character = &s.CreateObject("Character");
            rig = &character->AddComponent<engine::CutoutRig>();
            // No renderer starts with either of these, so a test can tell a swapped eye picture
            // from the "eyes_open" set below.
            rig->sprites.Add(NamedSprite("eyes_closed"));
            rig->sprites.Add(NamedSprite("eyes_happy"));
            auto& body = character->CreateChild("Body");
            body.AddComponent<engine::SpriteRenderer>(NamedSprite("body"));
            auto& head = body.CreateChild("Head");
            head.transform().localPosition = {0, 1, 0};
            head.AddComponent<engine::SpriteRenderer>(NamedSprite("head"));
            head.CreateChild("Eyes").AddComponent<engine::SpriteRenderer>(NamedSprite("eyes_open"));
            auto& arm = body.CreateChild("ArmL");
            arm.transform().localPosition = {-0.5f, 0.3f, 0};
            arm.AddComponent<engine::SpriteRenderer>(NamedSprite("arm"));
            body.CreateChild("HatPoint").transform().localPosition = {0, 1.6f, 0};
            auto& zzz = character->CreateChild("Zzz");
            zzz.AddComponent<engine::SpriteRenderer>(NamedSprite("z"));
            // Hidden at the start, so a test can see whether something switches it on.
            zzz.SetActive(false);
            character->AddComponent<EventRecorder>(events);
            // Added last, when the bones, the sprites and the recorder's operations are all in
            // place.
            animator = &character->AddComponent<engine::Animator>(controller);
        });
    }

    // The path starts below the character, as in "Body/Head/Eyes". The result is dereferenced
    // unchecked, so the path must exist.
    engine::Transform& Bone(const char* path) { return *character->transform().Find(path); }
    std::string EyesSprite() {
        return Bone("Body/Head/Eyes").gameObject().GetComponent<engine::SpriteRenderer>()->sprite->name;
    }
    void Seconds(float seconds, float step = 1.0f / 64.0f) {
        // Rounds to the nearest whole frame: 1 second is 64 frames, while 0.1 seconds is 6.4 and
        // runs 6. The default step is a power of two, so adding it up brings no rounding error at
        // these lengths.
        t.Frames(static_cast<int>(seconds / step + 0.5f), step);
    }
};

}  // namespace test
