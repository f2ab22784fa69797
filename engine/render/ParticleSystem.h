#pragma once
// A simple emitter of sprite particles: emits at a rate and in bursts from a point, circle or
// cone, moves them at a start speed under gravity, and fades or resizes them over their life.
// Playing starts on wake unless turned off; Stop ends emission and (optionally) clears.
// Particles live in the object's space (so scaling or mirroring it moves them) unless the
// simulation space is World.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ParticleColorMode { Color, RandomBetweenTwoColors };

struct ParticleColor {
    ParticleColorMode mode = ParticleColorMode::Color;
    Color colorMin = Color::white();  // the colour in Color mode
    Color colorMax = Color::white();
    ParticleColor() = default;
    ParticleColor(Color c) : colorMin(c), colorMax(c) {}  // NOLINT: a plain colour reads naturally
    ParticleColor(Color a, Color b) : mode(ParticleColorMode::RandomBetweenTwoColors), colorMin(a), colorMax(b) {}
    Color color() const { return colorMin; }
    void Reflect(Reflector& r);
};

struct ParticleRange {
    float min = 1.f, max = 1.f;  // a random value between, per particle
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}  // NOLINT
    ParticleRange(float a, float b) : min(a), max(b) {}
    float Pick() const;
    void Reflect(Reflector& r);
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Point, Circle, Cone };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;
    int count = 10;
    void Reflect(Reflector& r);
};

class ParticleSystem final : public Renderer {
    ENGINE_COMPONENT(ParticleSystem)

    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        bool playOnAwake = true;
        ParticleRange startLifetime{5.f};
        ParticleRange startSpeed{5.f};
        ParticleRange startSize{1.f};
        ParticleRange startRotation{0.f};  // degrees
        ParticleColor startColor;
        float gravityModifier = 0.f;
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        bool useUnscaledTime = false;
        void Reflect(Reflector& r);
    } main;
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        std::vector<ParticleBurst> bursts;
        void Reflect(Reflector& r);
    } emission;
    struct ShapeModule {
        bool enabled = true;
        ParticleShape shapeType = ParticleShape::Cone;
        float radius = 1.f;
        float angle = 25.f;  // cone half-angle in degrees, around +y
        void Reflect(Reflector& r);
    } shape;
    struct OverLifetime {
        bool enabled = false;
        Color colorEnd = Color::white();   // colour multiplier reached at the end of life
        float sizeEnd = 1.f;               // size multiplier reached at the end of life
        void Reflect(Reflector& r);
    } overLifetime;
    std::shared_ptr<Sprite> sprite;  // none: plain squares

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    void Simulate(float seconds);  // advances at once, as if that much time passed

    bool isPlaying() const { return playing && !paused; }
    bool isPaused() const { return paused; }
    bool isStopped() const { return !playing && particles.empty(); }
    bool isEmitting() const { return playing && !paused && emitting; }
    int particleCount() const { return static_cast<int>(particles.size()); }
    float time() const { return elapsed; }

    struct Particle {
        Vector3 position, velocity;
        Color color;
        float size = 1, rotation = 0, lifetime = 1, age = 0;
    };
    const std::vector<Particle>& liveParticles() const { return particles; }

    void Awake() override;
    void Update() override;
    Bounds bounds() const override;
    void Draw(RenderContext& context) override;
    void Reflect(Reflector& r) override;

private:
    void Step(float dt);
    void Spawn();
    template <class F>
    void ForTree(bool withChildren, F&& f);
    std::vector<Particle> particles;
    bool playing = false, paused = false, emitting = false;
    float elapsed = 0.f, emitDebt = 0.f;
    size_t nextBurst = 0;
};

}  // namespace engine
