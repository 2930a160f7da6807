#pragma once
// One live emitter: its clock within the cycle, its modes, its place and its particles. Positions
// are screen pixels (y down); particles live in screen space unless the position mode makes
// them follow the emitter.
#include "platform/magic/EffectDefinition.h"
#include "platform/magic/Random.h"

#include <memory>
#include <vector>

namespace magic {

// Radians per degree: effect files give angles in degrees.
inline constexpr double kDegrees = 3.14159265358979323846 / 180.0;

struct Particle {
    float x, y;      // centre
    float vx, vy;    // pixels per second
    float age, life; // milliseconds
    float size;      // pixels, before the size-over-life factor
    float angle;     // degrees
    float spin;      // degrees per second
    float frameUnit; // picks the frame for the random frame mode, 0..1
};

// The emission image: the pixels particles may start on, centred on the emitter.
struct EmissionMask {
    int width = 0, height = 0;
    std::vector<std::int32_t> points; // y * width + x of every non-zero pixel
};

class EmitterInstance {
public:
    explicit EmitterInstance(std::shared_ptr<const EmitterDef> def);
    // A new emitter of the same definition, modes and place, not started and without particles.
    std::unique_ptr<EmitterInstance> Duplicate() const;

    const EmitterDef& Def() const { return *m_def; }
    const std::shared_ptr<const EmitterDef>& DefPtr() const { return m_def; }

    // Back to time 0 with the given seed, bursts fired, warmed up to the visible part.
    void Restart(std::uint32_t seed);
    void Stop();
    // False once the effect has ended (cycle over without looping, or interrupted, and no
    // particle left).
    bool Update(double milliseconds);
    // Takes over time, particles and random state of another emitter of the same definition.
    void CopyStateFrom(const EmitterInstance& other);

    void MoveTo(float x, float y, bool tail);
    float X() const { return m_x; }
    float Y() const { return m_y; }
    void SetDirection(float degrees);
    float Direction() const { return m_direction; }
    void SetMask(std::shared_ptr<const EmissionMask> mask) { m_mask = std::move(mask); }

    bool Started() const { return m_started; }
    bool InInterval() const { return m_started && m_time >= m_def->interval; }
    double Time() const { return m_time; }
    bool Interrupted() const { return m_interrupt; }
    void SetInterrupt(bool on) { m_interrupt = on; }
    int ParticleCount() const;
    const std::vector<Particle>& Particles(std::size_t type) const { return m_particles[type]; }

    int loopMode;
    int randomMode;
    int positionMode;
    int directionMode;
    bool interpolation = true;

private:
    void Step(double ms, double fromFraction, double toFraction);
    void AgeParticles(double ms);
    void Emit(std::size_t type, int count, double ms, double fromFraction, double toFraction);
    void FireBursts();
    void StartPoint(float& x, float& y);
    void Shift(float dx, float dy);

    std::shared_ptr<const EmitterDef> m_def;
    std::shared_ptr<const EmissionMask> m_mask;
    std::vector<std::vector<Particle>> m_particles; // one list per particle type
    std::vector<double> m_pending;                  // fractional particles still to emit, per type
    Random m_random;
    double m_time = 0;
    bool m_started = false;
    bool m_emitting = false;
    bool m_interrupt = false;
    bool m_placed = false; // given a position since its creation
    float m_x = 0, m_y = 0;
    float m_tailX = 0, m_tailY = 0; // where the emitter was at the last update
    float m_direction = 0;
};

} // namespace magic
