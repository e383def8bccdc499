/*
 * Assembles the small building blocks of the care rooms from engine components. The held prop is
 * built on top of the plain picture, while the button and the particles are thin wrappers that fix
 * the shared size and settings. The scene or the given object holds what is created, and callers
 * get a reference for further changes.
 */
#include "game/rooms/RoomProps.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"

namespace game::props {

engine::SpriteRenderer& Picture(engine::Scene& scene, std::string name, const std::string& sprite,
                                engine::Vector3 position, int order, engine::Transform* parent, float scale) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    // Position and scale are local: with a parent they count from it, without one from the scene.
    // The scale applies to width and height only, and depth stays 1.
    object.transform().localPosition = position;
    object.transform().localScale = {scale, scale, 1};
    auto& renderer =
        object.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

engine::GameObject& HeldProp(engine::Scene& scene, std::string name, const std::string& sprite,
                             engine::Vector3 position, const std::string& clip, bool loopSound) {
    engine::SpriteRenderer& picture = Picture(scene, std::move(name), sprite, position, HELD_PROP_ORDER);
    engine::GameObject& object = picture.gameObject();
    auto& box = object.AddComponent<engine::BoxCollider>();
    // The touch box takes the picture's own size, which fits because held props are made at scale
    // 1. Without a sprite the collider keeps its default size.
    if (picture.sprite) {
        const engine::Vector2 size = picture.sprite->size();
        box.size = {size.x, size.y, 1.0f};
    }
    auto& source = object.AddComponent<engine::AudioSource>();
    // The sound waits for whoever handles the prop; an empty clip path leaves the source in place
    // but without a clip.
    source.playOnAwake = false;
    source.loop = loopSound;
    if (!clip.empty()) source.clip = engine::AssetRegistry::Get().GetAudioClip(clip);
    return object;
}

engine::Button& RoundButton(engine::GameObject& canvas, std::string name, const std::string& sprite,
                            engine::ui::Anchors anchors, engine::Vector2 position,
                            std::function<void()> onClick) {
    return engine::ui::CreateButton(canvas, std::move(name), engine::AssetRegistry::Get().GetSprite(sprite),
                                    anchors, ROOM_BUTTON, position, std::move(onClick));
}

engine::ParticleSystem& Particles(engine::GameObject& object, const std::string& sprite, int order) {
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.look = engine::ParticleLook::Sprite;
    particles.sprite = engine::AssetRegistry::Get().GetSprite(sprite);
    particles.sortingOrder = order;
    // In world space, particles already in the air stay where they were emitted when the object
    // moves on, so a moving prop leaves a trail.
    particles.simulationSpace = engine::SimulationSpace::World;
    return particles;
}

}  // namespace game::props
