#pragma once
// Named sorting layers: renderers draw by layer value first, then by their order within the layer.

#include <string>
#include <string_view>

namespace engine {

class SortingLayers {
  public:
    // Built-in names: "Background" (-100), "Default" (0), "Foreground" (100), "Effects" (200).
    // Unknown names read as 0 after a one-time log line.
    static int ValueOf(std::string_view name);
    // Adds or moves a named layer (the game defines its own at start-up).
    static void Define(std::string name, int value);
};

}  // namespace engine
