#pragma once
// PNG (and other picture formats) through SDL2_image, for Texture loading and saving.

namespace engine {

// Installs the SDL2_image decoder and PNG encoder as the engine's image codec.
void InstallSdlImageCodec();

}  // namespace engine
