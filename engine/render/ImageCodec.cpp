#include "engine/render/ImageCodec.h"

namespace engine {
namespace {
ImageCodec& Installed() {
    static ImageCodec codec;  // the engine's one codec slot, filled by the platform
    return codec;
}
}  // namespace

void SetImageCodec(ImageCodec codec) {
    Installed() = std::move(codec);
}
const ImageCodec& GetImageCodec() {
    return Installed();
}

}  // namespace engine
