/*
 * Simulates one particle emitter in screen pixels and milliseconds. Restart seeds the random
 * source and runs the warm-up, then Update cuts the elapsed time into small steps that age the
 * living particles, add births at the types' rates and check for the end of the cycle. MoveTo and
 * SetDirection act between updates; the tail position remembers where the emitter was, so that the
 * births of the next update can be spread along its path. Particle lists and fractional births are
 * indexed by the definition's particle types.
 */
#include "platform/magic/EmitterInstance.h"

#include <algorithm>
#include <cmath>

namespace magic {

namespace {

constexpr int kMaxSteps = 10000; // one update never simulates more steps than this

} // namespace

// The modes are read from def before it is moved into m_def, and the vectors take their size from
// m_def; both rely on the order in which the header declares the members.
EmitterInstance::EmitterInstance(std::shared_ptr<const EmitterDef> def)
    : loopMode(def->loop),
      randomMode(def->randomMode),
      positionMode(def->positionMode),
      directionMode(def->directionMode),
      m_def(std::move(def)),
      m_particles(m_def->types.size()),
      m_pending(m_def->types.size(), 0.0)
{}

std::unique_ptr<EmitterInstance> EmitterInstance::Duplicate() const
{
    auto copy = std::make_unique<EmitterInstance>(m_def);
    copy->loopMode = loopMode;
    copy->randomMode = randomMode;
    copy->positionMode = positionMode;
    copy->directionMode = directionMode;
    copy->interpolation = interpolation;
    copy->m_mask = m_mask;
    copy->m_x = copy->m_tailX = m_x;
    copy->m_y = copy->m_tailY = m_y;
    copy->m_direction = m_direction;
    return copy;
}

int EmitterInstance::ParticleCount() const
{
    int n = 0;
    for (const auto& list : m_particles)
        n += static_cast<int>(list.size());
    return n;
}

void EmitterInstance::Restart(std::uint32_t seed)
{
    m_random.Seed(seed);
    for (auto& list : m_particles)
        list.clear();
    std::fill(m_pending.begin(), m_pending.end(), 0.0);
    m_time = 0;
    m_started = true;
    m_emitting = true;
    m_tailX = m_x;
    m_tailY = m_y;
    FireBursts();
    // The last step is cut to land on the interval: an interval of 250 with a step of 100 runs as
    // 100, 100 and 50 ms.
    for (int steps = 0; m_time < m_def->interval && steps < kMaxSteps; ++steps)
        Step(std::min(m_def->step, m_def->interval - m_time), 1, 1);
}

void EmitterInstance::Stop()
{
    for (auto& list : m_particles)
        list.clear();
    m_time = 0;
    m_started = false;
    m_emitting = false;
}

bool EmitterInstance::Update(double milliseconds)
{
    if (milliseconds > 0) {
        // Rounding up keeps a step within the definition's length: 50 ms at a step of 20 gives 3
        // steps of 16.7 ms. At the cap the steps grow longer instead.
        int steps = static_cast<int>(std::ceil(milliseconds / m_def->step));
        steps = std::clamp(steps, 1, kMaxSteps);
        double dt = milliseconds / steps;
        for (int i = 0; i < steps; ++i)
            Step(dt, double(i) / steps, double(i + 1) / steps);
    }
    m_tailX = m_x;
    m_tailY = m_y;
    bool emitting = m_emitting && !m_interrupt;
    return emitting || ParticleCount() > 0;
}

void EmitterInstance::Step(double ms, double fromFraction, double toFraction)
{
    // Ageing comes before the births, because Emit already gives a new particle its age at the end
    // of the step.
    AgeParticles(ms);
    if (m_emitting && !m_interrupt) {
        for (std::size_t t = 0; t < m_def->types.size(); ++t) {
            // At 30 particles a second a 20 ms step adds 0.6: the first step emits none, the
            // second reaches 1.2, emits one and keeps 0.2. Births that Emit has no room for are
            // not carried over.
            m_pending[t] += m_def->types[t].rate * ms / 1000.0;
            int count = static_cast<int>(m_pending[t]);
            m_pending[t] -= count;
            Emit(t, count, ms, fromFraction, toFraction);
        }
    }
    m_time += ms;
    double duration = m_def->duration;
    if (duration <= 0 || m_time < duration || !m_emitting) return;
    if (loopMode == 1) {
        // A loop returns to the interval, not to 0, so the warm-up is not played again. With
        // duration 1000, interval 200 and a time of 1030 the clock becomes 200 + 30 = 230.
        double span = duration - m_def->interval;
        m_time = m_def->interval + std::fmod(m_time - duration, span);
        FireBursts();
    } else {
        m_time = duration;
        m_emitting = false;
    }
}

void EmitterInstance::AgeParticles(double ms)
{
    double seconds = ms / 1000.0;
    for (std::size_t t = 0; t < m_particles.size(); ++t) {
        const ParticleTypeDef& type = m_def->types[t];
        auto gx = static_cast<float>(type.gravityX * seconds), gy = static_cast<float>(type.gravityY * seconds);
        auto& list = m_particles[t];
        for (Particle& p : list) {
            p.age += static_cast<float>(ms);
            p.vx += gx;
            p.vy += gy;
            p.x += p.vx * static_cast<float>(seconds);
            p.y += p.vy * static_cast<float>(seconds);
            p.angle += p.spin * static_cast<float>(seconds);
        }
        // The survivors keep their order, which is the order of birth and also the order of
        // drawing.
        list.erase(std::remove_if(list.begin(), list.end(), [](const Particle& p) { return p.age >= p.life; }),
                   list.end());
    }
}

void EmitterInstance::FireBursts()
{
    for (std::size_t t = 0; t < m_def->types.size(); ++t)
        Emit(t, m_def->types[t].burst, 0, 1, 1);
}

void EmitterInstance::Emit(std::size_t t, int count, double ms, double fromFraction, double toFraction)
{
    const ParticleTypeDef& type = m_def->types[t];
    auto& list = m_particles[t];
    count = std::min(count, type.maxParticles - static_cast<int>(list.size()));
    for (int i = 0; i < count; ++i) {
        double u = (i + 0.5) / count; // place of this birth within the step
        double along = fromFraction + (toFraction - fromFraction) * u;
        Particle p{};
        // The number and order of random draws shape the effect for a given seed, so adding or
        // swapping a draw changes effects that replay a fixed seed.
        StartPoint(p.x, p.y);
        p.x += static_cast<float>(m_tailX + (m_x - m_tailX) * along);
        p.y += static_cast<float>(m_tailY + (m_y - m_tailY) * along);
        double heading = (type.direction + m_direction + m_random.Signed() * type.spread * 0.5) * kDegrees;
        double speed = m_random.Around(type.speed, type.speedSpread);
        p.vx = static_cast<float>(std::cos(heading) * speed);
        p.vy = static_cast<float>(-std::sin(heading) * speed);
        // A life of at least 1 ms keeps age / life from dividing by zero.
        p.life = static_cast<float>(std::max(1.0, m_random.Around(type.life, type.lifeSpread)));
        p.size = static_cast<float>(std::max(0.0, m_random.Around(type.size, type.sizeSpread)));
        p.angle = static_cast<float>(m_random.Around(type.angle, type.angleSpread));
        p.spin = static_cast<float>(m_random.Around(type.spin, type.spinSpread));
        p.frameUnit = static_cast<float>(m_random.Unit());
        // Born earlier within the step: already that much older and further along.
        auto early = static_cast<float>((1.0 - u) * ms);
        p.age = early;
        p.x += p.vx * early / 1000.0f;
        p.y += p.vy * early / 1000.0f;
        if (p.age < p.life) list.push_back(p);
    }
}

void EmitterInstance::StartPoint(float& x, float& y)
{
    x = y = 0;
    if (m_mask && !m_mask->points.empty()) {
        std::int32_t at = m_mask->points[m_random.Below(static_cast<int>(m_mask->points.size()))];
        // The index splits into column and row, and the random part spreads births inside the
        // pixel. In a mask 4 wide, index 6 is column 2, row 1, so x starts from 2 - 2 = 0.
        x = static_cast<float>(at % m_mask->width + m_random.Unit() - m_mask->width / 2.0);
        y = static_cast<float>(at / m_mask->width + m_random.Unit() - m_mask->height / 2.0);
        return;
    }
    switch (m_def->shape) {
    case EmitterShape::Point: break;
    case EmitterShape::Line: x = static_cast<float>(m_random.Signed() * m_def->width / 2); break;
    case EmitterShape::Rect:
        x = static_cast<float>(m_random.Signed() * m_def->width / 2);
        y = static_cast<float>(m_random.Signed() * m_def->height / 2);
        break;
    case EmitterShape::Circle: {
        // The square root spreads births evenly over the area: a quarter of them fall within half
        // the radius, which holds a quarter of the disc.
        double r = std::sqrt(m_random.Unit()) * m_def->width / 2, a = m_random.Unit() * 360 * kDegrees;
        x = static_cast<float>(std::cos(a) * r);
        y = static_cast<float>(std::sin(a) * r);
        break;
    }
    }
}

void EmitterInstance::CopyStateFrom(const EmitterInstance& other)
{
    if (other.m_def != m_def) return;
    m_particles = other.m_particles;
    m_pending = other.m_pending;
    m_random = other.m_random;
    m_time = other.m_time;
    m_started = other.m_started;
    m_emitting = other.m_emitting;
    // The particles were copied at the other emitter's place; this moves them to the same offsets
    // around this one, which keeps its own position.
    Shift(m_x - other.m_x, m_y - other.m_y);
    m_tailX = m_x;
    m_tailY = m_y;
}

void EmitterInstance::MoveTo(float x, float y, bool tail)
{
    float dx = x - m_x, dy = y - m_y;
    // The first placing only says where the emitter has been all along.
    if (positionMode == 1 || !m_placed) Shift(dx, dy);
    // With a tail the old tail position stays, so the next update spreads its births along the way
    // from there to the new place.
    if (!tail || !m_placed) {
        m_tailX = x;
        m_tailY = y;
    }
    m_x = x;
    m_y = y;
    m_placed = true;
}

void EmitterInstance::Shift(float dx, float dy)
{
    if (dx == 0 && dy == 0) return;
    for (auto& list : m_particles)
        for (Particle& p : list) {
            p.x += dx;
            p.y += dy;
        }
}

void EmitterInstance::SetDirection(float degrees)
{
    float turn = degrees - m_direction;
    m_direction = degrees;
    if (directionMode != 1 || turn == 0) return;
    // A turn of 90 takes a particle 10 pixels right of the emitter to 10 pixels above it.
    double c = std::cos(turn * kDegrees), s = std::sin(turn * kDegrees);
    for (auto& list : m_particles)
        for (Particle& p : list) {
            // Counter-clockwise on screen (y down) around the emitter.
            auto rx = p.x - m_x, ry = p.y - m_y;
            p.x = m_x + static_cast<float>(rx * c + ry * s);
            p.y = m_y + static_cast<float>(-rx * s + ry * c);
            auto vx = p.vx, vy = p.vy;
            p.vx = static_cast<float>(vx * c + vy * s);
            p.vy = static_cast<float>(-vx * s + vy * c);
            p.angle += turn;
        }
}

} // namespace magic
