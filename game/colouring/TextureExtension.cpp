#include "game/colouring/TextureExtension.h"

#include <bit>
#include <cstring>
#include <vector>

namespace game::colouring {

using engine::Color32;

namespace {

// One horizontal run already handled on row y - dy, whose neighbours on row y are still to be
// explored (the classic seed fill over spans: each span is visited from its parent row only once,
// plus the short overhangs where the region turns back).
struct Segment {
    int y;
    int xl;
    int xr;
    int dy;
};

// Reused between fills so that a fill allocates nothing once the stack has grown.
std::vector<Segment>& SegmentStack() {
    thread_local std::vector<Segment> stack;
    stack.clear();
    return stack;
}

// Span fill of the 4-connected area where inside(index) holds, starting at (x, y); paint(index) must
// make inside(index) false. Rows are width apart in the array.
template <class Inside, class Paint>
int64_t SpanFill(int width, int height, int x, int y, Inside inside, Paint paint) {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    if (!inside(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x))) return 0;
    std::vector<Segment>& stack = SegmentStack();
    auto push = [&](int row, int xl, int xr, int dy) {
        const int next = row + dy;
        if (next >= 0 && next < height) stack.push_back({row, xl, xr, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);
    int64_t painted = 0;
    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        const int row = s.y + s.dy;
        const size_t base = static_cast<size_t>(row) * static_cast<size_t>(width);
        const int x1 = s.xl;
        const int x2 = s.xr;
        // Extend to the left of the parent's left end.
        int i = x1;
        while (i >= 0 && inside(base + static_cast<size_t>(i))) {
            paint(base + static_cast<size_t>(i));
            --i;
        }
        painted += x1 - i;
        // Nothing under the parent's left end: look for the next run under the parent first.
        bool skip = i >= x1;
        int left = i + 1;
        if (!skip) {
            if (left < x1) push(row, left, x1 - 1, -s.dy);  // the run turns back under the parent
            i = x1 + 1;
        }
        do {
            if (!skip) {
                const int start = i;
                while (i < width && inside(base + static_cast<size_t>(i))) {
                    paint(base + static_cast<size_t>(i));
                    ++i;
                }
                painted += i - start;
                push(row, left, i - 1, s.dy);
                if (i > x2 + 1) push(row, x2 + 1, i - 1, -s.dy);  // overhang to the right of the parent
            }
            skip = false;
            for (++i; i <= x2 && !inside(base + static_cast<size_t>(i)); ++i) {
            }
            left = i;
        } while (i <= x2);
    }
    return painted;
}

uint32_t Packed(Color32 c) {
    return std::bit_cast<uint32_t>(c);
}

// A pixel as one 32-bit word (memcpy keeps it a single load or store without breaking aliasing rules).
uint32_t Load(const Color32* p) {
    uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}
void Store(Color32* p, uint32_t word) {
    std::memcpy(static_cast<void*>(p), &word, sizeof word);
}

}  // namespace

int64_t TextureExtension::FloodFillArea(Color32* pixels, int width, int height, int x, int y, Color32 fill) {
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return 0;
    static_assert(sizeof(Color32) == sizeof(uint32_t));
    // Compare whole pixels as 32-bit words: one compare per pixel, no colour arithmetic.
    const uint32_t reference = Load(pixels + static_cast<size_t>(y) * static_cast<size_t>(width) + x);
    const uint32_t paint = Packed(fill);
    if (reference == paint) return 0;
    return SpanFill(
        width, height, x, y, [pixels, reference](size_t i) { return Load(pixels + i) == reference; },
        [pixels, paint](size_t i) { Store(pixels + i, paint); });
}

int64_t TextureExtension::FloodFillBorder(Color32* pixels, int width, int height, int x, int y, Color32 fill,
                                          Color32 border) {
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint32_t wall = Packed(border);
    const uint32_t paint = Packed(fill);
    // A fill colour equal to nothing special may repaint pixels already of that colour, so reaching
    // a pixel is remembered apart from its colour.
    std::vector<uint8_t> visited(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    uint8_t* seen = visited.data();
    return SpanFill(
        width, height, x, y, [pixels, seen, wall](size_t i) { return !seen[i] && Load(pixels + i) != wall; },
        [pixels, seen, paint](size_t i) {
            Store(pixels + i, paint);
            seen[i] = 1;
        });
}

void TextureExtension::FloodFillArea(engine::Texture& aTex, int aX, int aY, engine::Color aFillColor) {
    FloodFillArea(aTex.pixels().data(), aTex.width(), aTex.height(), aX, aY, Color32::From(aFillColor));
}

void TextureExtension::FloodFillBorder(engine::Texture& aTex, int aX, int aY, engine::Color aFillColor,
                                       engine::Color aBorderColor) {
    FloodFillBorder(aTex.pixels().data(), aTex.width(), aTex.height(), aX, aY, Color32::From(aFillColor),
                    Color32::From(aBorderColor));
}

bool TextureExtension::SameColor(engine::Color a, engine::Color b) {
    return Color32::From(a) == Color32::From(b);
}

}  // namespace game::colouring
