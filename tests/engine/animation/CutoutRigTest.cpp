// Clips posing the cut-out rig: key interpolation, sprite switches, skins, attachments, clothing.
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/BoneBinding.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace engine;
using test::CharacterScene;

namespace {

// Checks that clips turn into poses on a cut-out character, from the single curve up to clothes
// worn over it. The first test evaluates a curve by itself. The next ones let the animator play
// and read transforms and sprites from the bones, then change the skin or attach a prop between
// frames. The last one ties a separate shirt to the body by bone names and compares the two in
// world space.
constexpr float FRAME = 1.0f / 64.0f;

TEST(AnimationCurve, KeysLeadOnLinearlySteppedOrSmoothly) {
    VectorCurve curve;
    // The mode of a key governs the stretch from that key to the next one, so the Smooth key at 2
    // shapes the span from 2 to 3.
    curve.keys = {{0, {0, 0, 0}, KeyInterpolation::Linear},
                  {1, {10, 0, 0}, KeyInterpolation::Step},
                  {2, {20, 0, 0}, KeyInterpolation::Smooth},
                  {3, {0, 0, 0}, KeyInterpolation::Linear}};
    const std::pair<float, float> cases[] = {
        {-1.0f, 0.0f},   // before the first key
        {0.5f, 5.0f},    // linear
        {1.0f, 10.0f},   // on a key
        {1.9f, 10.0f},   // step holds
        {2.5f, 9.375f},  // smooth: tangent (0 - 10) / 2 at the key, flat at the last key
        {4.0f, 0.0f},    // after the last key
    };
    // The smooth case can be worked by hand: the tangent at 2 is -5, so halfway to the next key
    // the cubic gives 0.5 * 20 + 0.125 * -5 = 9.375, where a straight line would give 10.
    for (auto [t, x] : cases) EXPECT_NEAR(curve.Evaluate(t).x, x, 1e-5f) << "at " << t;
}

TEST(CutoutRig, ClipsPoseTheBonesAtTheirKeyTimes) {
    CharacterScene c;
    Transform& body = c.Bone("Body");
    // Idle breathes with smooth keys 1 -> 1.02 -> 1 over 2.5 s.
    c.Seconds(0.3125f);
    // A quarter of the way from 1 to 1.02, which takes 1.25 s. The smooth weight at 0.25 is
    // 0.15625, and 0.02 * 0.15625 = 0.003125; linear keys would give 1.005.
    EXPECT_NEAR(body.localScale.x, 1.003125f, 1e-5f);
    // 0.3125 + 0.9375 = 1.25 s, the middle key and peak of the breath.
    c.Seconds(0.9375f);
    EXPECT_NEAR(body.localScale.y, 1.02f, 1e-6f);
    c.Seconds(1.0f);  // 2.25 s: eyes still open; they close at 2.3
    EXPECT_EQ(c.EyesSprite(), "eyes_open");
    c.Seconds(0.125f);
    EXPECT_EQ(c.EyesSprite(), "eyes_closed");
    c.Seconds(0.25f);  // the loop begins again
    EXPECT_EQ(c.EyesSprite(), "eyes_open");

    c.animator->SetTrigger("Pampering");
    c.t.Frames(1, FRAME);
    c.Seconds(0.25f);
    EXPECT_NEAR(c.Bone("Body/ArmL").localEulerAngles.z, 22.5f, 1e-4f);
    EXPECT_EQ(c.Bone("Body/ArmL").localPosition, (Vector3{-0.5f, 0.3f, 0})) << "unkeyed channels stay";
    // Idle had scaled the body, so leftovers of its breathing would show here as a value off 1.
    EXPECT_EQ(body.localScale, Vector3::One()) << "what the base clip does not key rests";
    EXPECT_EQ(c.EyesSprite(), "eyes_happy");

    c.Seconds(1.0f);  // back in Idle: the arm rests again
    EXPECT_EQ(c.animator->CurrentStateName(0), "Idle");
    EXPECT_EQ(c.Bone("Body/ArmL").localEulerAngles.z, 0.0f);

    c.animator->SetTrigger("Wave");  // stepped keys: 0 until 0.5, then 60
    c.t.Frames(1, FRAME);
    c.Seconds(0.4375f);
    EXPECT_EQ(c.Bone("Body/ArmL").localEulerAngles.z, 0.0f);
    c.Seconds(0.125f);
    // The times checked are 0.4375 and 0.5625 s, either side of the key at 0.5. Exact values are
    // right, since a stepped key has nothing in between.
    EXPECT_EQ(c.Bone("Body/ArmL").localEulerAngles.z, 60.0f);
}

TEST(CutoutRig, SkinsSwapEveryPictureByNameAndLaterSwitchesUseTheSkin) {
    CharacterScene c;
    auto blue = std::make_shared<SpriteSet>();
    // The skin leaves out the arm on purpose, to show that a missing picture keeps the one already
    // there.
    for (const char* name : {"body", "head", "eyes_open", "eyes_closed"}) blue->Add(test::NamedSprite(name));
    const SpritePtr originalArm = c.Bone("Body/ArmL").gameObject().GetComponent<SpriteRenderer>()->sprite;
    c.rig->SetSkin(blue);
    auto shown = [&](const char* path) {
        return c.Bone(path).gameObject().GetComponent<SpriteRenderer>()->sprite;
    };
    // Sprites are compared by pointer, because the skin's pictures bear the same names as the
    // originals.
    EXPECT_EQ(shown("Body"), blue->Find("body"));
    EXPECT_EQ(shown("Body/Head/Eyes"), blue->Find("eyes_open"));
    EXPECT_EQ(shown("Body/ArmL"), originalArm) << "the skin has no arm";

    c.animator->SetBool("Sleep", true);
    c.t.Frames(1, FRAME);
    // The clip switches the eyes after the skin was set, so its sprite name must be looked up in
    // the skin too.
    EXPECT_EQ(shown("Body/Head/Eyes"), blue->Find("eyes_closed"));

    // The skin is taken off while the character sleeps, so the eyes must go to the rig's own
    // closed picture, not back to the open one.
    c.rig->ClearSkin();
    EXPECT_EQ(shown("Body/Head/Eyes"), c.rig->sprites.Find("eyes_closed"));
    EXPECT_EQ(shown("Body")->name, "body");
    EXPECT_NE(shown("Body"), blue->Find("body"));
}

TEST(CutoutRig, PropsAttachToNamedPoints) {
    CharacterScene c;
    GameObject& hat = c.character->scene().CreateObject("Hat");
    // An offset the hat must lose: after attaching it sits exactly on the point, not 7 units away
    // from it.
    hat.transform().localPosition = {7, 7, 0};
    EXPECT_TRUE(c.rig->Attach(hat, "HatPoint"));
    EXPECT_EQ(hat.transform().parent(), &c.Bone("Body/HatPoint"));
    EXPECT_EQ(hat.transform().position(), (Vector3{0, 1.6f, 0}));
    EXPECT_FALSE(c.rig->Attach(hat, "NoSuchPoint"));
    EXPECT_EQ(c.rig->FindBone("Eyes"), &c.Bone("Body/Head/Eyes"));
}

TEST(BoneBinding, AClothingPieceFollowsTheBodyBonesOfTheSameNames) {
    CharacterScene c;
    // The shirt lives outside the character; its bones carry the same names as the body's.
    GameObject& shirt = c.character->scene().CreateObject("Shirt");
    GameObject& shirtBody = shirt.CreateChild("Body");
    GameObject& shirtArm = shirtBody.CreateChild("ArmL");
    // The place of this child matters: it comes after ArmL and before Head, so a bind that stops
    // at the first missing bone never gets to Head.
    shirtBody.CreateChild("Tail");  // the body has no tail
    GameObject& shirtHead = shirtBody.CreateChild("Head");
    auto& binding = shirt.AddComponent<BoneBinding>();
    binding.target = Handle<GameObject>(c.character);

    BoneBinding::Result stopped = binding.Bind(true);
    // Body and ArmL were bound before Tail stopped the pass. Without the flag, Head is bound as
    // well, which makes 3.
    EXPECT_EQ(stopped.bound, 2);
    EXPECT_EQ(stopped.missing, std::vector<std::string>{"Tail"});
    BoneBinding::Result all = binding.Bind();
    EXPECT_EQ(all.bound, 3);
    EXPECT_EQ(all.missing, std::vector<std::string>{"Tail"});

    // The character moves away while the shirt object stays, so copying local values alone would
    // leave the shirt behind.
    c.character->transform().localPosition = {3, -1, 0};
    c.animator->SetTrigger("Pampering");
    c.t.Frames(1, FRAME);
    c.Seconds(0.25f);
    const Transform& bodyArm = c.Bone("Body/ArmL");
    test::ExpectNear(shirtArm.transform().position(), bodyArm.position());
    EXPECT_NEAR(shirtArm.transform().rotationZ(), bodyArm.rotationZ(), 1e-4f);
    // A fixed angle as well, since the comparison above would also hold if neither arm had turned.
    EXPECT_NEAR(shirtArm.transform().rotationZ(), 22.5f, 1e-4f);
    test::ExpectNear(shirtHead.transform().position(), c.Bone("Body/Head").position());
    test::ExpectNear(shirtBody.transform().lossyScale(), c.Bone("Body").lossyScale());
}

}  // namespace
