#pragma once
// The settings of a particle system, grouped as the effect designer thinks of them.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// A value drawn between two bounds (both included) for each new particle.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    constexpr MinMax() = default;
    constexpr MinMax(float value) : min(value), max(value) {}  // NOLINT: a constant reads like a number
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Draw(Random& random) const { return min == max ? min : random.Range(min, max); }
};

// A colour drawn between two colours for each new particle.
struct ColorRange {
    Color min = Color::White();
    Color max = Color::White();
    constexpr ColorRange() = default;
    constexpr ColorRange(Color c) : min(c), max(c) {}  // NOLINT: a single colour
    constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
    Color Draw(Random& random) const { return min == max ? min : Color::Lerp(min, max, random.Value()); }
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of the system's duration
    int count = 10;
};

enum class ParticleShapeType {
    Cone,    // from a line across the local up axis, spreading up to `angle` each side of it
    Circle,  // from inside a circle, outwards
    Box,     // from inside a box, along the local up axis
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25.0f;    // cone: degrees each side of the up axis
    float radius = 1.0f;    // cone: half the width of the base line; circle: radius
    float arc = 360.0f;     // circle: degrees of the circle used, counter-clockwise from the right
    Vector2 boxSize{1, 1};  // box
    float rotation = 0.0f;  // degrees the whole shape is turned about the system's z axis
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
};

// Multipliers over a particle's life, from its birth (start) to its death (end).
struct ColorOverLifetime {
    bool enabled = false;
    Color start = Color::White();
    Color end = Color::White().WithAlpha(0.0f);  // fades out by default
};

struct SizeOverLifetime {
    bool enabled = false;
    float start = 1.0f;
    float end = 0.0f;
};

enum class SimulationSpace {
    Local,  // particles move with the system's object
    World,  // particles stay where they were emitted
};

enum class ParticleLook { Sprite, Circle, Square };

}  // namespace engine
