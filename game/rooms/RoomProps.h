#pragma once
// Pieces the care rooms' builders share: a picture in the world, a prop that a finger can hold (picture,
// touch box and own sound), a round button on the room's canvas, and small particle effects.

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"

namespace game::props {

// Furniture and props sit above the backdrop and below the pets (the pets draw from 100).
constexpr int PROP_ORDER = 20;
constexpr int HELD_PROP_ORDER = 400;  // held props show over the pet
constexpr engine::Vector2 ROOM_BUTTON{170, 170};

engine::SpriteRenderer& Picture(engine::Scene& scene, std::string name, const std::string& sprite,
                                engine::Vector3 position, int order = PROP_ORDER,
                                engine::Transform* parent = nullptr, float scale = 1.0f);
// A picture with a box collider around it (depth 1) for the touch ray, and an audio source playing the
// clip (none for an empty path).
engine::GameObject& HeldProp(engine::Scene& scene, std::string name, const std::string& sprite,
                             engine::Vector3 position, const std::string& clip, bool loopSound);
engine::Button& RoundButton(engine::GameObject& canvas, std::string name, const std::string& sprite,
                            engine::ui::Anchors anchors, engine::Vector2 position,
                            std::function<void()> onClick);
// Sprite particles that do not play until asked.
engine::ParticleSystem& Particles(engine::GameObject& object, const std::string& sprite, int order);

}  // namespace game::props
