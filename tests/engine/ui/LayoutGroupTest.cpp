// Layout groups place children in rows and columns with padding, spacing and alignment.
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {
// Child rectangles in the group's own space (origin at the group's pivot).
Rect ChildRect(RectTransform& child) {
    // The local position is where the child's pivot sits, and its rectangle is measured from that
    // pivot, so the sum is the lower-left corner. A centred 100 x 60 child at (-240, 50) gives
    // (-290, 20).
    const Vector2 p = child.transform().localPosition.XY();
    const Rect r = child.rect();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

// Holds a group and its children for the checks after loading; it serves columns as well as rows.
// The pointers do not own anything, so the fixture's scene must still be alive when they are used.
struct Row {
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
    // Call this once per object, from the load callback: children are appended and earlier ones
    // are not cleared. The layout component is returned so that the caller can set its spacing and
    // alignment.
    template <class Group>
    Group& Build(GameObject& canvas, Vector2 size, std::vector<Vector2> childSizes) {
        group = &ui::CreateRect(canvas, "Group", ui::Anchors::Center(), size);
        auto& layout = group->gameObject().AddComponent<Group>();
        for (size_t i = 0; i < childSizes.size(); ++i)
            children.push_back(&ui::CreateRect(group->gameObject(), "Child" + std::to_string(i),
                                               ui::Anchors::Center(), childSizes[i]));
        return layout;
    }
};
}  // namespace

// Padding leaves x -290 to 300 and y -80 to 80 for the children, which need 100 + 20 + 50 = 170
// units of width. Centred, half of the spare 420 goes in front, so the first child starts at -290
// + 210 = -80; on the right it starts at 300 - 170 = 130. Each child is aligned vertically by its
// own height.
TEST(LayoutGroup, HorizontalRowWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        std::vector<Rect> expected;  // group is 600 x 200 centred: x -300..300, y -100..100
    };
    const std::vector<Case> cases = {
        {"upper left", TextAnchor::UpperLeft, {{-290, 20, 100, 60}, {-170, 60, 50, 20}}},
        {"middle centre", TextAnchor::MiddleCenter, {{-80, -30, 100, 60}, {40, -10, 50, 20}}},
        {"lower right", TextAnchor::LowerRight, {{130, -80, 100, 60}, {250, -80, 50, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UIFixture f;
        Row row;
        f.Load([&](GameObject& canvas) {
            auto& layout = row.Build<HorizontalLayoutGroup>(canvas, {600, 200}, {{100, 60}, {50, 20}});
            layout.padding = {10, 0, 20, 20};  // left, right, top, bottom
            layout.spacing = 20;
            layout.childAlignment = c.alignment;
        });
        // Positions are read after a frame has passed, which gives the layout time to run.
        f.t.Frames(1);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const Rect r = ChildRect(*row.children[i]);
            EXPECT_NEAR(r.x, c.expected[i].x, 0.01f) << i;
            EXPECT_NEAR(r.y, c.expected[i].y, 0.01f) << i;
            EXPECT_NEAR(r.width, c.expected[i].width, 0.01f) << i;
            EXPECT_NEAR(r.height, c.expected[i].height, 0.01f) << i;
        }
    }
}

TEST(LayoutGroup, VerticalColumnSkipsHiddenAndIgnoredChildrenAndCanStretchThem) {
    test::UIFixture f;
    Row column;
    VerticalLayoutGroup* layout = nullptr;
    f.Load([&](GameObject& canvas) {
        layout = &column.Build<VerticalLayoutGroup>(canvas, {200, 600},
                                                    {{100, 100}, {100, 50}, {100, 80}, {60, 40}});
        layout->spacing = 10;
        // A hidden child and an ignored one take up neither height nor spacing. The third child
        // therefore starts one gap below the first, with its lower edge at 200 - 10 - 80 = 110.
        column.children[1]->gameObject().SetActive(false);
        column.children[3]->gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    });
    f.t.Frames(1);
    EXPECT_EQ(ChildRect(*column.children[0]), (Rect{-100, 200, 100, 100}));
    EXPECT_EQ(ChildRect(*column.children[2]), (Rect{-100, 110, 100, 80})) << "straight after the first";
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandHeight = true;
    f.t.Frames(1);
    // The 410 units left over are shared equally; both take the full width.
    EXPECT_EQ(ChildRect(*column.children[0]), (Rect{-100, -5, 200, 305}));
    // Each child gains 205 units: 100 becomes 305 and 80 becomes 285. With the gap of 10 they fill
    // the 600 exactly, so the last one ends on the group's bottom edge at -300.
    EXPECT_EQ(ChildRect(*column.children[2]), (Rect{-100, -300, 200, 285}));
}

TEST(LayoutGroup, ContentSizeFitterGrowsTheContentToItsChildren) {
    test::UIFixture f;
    Row row;
    f.Load([&](GameObject& canvas) {
        auto& layout =
            row.Build<HorizontalLayoutGroup>(canvas, {10, 10}, {{180, 180}, {180, 180}, {180, 180}});
        layout.padding = {20, 20, 10, 10};
        layout.spacing = 30;
        auto& fitter = row.group->gameObject().AddComponent<ContentSizeFitter>();
        fitter.horizontalFit = FitMode::PreferredSize;
        fitter.verticalFit = FitMode::PreferredSize;
    });
    f.t.Frames(1);
    EXPECT_EQ(row.group->size(), Vector2(20 + 3 * 180 + 2 * 30 + 20, 200));
    // The last child's right edge must stop 20 units, the right padding, short of the group's own:
    // 120 + 180 = 320 - 20.
    EXPECT_NEAR(ChildRect(*row.children[2]).x + 180, row.group->rect().x + row.group->size().x - 20, 0.01f);
}
