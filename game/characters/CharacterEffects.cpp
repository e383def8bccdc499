#include "game/characters/CharacterEffects.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetRegistry.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/characters/Fart.h"
#include "game/characters/StarHalo.h"

namespace game {

namespace {
constexpr float HEAD_STARS_SECONDS = 2.5f;
constexpr int HEAD_STARS_ORDER = 96;  // over the head, like everything at HeadTop
constexpr int FART_CLOUD_ORDER = 92;  // in front of the pet, under what sits at HeadTop
}  // namespace

// The emitter leaves the stars behind as it goes round, so they trail round the head and fade.
engine::GameObject& AddHeadStars(engine::GameObject& headTop, float scale) {
    engine::GameObject& object = headTop.scene().CreateObject("headStars", &headTop.transform());
    auto& halo = object.AddComponent<StarHalo>();
    halo.radius = halo.radius * scale;
    auto& stars = object.AddComponent<engine::ParticleSystem>();
    stars.playOnAwake = false;
    stars.looping = false;
    stars.duration = HEAD_STARS_SECONDS;
    stars.simulationSpace = engine::SimulationSpace::World;
    stars.startLifetime = {1.0f, 1.2f};
    stars.startSpeed = 0.0f;
    stars.startSize = {0.65f * scale, 0.85f * scale};
    stars.angularVelocity = {-120.0f, 120.0f};
    stars.emission.rateOverTime = 14.0f;
    stars.shape.type = engine::ParticleShapeType::Circle;
    stars.shape.radius = 0.05f;
    stars.sizeOverLifetime = {true, 1.0f, 0.4f};
    stars.colorOverLifetime = {true, engine::Color::White(), engine::Color::White().WithAlpha(0.0f)};
    stars.look = engine::ParticleLook::Sprite;
    stars.sprite = engine::AssetRegistry::Get().GetSprite("effects/head_star");
    stars.sortingOrder = CHARACTER_SORTING_ORDER + HEAD_STARS_ORDER;
    return object;
}

engine::Prefab FartCloudPrefab(float scale) {
    return [scale](engine::GameObject& root) {
        auto& puffs = root.AddComponent<engine::ParticleSystem>();
        puffs.looping = false;
        puffs.duration = 1.0f;
        puffs.startLifetime = {3.0f, 3.6f};
        puffs.startSpeed = {0.5f * scale, 1.0f * scale};
        // Big enough to read as a cloud across the pet's legs, not as a little dust.
        puffs.startSize = {2.6f * scale, 3.4f * scale};
        puffs.startRotation = {-20.0f, 20.0f};
        puffs.angularVelocity = {-15.0f, 15.0f};
        // The picture's own green and outline, untinted and opaque at first.
        puffs.startColor = engine::Color::White();
        puffs.gravityModifier = -0.01f;  // warm air rises, slowly
        // Puffed out with the hop of the clip (about 0.4 s in), in three little bursts.
        puffs.emission.rateOverTime = 0.0f;
        puffs.emission.bursts = {{0.35f, 3}, {0.5f, 3}, {0.7f, 2}};
        // Out of the bottom all round: the puffs billow into one big cloud over the pet's legs.
        puffs.shape.type = engine::ParticleShapeType::Circle;
        puffs.shape.radius = 0.6f * scale;
        puffs.sizeOverLifetime = {true, 0.9f, 1.7f};
        puffs.colorOverLifetime = {true, engine::Color::White(), engine::Color::White().WithAlpha(0.0f)};
        puffs.look = engine::ParticleLook::Sprite;
        puffs.sprite = engine::AssetRegistry::Get().GetSprite("effects/fart_cloud");
        puffs.sortingOrder = CHARACTER_SORTING_ORDER + FART_CLOUD_ORDER;
        root.AddComponent<Fart>();
    };
}

engine::ParticleSystem& AddSleepSymbols(engine::GameObject& object) {
    auto& zs = object.AddComponent<engine::ParticleSystem>();
    zs.look = engine::ParticleLook::Sprite;
    zs.sprite = engine::AssetRegistry::Get().GetSprite("effects/z");
    zs.emission.rateOverTime = 0.8f;
    zs.startLifetime = {2.4f, 2.8f};
    zs.startSpeed = {0.6f, 0.9f};
    zs.startSize = {0.5f, 0.8f};
    zs.startRotation = {-15.0f, 15.0f};
    zs.shape.angle = 18.0f;
    zs.shape.radius = 0.2f;
    zs.colorOverLifetime.enabled = true;
    zs.sizeOverLifetime = {true, 0.6f, 1.3f};
    return zs;
}

}  // namespace game
