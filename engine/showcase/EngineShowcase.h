#pragma once
// A scene that shows what the engine draws (sprites, a rotating sprite, scrolling tiles, text, gauges, a
// scroll strip and particles), for checking the look by eye: lumi --scene EngineShowcase --screenshot out.png

namespace engine {

class SceneManager;
class Scene;

inline constexpr const char* ENGINE_SHOWCASE_SCENE = "EngineShowcase";

void RegisterEngineShowcase(SceneManager& scenes);
void BuildEngineShowcase(Scene& scene);

}  // namespace engine
