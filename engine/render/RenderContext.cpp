/*
 * Turns sprites, shapes and raw triangles into batches of device-space triangles for the render
 * device. Each draw call works out corner positions and texture coordinates, then ends in Push,
 * which applies the current view and appends to the batch. The batch goes out through Flush when
 * the texture or clip changes, or when the caller asks, so whoever ends a pass or switches the
 * target has to flush first. Circles and rounded rectangles share a few white disc textures, made
 * on first use.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float DISC_RADII[3] = {16.0f, 64.0f, 256.0f};

// A white disc with a one-pixel soft edge; one pixel of transparent margin keeps bilinear edges clean.
TexturePtr MakeDisc(float radius) {
    // For radius 16 the texture is 34 pixels wide with its centre at 17. The outermost pixel
    // centres lie at least 16.5 away, so their coverage comes out as 0 and the margin stays
    // transparent.
    const int size = static_cast<int>(radius) * 2 + 2;
    auto disc = Texture::Create(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
            const float coverage = math::Clamp01(radius - std::sqrt(dx * dx + dy * dy) + 0.5f);
            // The colour stays white even where alpha is 0, so filtering across the rim changes
            // only the opacity and the vertex colour tints it evenly.
            disc->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(coverage * 255.0f + 0.5f)});
        }
    disc->name = "disc";
    return disc;
}

Color32 ToDevice(Color c) {
    return Color32::From(c);
}
}  // namespace

RenderContext::RenderContext(RenderDevice& device) : device_(device) {
    // Starting capacity, not a limit: 4096 vertices hold 1024 quads, which need 6144 indices.
    // Larger batches simply grow the vectors.
    batchVertices_.reserve(4096);
    batchIndices_.reserve(8192);
}

int RenderContext::deviceWidth() const {
    return device_.width();
}
int RenderContext::deviceHeight() const {
    return device_.height();
}

void RenderContext::SetView(const Affine2D& view) {
    view_ = view;
    // A view that flips y has a negative determinant, hence the absolute value: a scale of 50 with
    // y flipped gives -2500, and the root of 2500 is 50.
    pixelsPerUnit_ = std::sqrt(std::fabs(view.Determinant()));
}

// The common end of all drawing. Positions are transformed here, not in Flush, so a later SetView
// leaves geometry already in the batch where it was. Only the raw texture pointer is kept, so the
// texture must live until the batch is flushed.
void RenderContext::Push(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    // Indices arrive relative to this call and are shifted by the vertices already batched: a
    // second quad starts at base 4, so 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(batchVertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        const Vector2 p = view_.Apply(v.position);
        batchVertices_.push_back({p.x, p.y, ToDevice(v.color), v.uv.x, v.uv.y});
    }
    for (int i = 0; i < indexCount; ++i) {
        const int index = indices[i];
        if (index < 0 || index >= vertexCount) continue;  // a bad index must not read past the batch
        batchIndices_.push_back(base + index);
    }
}

void RenderContext::PushQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                             Color color) {
    const Vertex v[4] = {{corners[0], color, uvs[0]},
                         {corners[1], color, uvs[1]},
                         {corners[2], color, uvs[2]},
                         {corners[3], color, uvs[3]}};
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must be given
    // in order around the quad.
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    Push(texture, v, 4, QUAD, 6);
}

// Does not count a draw call when no indices are waiting. Clearing keeps the vectors' capacity,
// and batchTexture_ stays set, so the next draw with that texture starts a new batch without
// another flush.
void RenderContext::Flush() {
    if (!batchIndices_.empty()) {
        device_.DrawGeometry(batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                             batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++drawCalls_;
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

void RenderContext::DrawTexture(const Texture* texture, Rect uv, Rect localRect, const Affine2D& transform,
                                Color color) {
    // Leaving before Push also means an invisible quad cannot break the current batch by changing
    // its texture.
    if (color.a <= 0.0f) return;
    const float x0 = localRect.x, y0 = localRect.y, x1 = x0 + localRect.width, y1 = y0 + localRect.height;
    const Vector2 corners[4] = {transform.Apply({x0, y0}), transform.Apply({x1, y0}),
                                transform.Apply({x1, y1}), transform.Apply({x0, y1})};
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    PushQuad(texture, corners, uvs, color);
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2D& transform, Color color, bool flipX,
                               bool flipY) {
    const Vector2 size = sprite.size();
    // The pivot is a fraction of the size: pivot (0.5, 0.5) with size 2 by 1 gives a rectangle
    // from (-1, -0.5) to (1, 0.5), which puts the pivot at the local origin.
    const Rect local{-sprite.pivot().x * size.x, -sprite.pivot().y * size.y, size.x, size.y};
    Rect uv = sprite.uvRect();
    // Flipping reverses the uv range and leaves the local rectangle alone, so the sprite mirrors
    // in place even with an off-centre pivot. For example x 0.25 with width 0.5 becomes x 0.75
    // with width -0.5.
    if (flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    DrawTexture(sprite.texture().get(), uv, local, transform, color);
}

void RenderContext::DrawSprite(const Sprite& sprite, Vector2 position, float rotationDegrees, Vector2 scale,
                               Color color, bool flipX, bool flipY) {
    DrawSprite(sprite, Affine2D::TRS(position, rotationDegrees, scale), color, flipX, flipY);
}

// Cuts the uv range at whole numbers and draws one quad per cell, because a region inside a larger
// texture cannot be repeated by texture wrapping. With uv.x 0.5, width 2 and a local width of 100,
// the columns cover 0.5 to 1, 1 to 2 and 2 to 2.5, and are 25, 50 and 25 wide.
void RenderContext::DrawTextureRepeated(const Texture& texture, Rect uv, Rect localRect,
                                        const Affine2D& transform, Color color, Rect region) {
    if (color.a <= 0.0f || uv.width == 0.0f || uv.height == 0.0f) return;
    // Mirrored ranges are drawn as ascending ranges onto mirrored local edges.
    if (uv.width < 0) {
        uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
        localRect = {localRect.x + localRect.width, localRect.y, -localRect.width, localRect.height};
    }
    if (uv.height < 0) {
        uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
        localRect = {localRect.x, localRect.y + localRect.height, localRect.width, -localRect.height};
    }
    constexpr int MAX_CELLS = 4096;  // a runaway tiling must not stall the frame
    const float uEnd = uv.x + uv.width, vEnd = uv.y + uv.height;
    const float cellsU = std::ceil(uEnd) - std::floor(uv.x), cellsV = std::ceil(vEnd) - std::floor(uv.y);
    // Above the limit nothing is drawn at all, not a part of the tiling; 64 by 64 cells still
    // pass.
    if (cellsU * cellsV > MAX_CELLS) return;
    for (float cv = std::floor(uv.y); cv < vEnd; cv += 1.0f) {
        const float va = std::max(uv.y, cv), vb = std::min(vEnd, cv + 1.0f);
        if (vb <= va) continue;
        for (float cu = std::floor(uv.x); cu < uEnd; cu += 1.0f) {
            const float ua = std::max(uv.x, cu), ub = std::min(uEnd, cu + 1.0f);
            if (ub <= ua) continue;
            const Rect part{localRect.x + (ua - uv.x) / uv.width * localRect.width,
                            localRect.y + (va - uv.y) / uv.height * localRect.height,
                            (ub - ua) / uv.width * localRect.width, (vb - va) / uv.height * localRect.height};
            // Subtracting the cell number leaves a fraction from 0 to 1 within one repeat, which
            // is then scaled into the region.
            const Rect partUv{region.x + (ua - cu) * region.width, region.y + (va - cv) * region.height,
                              (ub - ua) * region.width, (vb - va) * region.height};
            DrawTexture(&texture, partUv, part, transform, color);
        }
    }
}

void RenderContext::DrawRect(Rect rect, Color color, const Affine2D& transform) {
    DrawTexture(nullptr, {0, 0, 1, 1}, rect, transform, color);
}

const Texture& RenderContext::DiscFor(float radiusPixels) {
    // Picks the smallest disc that is large enough, so it is shrunk rather than enlarged: 40
    // pixels takes the 64 disc. Beyond 256 the largest one is stretched. Discs are kept for the
    // context's lifetime, so the reference stays valid while batched.
    size_t pick = 2;
    for (size_t i = 0; i < 3; ++i)
        if (DISC_RADII[i] >= radiusPixels) {
            pick = i;
            break;
        }
    if (!discs_[pick]) discs_[pick] = MakeDisc(DISC_RADII[pick]);
    return *discs_[pick];
}

void RenderContext::DrawCircle(Vector2 center, float radius, Color color, const Affine2D& transform) {
    if (radius <= 0.0f) return;
    const float scale = std::sqrt(std::fabs(transform.Determinant())) * pixelsPerUnit_;
    const Texture& disc = DiscFor(radius * scale);
    // The disc texture has a pixel of margin: stretch the quad so the disc itself spans the radius.
    const float texRadius = (static_cast<float>(disc.width()) - 2.0f) * 0.5f;
    // For the 64 disc the texture is 130 pixels wide, so the quad's half size is the radius times
    // 65/64 and the extra part holds the margin.
    const float r = radius * (texRadius + 1.0f) / texRadius;
    DrawTexture(&disc, {0, 0, 1, 1}, {center.x - r, center.y - r, 2 * r, 2 * r}, transform, color);
}

void RenderContext::DrawRoundedRect(Rect rect, float radius, Color color, const Affine2D& transform) {
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Limits the radius to half the shorter side so opposite corners cannot overlap: 30 on a 100
    // by 40 rectangle becomes 20.
    radius = std::min({radius, rect.width * 0.5f, rect.height * 0.5f});
    if (radius <= 0.0f) {
        DrawRect(rect, color, transform);
        return;
    }
    const float scale = std::sqrt(std::fabs(transform.Determinant())) * pixelsPerUnit_;
    const Texture& disc = DiscFor(radius * scale);
    const float texRadius = (static_cast<float>(disc.width()) - 2.0f) * 0.5f;
    const float pad = radius / texRadius;  // the margin in local units
    // Columns and rows of a 9-slice: outer edge (with margin), inner edge, and the uv at each.
    const float xs[4] = {rect.x - pad, rect.x + radius, rect.x + rect.width - radius,
                         rect.x + rect.width + pad};
    const float ys[4] = {rect.y - pad, rect.y + radius, rect.y + rect.height - radius,
                         rect.y + rect.height + pad};
    // Both inner edges sample the disc's centre, so the middle row and column stretch its opaque
    // middle while each corner shows a quarter of the disc. The same values serve for v.
    const float us[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) v[j * 4 + i] = {transform.Apply({xs[i], ys[j]}), color, {us[i], us[j]}};
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Cell corners in the 4 by 4 vertex grid, where one row up adds 4. The last cell has a
            // = 10, b = 11, c = 15 and d = 14; nine cells of six indices fill the 54.
            const int a = j * 4 + i, b = a + 1, c = a + 5, d = a + 4;
            idx[n++] = a, idx[n++] = b, idx[n++] = c, idx[n++] = a, idx[n++] = c, idx[n++] = d;
        }
    Push(&disc, v, 16, idx, 54);
}

void RenderContext::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
    Push(texture, vertices, vertexCount, indices, indexCount);
}

void RenderContext::PushClipRect(Rect rect) {
    const Rect b = view_.Bounds(rect);
    // Both edges are rounded and the size is their difference, so rectangles sharing an edge meet
    // without a gap. Edges at 10.4 and 15.6 become 10 and 16, a width of 6.
    DeviceRect r{static_cast<int>(std::floor(b.x + 0.5f)), static_cast<int>(std::floor(b.y + 0.5f)), 0, 0};
    r.w = static_cast<int>(std::floor(b.x + b.width + 0.5f)) - r.x;
    r.h = static_cast<int>(std::floor(b.y + b.height + 0.5f)) - r.y;
    if (!clips_.empty()) {
        const DeviceRect& o = clips_.back();
        const int nx0 = std::max(r.x, o.x), ny0 = std::max(r.y, o.y);
        const int nx1 = std::min(r.x + r.w, o.x + o.w), ny1 = std::min(r.y + r.h, o.y + o.h);
        // Rectangles that don't overlap give a zero size, which stays on the stack as an empty
        // clip.
        r = {nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0)};
    }
    // Geometry already batched belongs to the previous clip and has to reach the device before the
    // clip changes; PopClipRect flushes for the same reason.
    Flush();
    clips_.push_back({r.x, r.y, std::max(0, r.w), std::max(0, r.h)});
    ApplyClip();
}

void RenderContext::PopClipRect() {
    if (clips_.empty()) return;
    Flush();
    clips_.pop_back();
    ApplyClip();
}

// Sends the top of the stack, which already includes its outer clips, or removes clipping when the
// stack is empty.
void RenderContext::ApplyClip() {
    if (clips_.empty()) {
        device_.SetClip(std::nullopt);
        return;
    }
    const DeviceRect& r = clips_.back();
    device_.SetClip(Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                         static_cast<float>(r.h)});
}

}  // namespace engine
