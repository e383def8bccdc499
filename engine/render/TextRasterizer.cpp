/*
 * Holds the shared font engine in a function-local static created on first use; installing another
 * replaces it, and pointers fetched earlier do not keep the old one alive.
 */
#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {
std::shared_ptr<TextRasterizer>& Installed() {
    static std::shared_ptr<TextRasterizer> rasterizer;  // the engine's one font-engine slot
    return rasterizer;
}
}  // namespace

void SetTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer) {
    Installed() = std::move(rasterizer);
}
TextRasterizer* GetTextRasterizer() {
    return Installed().get();
}

}  // namespace engine
