// Naming objects in steps: plain names, paths through the hierarchy and child indices, with the
// candidates listed when a name is ambiguous.
#include <gtest/gtest.h>

#include "engine/automation/ObjectLookup.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

// Two pets shaped like the real rigs (a "Head" bone holding a "Head" zone), a list with children.
void BuildPets(Scene& s) {
    // Both pets have the same bones below the root, so a name like "Head" is ambiguous until the
    // path names the pet.
    for (const char* pet : {"Character", "CharacterBaby"}) {
        GameObject& holder = s.CreateObject(pet);
        // CreateChild returns the new child, so the chain goes down one level per call and head
        // ends up as Rig/Body/Torso/Head.
        GameObject& head =
            holder.CreateChild("Rig").CreateChild("Body").CreateChild("Torso").CreateChild("Head");
        head.CreateChild("Head");
        // The parent of head is Torso, so Chest becomes a sibling of Head.
        head.transform().parent()->gameObject().CreateChild("Chest");
    }
    GameObject& list = s.CreateObject("undoText");
    list.CreateChild("first");
    list.CreateChild("second").SetActive(false);
}

struct Lookup : ::testing::Test {
    ManualWallClock clock{DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    Engine e{clock, 1};
    void SetUp() override {
        e.scenes().Register("Pets", BuildPets);
        e.scenes().LoadScene("Pets");
        e.Frame(1.0f / 60);
    }
    // Gives the full path of the object found, or the error text if there is not exactly one, so
    // one expected string covers both outcomes.
    std::string Find(const std::string& name, bool includeInactive = false) {
        std::string error;
        GameObject* found = lookup::FindUnique(e, name, includeInactive, error);
        return found ? lookup::PathOf(*found) : error;
    }
};

// A path may leave out levels: Character/Chest finds Character/Rig/Body/Torso/Chest. A number
// picks a child by position from 0, so undoText/0 is "first".
TEST_F(Lookup, PathsAndIndicesPickOneObject) {
    struct Case {
        const char* name;
        const char* found;
    };
    // "Head" matches bone and zone in both pets, 2 x 2 = 4, while "Head/Head" matches just the two
    // zones. undoText/1 exists but is inactive and undoText/2 does not exist; both count as 0, as
    // does a path with an empty part.
    const Case cases[] = {
        {"Character/Head/Head", "Character/Rig/Body/Torso/Head/Head"},
        {"CharacterBaby/Head/Head", "CharacterBaby/Rig/Body/Torso/Head/Head"},
        {"Character/Chest", "Character/Rig/Body/Torso/Chest"},
        {"Character/Torso/Head/0", "Character/Rig/Body/Torso/Head/Head"},
        {"undoText/0", "undoText/first"},
        {"Head",
         "one active object named \"Head\", found 4: Character/Rig/Body/Torso/Head, "
         "Character/Rig/Body/Torso/Head/Head, CharacterBaby/Rig/Body/Torso/Head, "
         "CharacterBaby/Rig/Body/Torso/Head/Head"},
        {"Head/Head",
         "one active object named \"Head/Head\", found 2: Character/Rig/Body/Torso/Head/Head, "
         "CharacterBaby/Rig/Body/Torso/Head/Head"},
        {"undoText/1", "one active object named \"undoText/1\", found 0"},
        {"undoText/2", "one active object named \"undoText/2\", found 0"},
        {"undoText//first", "one active object named \"undoText//first\", found 0"},
        {"Nobody/Head", "one active object named \"Nobody/Head\", found 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.name), c.found) << c.name;
    // The same path finds the second child once inactive objects are included.
    EXPECT_EQ(Find("undoText/1", true), "undoText/second");
}

TEST_F(Lookup, InactivePetsAreLeftOutOfActiveLookups) {
    // Switching off the root takes everything below it out of active lookups, so "Head/Head",
    // ambiguous with both pets active, now has a single match.
    e.Find("CharacterBaby")->SetActive(false);
    EXPECT_EQ(Find("Head/Head"), "Character/Rig/Body/Torso/Head/Head");
    EXPECT_EQ(lookup::FindAll(e, "Head/Head", true).size(), 2u);
}

}  // namespace
