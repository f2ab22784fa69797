/*
 * Simulates and draws sprite particles. Update and Simulate both advance through Step, which ages
 * and moves the live particles, removes the dead and then emits new ones through Emit and Spawn.
 * Three flags steer this: emitting allows new particles, playing lasts until the final one has
 * died, and paused makes Update skip the step. Particles are kept in the chosen simulation space,
 * so Spawn, bounds and Draw each convert where that differs from the space they need.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/RenderContext.h"

namespace engine {

// Equal ends return without drawing a random number, so a fixed value does not shift the random
// sequence. Ends given in reverse order are accepted.
float ParticleRange::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

void ParticleRange::Reflect(Reflector& r) {
    r.Field("min", min);
    r.Field("max", max);
}

void ParticleColor::Reflect(Reflector& r) {
    r.Field("mode", mode);
    r.Field("colorMin", colorMin);
    r.Field("colorMax", colorMax);
}

void ParticleBurst::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("count", count);
}

void ParticleSystem::MainModule::Reflect(Reflector& r) {
    r.Field("duration", duration);
    r.Field("loop", loop);
    r.Field("playOnAwake", playOnAwake);
    r.Field("startLifetime", startLifetime);
    r.Field("startSpeed", startSpeed);
    r.Field("startSize", startSize);
    r.Field("startRotation", startRotation);
    r.Field("startColor", startColor);
    r.Field("gravityModifier", gravityModifier);
    r.Field("maxParticles", maxParticles);
    r.Field("simulationSpace", simulationSpace);
    r.Field("useUnscaledTime", useUnscaledTime);
}

void ParticleSystem::EmissionModule::Reflect(Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("rateOverTime", rateOverTime);
    r.Field("bursts", bursts);
}

void ParticleSystem::ShapeModule::Reflect(Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("shapeType", shapeType);
    r.Field("radius", radius);
    r.Field("angle", angle);
}

void ParticleSystem::OverLifetime::Reflect(Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("colorEnd", colorEnd);
    r.Field("sizeEnd", sizeEnd);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        // Resuming leaves the clocks alone, so emission carries on from where it was paused.
        if (ps.paused) {
            ps.paused = false;
            return;
        }
        // A finished or stopped emitter starts its cycle again, so its bursts fire anew, while
        // particles still alive are kept. Calling Play on one that is already emitting changes
        // nothing.
        if (!ps.playing || !ps.emitting) {
            ps.elapsed = 0;
            ps.emitDebt = 0;
            ps.nextBurst = 0;
        }
        ps.playing = true;
        ps.emitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& ps) {
        ps.emitting = false;
        // Stopping lifts a pause as well; otherwise the remaining particles would freeze and never
        // die out.
        ps.paused = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles.clear();
        // With particles left, playing stays true so that Update keeps ageing them; Step clears it
        // after the last one.
        if (ps.particles.empty()) ps.playing = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) {
        if (ps.playing) ps.paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& ps) { ps.particles.clear(); });
}

// Works whatever the play state, but Update ages the new particles only while the system is
// playing and not paused. Those beyond maxParticles are dropped, not queued.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

// Advances only this emitter, even when it is paused. Time is cut into steps of at most 1/60 s, so
// motion and emission come out much as they would over ordinary frames: 0.04 s becomes two full
// steps and a remainder of about 0.007 s.
void ParticleSystem::Simulate(float seconds) {
    if (!playing) Play(false);
    const float step = 1.f / 60.f;
    while (seconds > 0) {
        float dt = std::min(step, seconds);
        Step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (!playing || paused) return;
    Step(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles.size()) >= main.maxParticles) return;
    Particle p;
    // With the shape turned off, particles leave the origin straight up.
    Vector3 dir{0, 1, 0};
    Vector3 pos;
    if (shape.enabled) {
        float a = Random::Range(0.f, 2.f * Mathf::PI);
        switch (shape.shapeType) {
            case ParticleShape::Point:
                dir = Vector3{std::cos(a), std::sin(a), 0};
                break;
            case ParticleShape::Circle: {
                // The square root spreads particles evenly over the disc's area. Without it they
                // would crowd the centre: half of them should lie beyond 0.71 of the radius, not
                // beyond 0.5.
                float r = shape.radius * std::sqrt(Random::value());
                dir = Vector3{std::cos(a), std::sin(a), 0};
                pos = dir * r;
                break;
            }
            case ParticleShape::Cone: {
                float spread = Random::Range(-shape.angle, shape.angle) * Mathf::Deg2Rad;
                dir = Vector3{-std::sin(spread), std::cos(spread), 0};
                pos = Vector3{Random::Range(-shape.radius, shape.radius), 0, 0};
                break;
            }
        }
    }
    p.velocity = dir * main.startSpeed.Pick();
    p.position = pos;
    // World particles are converted once, at birth, so moving the object later does not drag them
    // along.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        Affine m = WorldAffine(*transform());
        p.position = m.Apply(pos);
        p.velocity = m.ApplyVector(p.velocity);
    }
    const ParticleColor& sc = main.startColor;
    // Two-colour mode picks one of the two with even odds and never blends them.
    p.color = sc.mode == ParticleColorMode::Color ? sc.colorMin : (Random::value() < 0.5f ? sc.colorMin : sc.colorMax);
    p.size = main.startSize.Pick();
    p.rotation = main.startRotation.Pick();
    // Draw divides by the lifetime, so it must not reach zero.
    p.lifetime = std::max(main.startLifetime.Pick(), 1e-3f);
    particles.push_back(p);
}

// One tick of the simulation. Existing particles move before new ones are emitted, so a newborn is
// first drawn at its starting place with age 0.
void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Age and move what is alive.
    const float gravity = -9.81f * main.gravityModifier;
    for (auto& p : particles) {
        p.age += dt;
        // Velocity changes before position, so gravity already acts on this step's move. It pulls
        // along y of the simulation space, which for Local turns with the object.
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting) {
        elapsed += dt;
        if (emission.enabled) {
            // The fraction of a particle left over is carried to the next step. At rate 10 and
            // steps of 0.25 s, the first step gives 2.5, emits 2 and keeps 0.5; the second reaches
            // 3 and emits 3.
            emitDebt += emission.rateOverTime * dt;
            int n = static_cast<int>(emitDebt);
            emitDebt -= static_cast<float>(n);
            Emit(n);
            // Bursts are taken in list order, so they need to be sorted by time: with times 2 and
            // then 1, the second would wait until 2.
            while (nextBurst < emission.bursts.size() && emission.bursts[nextBurst].time <= elapsed) {
                Emit(emission.bursts[nextBurst].count);
                ++nextBurst;
            }
        }
        if (elapsed >= main.duration) {
            if (main.loop) {
                // The overshoot is kept so that loops do not drift: with a duration of 1, 1.01
                // wraps to 0.01. The lower limit avoids a remainder by zero.
                elapsed = std::fmod(elapsed, std::max(main.duration, 1e-3f));
                nextBurst = 0;
            } else {
                emitting = false;
            }
        }
    }
    if (!emitting && particles.empty()) playing = false;
}

Bounds ParticleSystem::bounds() const {
    bool world = main.simulationSpace == ParticleSimulationSpace::World;
    Affine m = world ? Affine{} : WorldAffine(*transform());
    // The box starts at the object's position, so it contains that point even when the particles
    // are elsewhere.
    Bounds b(transform()->position(), {});
    for (auto& p : particles) {
        Vector3 c = m.Apply(p.position);
        float h = p.size * 0.5f;
        Encapsulate(b, c + Vector3{h, h, 0});
        Encapsulate(b, c - Vector3{h, h, 0});
    }
    return b;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles.empty()) return;
    bool world = main.simulationSpace == ParticleSimulationSpace::World;
    // The context applies the object's transform to whatever is drawn, so world positions are
    // taken back through its inverse first.
    Affine worldToLocal = world ? WorldAffine(*transform()).Inverse() : Affine{};
    Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
    std::shared_ptr<const Texture> tex = sprite ? sprite->texture() : nullptr;
    for (auto& p : particles) {
        // Step removes particles that have reached their lifetime, so after a step this stays
        // below 1.
        float t = p.age / p.lifetime;
        float size = p.size * (overLifetime.enabled ? Mathf::Lerp(1.f, overLifetime.sizeEnd, t) : 1.f);
        Color c = p.color;
        if (overLifetime.enabled) {
            Color mul = Color::Lerp(Color::white(), overLifetime.colorEnd, t);
            c = {c.r * mul.r, c.g * mul.g, c.b * mul.b, c.a * mul.a};
        }
        Vector3 at = world ? worldToLocal.Apply(p.position) : p.position;
        // Scales a unit square centred on the particle. Both sides use the same size, so a sprite
        // that is not square is stretched to fit.
        Affine local = Affine::TRS(at, Quaternion::Euler(0, 0, p.rotation), {size, size, 1});
        ctx.Quad(local, {-0.5f, -0.5f, 1.f, 1.f}, uv, tex, c);
    }
}

void ParticleSystem::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("main", main);
    r.Field("emission", emission);
    r.Field("shape", shape);
    r.Field("overLifetime", overLifetime);
    r.Field("sprite", sprite);
}

}  // namespace engine
