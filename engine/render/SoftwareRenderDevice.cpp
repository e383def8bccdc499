/*
 * Rasterises indexed triangles into a premultiplied pixel buffer, which is either the screen or a
 * render texture's surface, whichever current_ points at. DrawGeometry brings the texture's device
 * copy up to date through Upload, then FillTriangle finds the covered span of each row, steps
 * texture coordinates and colour along it and blends the result. SetTarget and Resize also reset
 * the clip when they switch current_, so a clip must be set after the target. Buffers hold the top
 * row first; ReadPixels flips the rows and returns straight alpha.
 */
#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace engine {
namespace {
using Surface = SoftwareRenderDevice::Surface;

// The uploaded copy of a texture (changes show only after Texture::Apply, as on a GPU), premultiplied by
// alpha so that filtering never darkens the edges of a picture.
struct Uploaded {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// Two channels at a time in one 32-bit word (red and blue, green and alpha).
constexpr uint32_t LOW = 0x00FF00FFu;

inline uint32_t Pack(Color32 c) {
    return std::bit_cast<uint32_t>(c);
}
inline Color32 Unpack(uint32_t v) {
    return std::bit_cast<Color32>(v);
}

// Both channel pairs of x scaled by k/256 (k in 0..256).
inline uint32_t Scale(uint32_t x, uint32_t k) {
    // A channel times at most 256 fits in 16 bits, so the two products in a word never run into
    // each other. The masks drop the fractions. The high pair is multiplied while shifted down,
    // which leaves its result already in place. Example: 200 with k = 128 gives 25600 >> 8 = 100.
    const uint32_t lo = ((x & LOW) * k >> 8) & LOW;
    const uint32_t hi = (((x >> 8) & LOW) * k) & ~LOW;
    return lo | hi;
}

// Premultiplied "over".
inline void Blend(Color32& dst, Color32 src) {
    // The general formula would give the same result here, as a factor of 1/256 takes each channel
    // of dst to 0.
    if (src.a == 255) {
        dst = src;
        return;
    }
    const uint32_t s = Pack(src);
    // A fully empty source would scale dst by 256/256 and change nothing. Otherwise, half-covered
    // white (128 in each channel) over 255 gives 128 + 127 = 255.
    if (s == 0) return;
    // Channels stay within 255: src + dst * (1 - a) never exceeds a full channel for premultiplied values.
    dst = Unpack(s + Scale(Pack(dst), 256u - src.a));
}

// Modulates a premultiplied texel by a vertex colour (straight, 0..255).
inline Color32 Modulate(Color32 t, Color32 c) {
    if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) return t;
    // The vertex colour is straight but the texel is premultiplied, so the colour channels take
    // the vertex alpha as well, hence the division by 255 * 255. A red of 200 under white at alpha
    // 128 becomes 100.
    const int a = c.a;
    return {static_cast<uint8_t>(t.r * c.r * a / 65025), static_cast<uint8_t>(t.g * c.g * a / 65025),
            static_cast<uint8_t>(t.b * c.b * a / 65025), static_cast<uint8_t>((t.a * a + 127) / 255)};
}

// Texture coordinates in 16.16 fixed point texels, stepped across a span.
inline Color32 SamplePoint(const Uploaded& t, int32_t fu, int32_t fv) {
    // The shift rounds down, for negative values too, and the clamp repeats the edge texel outside
    // the picture.
    const int x = std::clamp(fu >> 16, 0, t.width - 1);
    const int y = std::clamp(fv >> 16, 0, t.height - 1);
    return t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)];
}

// fu, fv are already offset by half a texel, so texel centres fall on whole numbers.
inline Color32 SampleBilinear(const Uploaded& t, int32_t fu, int32_t fv) {
    const int x0 = fu >> 16, y0 = fv >> 16;
    // The top eight bits of the fraction become the weight: 2.25 texels is 147456, giving x0 = 2
    // and tx = 64, so texel 2 counts 192/256 and texel 3 counts 64/256. The weights add up to 256,
    // so the packed sums cannot carry into a neighbouring channel.
    const uint32_t tx = static_cast<uint32_t>((fu >> 8) & 255), ty = static_cast<uint32_t>((fv >> 8) & 255);
    int xa = x0, xb = x0 + 1, ya = y0, yb = y0 + 1;
    // Next to an edge both neighbours may become the same texel, which stretches the edge colour
    // outwards instead of reading beyond the row.
    if (xa < 0 || xb >= t.width) {
        xa = std::clamp(xa, 0, t.width - 1);
        xb = std::clamp(xb, 0, t.width - 1);
    }
    if (ya < 0 || yb >= t.height) {
        ya = std::clamp(ya, 0, t.height - 1);
        yb = std::clamp(yb, 0, t.height - 1);
    }
    const Color32* rowA = t.pixels.data() + static_cast<std::ptrdiff_t>(ya) * t.width;
    const Color32* rowB = t.pixels.data() + static_cast<std::ptrdiff_t>(yb) * t.width;
    const uint32_t top = Scale(Pack(rowA[xa]), 256 - tx) + Scale(Pack(rowA[xb]), tx);
    const uint32_t bottom = Scale(Pack(rowB[xa]), 256 - tx) + Scale(Pack(rowB[xb]), tx);
    return Unpack(Scale(top, 256 - ty) + Scale(bottom, ty));
}

// The result fits 32 bits only for coordinates below 32768 texels in magnitude.
inline int32_t Fixed(float texels) {
    return static_cast<int32_t>(std::lround(texels * 65536.0f));
}

// Both xs and xe are drawn. The steps are the change in texture coordinates for one pixel to the
// right.
template <class Sample>
inline void TextureSpan(Color32* row, int xs, int xe, int32_t fu, int32_t fv, int32_t dfu, int32_t dfv,
                        Sample sample) {
    for (int x = xs; x <= xe; ++x, fu += dfu, fv += dfv) Blend(row[x], sample(fu, fv));
}
}  // namespace

SoftwareRenderDevice::SoftwareRenderDevice(int width, int height) {
    Resize(width, height);
}

// Sizes below 1 are raised to 1, so the screen always has a pixel. This also leaves any render
// texture and makes the screen the target again, filled with opaque black.
void SoftwareRenderDevice::Resize(int width, int height) {
    screen_.width = std::max(width, 1);
    screen_.height = std::max(height, 1);
    screen_.pixels.assign(static_cast<size_t>(screen_.width) * static_cast<size_t>(screen_.height),
                          Color32{0, 0, 0, 255});
    current_ = &screen_;
    ResetClip();
}

void SoftwareRenderDevice::ResetClip() {
    clipX0_ = clipY0_ = 0;
    clipX1_ = current_->width;
    clipY1_ = current_->height;
}

// Fills the whole current target whatever the clip, replacing the pixels instead of blending over
// them.
void SoftwareRenderDevice::Clear(Color color) {
    std::fill(current_->pixels.begin(), current_->pixels.end(), Premultiplied(Color32::From(color)));
}

void SoftwareRenderDevice::SetClip(std::optional<Rect> clip) {
    ResetClip();
    if (!clip) return;
    // Fractions are cut off: x = 10.6 with width 5.6 covers columns 10 to 15. The far edges are
    // held at or beyond the near ones, so a rectangle outside the target becomes an empty clip,
    // which DrawGeometry skips. Rows count from the top.
    clipX0_ = std::clamp(static_cast<int>(clip->x), 0, current_->width);
    clipY0_ = std::clamp(static_cast<int>(clip->y), 0, current_->height);
    clipX1_ = std::clamp(static_cast<int>(clip->x + clip->width), clipX0_, current_->width);
    clipY1_ = std::clamp(static_cast<int>(clip->y + clip->height), clipY0_, current_->height);
}

bool SoftwareRenderDevice::SetTarget(RenderTexture* target) {
    if (!target) {
        current_ = &screen_;
        ResetClip();
        return true;
    }
    // A target without area is refused, and the previous target and clip stay in force.
    if (target->width() <= 0 || target->height() <= 0) return false;
    Texture::DeviceCopy& copy = target->deviceCopy;
    // The handle is untyped, so the cast is valid only for a copy this device made; the device
    // check has to come first.
    auto* surface = copy.device == this && copy.handle ? static_cast<Surface*>(copy.handle.get()) : nullptr;
    // A surface of the right size is reused with its contents; otherwise a new, fully transparent
    // one replaces it.
    if (!surface || surface->width != target->width() || surface->height != target->height()) {
        auto fresh = std::make_shared<Surface>();
        fresh->width = target->width();
        fresh->height = target->height();
        fresh->pixels.assign(static_cast<size_t>(fresh->width) * static_cast<size_t>(fresh->height),
                             Color32{});
        surface = fresh.get();
        copy.device = this;
        // The render texture owns the surface and current_ merely points at it, so the render
        // texture must stay alive for as long as it is the target.
        copy.handle = std::move(fresh);
    }
    current_ = surface;
    ResetClip();
    return true;
}

// Reads from the current target, with y counted from the bottom. An area that is empty or reaches
// past an edge returns false and leaves the destination untouched.
bool SoftwareRenderDevice::ReadPixels(int x, int y, int width, int height, Texture& into) {
    const Surface& s = *current_;
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > s.width || y + height > s.height)
        return false;
    if (into.width() != width || into.height() != height) into.Resize(width, height);
    auto& out = into.pixels();
    for (int row = 0; row < height; ++row) {
        // Output row 0 is the bottom row of the area.
        const int sy = s.height - 1 - (y + row);
        const Color32* src = s.pixels.data() + static_cast<std::ptrdiff_t>(sy) * s.width + x;
        Color32* dst = out.data() + static_cast<std::ptrdiff_t>(row) * width;
        // The target holds premultiplied colour, while textures hold straight alpha.
        for (int i = 0; i < width; ++i) dst[i] = Unpremultiplied(src[i]);
    }
    into.Apply();
    return true;
}

const void* SoftwareRenderDevice::Upload(const Texture& texture) {
    Texture::DeviceCopy& copy = texture.deviceCopy;
    auto* up = copy.device == this && copy.handle ? static_cast<Uploaded*>(copy.handle.get()) : nullptr;
    if (!up) {
        auto fresh = std::make_shared<Uploaded>();
        up = fresh.get();
        copy.device = this;
        copy.handle = std::move(fresh);
        copy.version = 0;
    }
    // Pixels are converted again only when the version numbers differ, so repeated draws of an
    // unchanged texture share one copy.
    if (copy.version != texture.version()) {
        up->width = texture.width();
        up->height = texture.height();
        const auto& source = texture.GetPixels32();
        // The transform below writes into existing elements, so the vector needs its full length
        // first.
        up->pixels.resize(source.size());
        std::transform(source.begin(), source.end(), up->pixels.begin(), Premultiplied);
        copy.version = texture.version();
    }
    return up;
}

void SoftwareRenderDevice::DrawGeometry(const Texture* texture, const DeviceVertex* vertices, int vertexCount,
                                        const int* indices, int indexCount) {
    if (clipX1_ <= clipX0_ || clipY1_ <= clipY0_) return;
    // Without a texture the triangles are filled with vertex colour alone.
    const Uploaded* up = texture ? static_cast<const Uploaded*>(Upload(*texture)) : nullptr;
    // Sampling clamps to width - 1 and height - 1 and indexes by them, so an empty picture or a
    // pixel count that does not match must be turned away here.
    if (up && (up->width <= 0 || up->height <= 0 ||
               up->pixels.size() != static_cast<size_t>(up->width) * static_cast<size_t>(up->height)))
        return;
    const bool point = texture && texture->filterMode == FilterMode::Point;
    // Leftover indices that do not make a full triangle are ignored: 8 indices draw two triangles.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A bad index drops just its own triangle.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        FillTriangle(up, point, vertices[a], vertices[b], vertices[c]);
    }
}

void SoftwareRenderDevice::FillTriangle(const void* texture, bool point, const DeviceVertex& v0,
                                        const DeviceVertex& v1in, const DeviceVertex& v2in) {
    const Uploaded* tex = static_cast<const Uploaded*>(texture);
    // Twice the signed area. Triangles close to zero area are dropped, because the attribute
    // planes below divide by it.
    float area = (v1in.x - v0.x) * (v2in.y - v0.y) - (v1in.y - v0.y) * (v2in.x - v0.x);
    if (std::fabs(area) < 1e-8f) return;
    const bool flip = area < 0;
    // Swapping two vertices gives both windings the same orientation, so the inside is positive
    // for each edge function and neither side is culled.
    const DeviceVertex& v1 = flip ? v2in : v1in;
    const DeviceVertex& v2 = flip ? v1in : v2in;
    area = std::fabs(area);

    const float minY = std::min({v0.y, v1.y, v2.y}), maxY = std::max({v0.y, v1.y, v2.y});
    const int y0 = std::max(clipY0_, static_cast<int>(std::floor(minY))),
              y1 = std::min(clipY1_ - 1, static_cast<int>(std::ceil(maxY)));
    if (y0 > y1) return;

    // Edge functions e(p) = a * px + b * py + c, positive inside; edge i is opposite vertex i. A pixel
    // exactly on an edge belongs to one of the two triangles sharing it, so quads blend once.
    struct Edge {
        float a, b, c;
        bool owns;
    };
    auto edge = [](const DeviceVertex& p, const DeviceVertex& q) {
        const float dx = q.x - p.x, dy = q.y - p.y;
        // Two triangles sharing an edge walk it in opposite directions, so dx and dy change sign
        // and exactly one of them owns it. With rows counted downwards, a triangle owns its right
        // and bottom edges.
        return Edge{-dy, dx, dy * p.x - dx * p.y, dy > 0 || (dy == 0 && dx < 0)};
    };
    const Edge edges[3] = {edge(v1, v2), edge(v2, v0), edge(v0, v1)};
    // At any point the three edge functions add up to the area, so multiplying by its inverse
    // turns them into vertex weights: 1 at the vertex itself and 0 along the opposite edge.
    const float inv = 1.0f / area;
    // Attributes are linear in screen space: value = dx * x + dy * y + base (barycentric blend).
    struct Plane {
        float dx, dy, base;
    };
    auto plane = [&](float a0, float a1, float a2) {
        const Edge& e0 = edges[0];
        const Edge& e1 = edges[1];
        const Edge& e2 = edges[2];
        return Plane{(e0.a * a0 + e1.a * a1 + e2.a * a2) * inv, (e0.b * a0 + e1.b * a1 + e2.b * a2) * inv,
                     (e0.c * a0 + e1.c * a1 + e2.c * a2) * inv};
    };
    const Plane pu = plane(v0.u, v1.u, v2.u), pv = plane(v0.v, v1.v, v2.v);
    const bool flat = v0.color == v1.color && v1.color == v2.color;
    Plane pc[4] = {};
    if (!flat) {
        pc[0] = plane(v0.color.r, v1.color.r, v2.color.r);
        pc[1] = plane(v0.color.g, v1.color.g, v2.color.g);
        pc[2] = plane(v0.color.b, v1.color.b, v2.color.b);
        pc[3] = plane(v0.color.a, v1.color.a, v2.color.a);
    }
    // Textured pixels need the straight colour for Modulate, while untextured ones blend the
    // premultiplied one directly.
    const Color32 flatStraight = v0.color;
    const Color32 flatColor = Premultiplied(v0.color);
    Surface& s = *current_;

    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The row's span: each edge bounds x from one side.
        float lo = static_cast<float>(clipX0_), hi = static_cast<float>(clipX1_ - 1);
        bool empty = false;
        for (const Edge& e : edges) {
            const float rowC = e.b * py + e.c;  // e(x) = a * (x + 0.5) + rowC
            // A horizontal edge does not bound x; it accepts or rejects the row as a whole.
            if (e.a == 0.0f) {
                if (rowC < 0 || (rowC == 0 && !e.owns)) empty = true;
                continue;
            }
            // The half pixel turns an edge position into a pixel index. A left edge at x = 10.5
            // gives cross = 10, exactly on the centre of pixel 10; left edges do not own such
            // pixels, so this span starts at 11, while a neighbour whose right edge lies there
            // ends at 10.
            const float cross = -rowC / e.a - 0.5f;  // where e(x) = 0
            if (e.a > 0) {
                float first = std::ceil(cross);
                if (first == cross && !e.owns) first += 1.0f;
                lo = std::max(lo, first);
            } else {
                float last = std::floor(cross);
                if (last == cross && !e.owns) last -= 1.0f;
                hi = std::min(hi, last);
            }
        }
        // The span began as the clip's columns and was only narrowed, so the loops below need no
        // bounds test.
        if (empty || lo > hi) continue;
        const int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
        Color32* row = s.pixels.data() + static_cast<std::ptrdiff_t>(y) * s.width;
        // Attributes are evaluated at the first pixel actually drawn, so clipping the left side
        // does not shift the picture.
        const float px0 = static_cast<float>(xs) + 0.5f;
        if (!tex && flat) {
            for (int x = xs; x <= xe; ++x) Blend(row[x], flatColor);
            continue;
        }
        const float u = pu.dx * px0 + pu.dy * py + pu.base, v = pv.dx * px0 + pv.dy * py + pv.base;
        int32_t fu = 0, fv = 0, dfu = 0, dfv = 0;
        if (tex) {
            const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
            // At 3.5 texels point sampling rounds down to texel 3, while bilinear sampling moves
            // to 3.0 and reads texel 3 with no share of its neighbour.
            const float shift = point ? 0.0f : 0.5f;
            fu = Fixed(u * w - shift);
            fv = Fixed(v * h - shift);
            dfu = Fixed(pu.dx * w);
            dfv = Fixed(pv.dx * h);
        }
        float cr = 0, cg = 0, cb = 0, ca = 0;
        if (!flat) {
            cr = pc[0].dx * px0 + pc[0].dy * py + pc[0].base;
            cg = pc[1].dx * px0 + pc[1].dy * py + pc[1].base;
            cb = pc[2].dx * px0 + pc[2].dy * py + pc[2].base;
            ca = pc[3].dx * px0 + pc[3].dy * py + pc[3].base;
        }
        if (tex && flat) {
            // The common case (a picture in one colour) gets its own tight loops.
            const bool white = flatStraight == Color32{255, 255, 255, 255};
            if (point && white)
                TextureSpan(row, xs, xe, fu, fv, dfu, dfv,
                            [&](int32_t a, int32_t b) { return SamplePoint(*tex, a, b); });
            else if (white)
                TextureSpan(row, xs, xe, fu, fv, dfu, dfv,
                            [&](int32_t a, int32_t b) { return SampleBilinear(*tex, a, b); });
            else if (point)
                TextureSpan(row, xs, xe, fu, fv, dfu, dfv, [&](int32_t a, int32_t b) {
                    return Modulate(SamplePoint(*tex, a, b), flatStraight);
                });
            else
                TextureSpan(row, xs, xe, fu, fv, dfu, dfv, [&](int32_t a, int32_t b) {
                    return Modulate(SampleBilinear(*tex, a, b), flatStraight);
                });
            continue;
        }
        // Only triangles whose corners differ in colour get this far; their colour is interpolated
        // straight and applied per pixel.
        for (int x = xs; x <= xe; ++x, fu += dfu, fv += dfv) {
            Color32 c = flatStraight;
            if (!flat) {
                auto q = [](float f) {
                    // Rounding in the planes and the repeated steps can carry a value slightly
                    // outside 0 to 255, which would wrap in a byte.
                    return static_cast<uint8_t>(std::clamp(static_cast<int>(f + 0.5f), 0, 255));
                };
                c = {q(cr), q(cg), q(cb), q(ca)};
                cr += pc[0].dx, cg += pc[1].dx, cb += pc[2].dx, ca += pc[3].dx;
            }
            if (tex)
                Blend(row[x], Modulate(point ? SamplePoint(*tex, fu, fv) : SampleBilinear(*tex, fu, fv), c));
            else
                Blend(row[x], Premultiplied(c));
        }
    }
}

}  // namespace engine
