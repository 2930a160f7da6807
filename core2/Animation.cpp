/*
 * Runs a clock between a start and an end time and feeds its position, as a fraction of the
 * length, to a list of animators. Play sets the clock, Update advances it, and the end of a run
 * leads either to another Play or to Stop. The playing flag and visibility together decide whether
 * AnimationUpdater holds the animation, so both setters keep that entry in step.
 */
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include <limits>

namespace Core {

CAnimation::CAnimation() = default;

CAnimation::~CAnimation() = default;

THolder<CAnimation>& CAnimation::Create(THolder<CAnimation>& out) { return MakeInto(out); }

THolder<CAnimation> CAnimation::Create() { return Make<CAnimation>(); }

void CAnimation::AddAnimator(THolder<IUpdateble> animator)
{
    if (animator) m_animators.push_back(animator);
}

void CAnimation::Play()
{
    m_time = m_speed < 0.0f ? m_end : m_start;
    SetPlaying(true);
}

void CAnimation::Stop()
{
    SetPlaying(false);
    if (m_autoRemove) Remove(false);
}

void CAnimation::SetPlaying(bool playing)
{
    if (playing == m_playing) return;
    m_playing = playing;
    if (playing) {
        if (IsVisible() && m_length > 0.0f) AnimationUpdater::Add(this);
    } else {
        // Always leave: an entry made by showing a zero-length animation must not outlive it.
        AnimationUpdater::Remove(this);
    }
}

void CAnimation::SetPosition(float position)
{
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        // The copied holder and the size read anew each round let an animator change the list
        // during its own Update.
        THolder<IUpdateble> animator = m_animators[i];
        animator->Update(position);
    }
    m_position = position;
}

void CAnimation::SetVisible(bool visible)
{
    // This must precede the base call, because IsVisible still has to give the old state.
    if (visible != IsVisible() && m_playing) {
        if (visible)
            AnimationUpdater::Add(this);
        else
            AnimationUpdater::Remove(this);
    }
    CContainer::SetVisible(visible);
}

void CAnimation::Remove(bool unloadTextures)
{
    THolder<CComponent> keep = KeepAlive();
    m_finished.Clear();
    CContainer::Remove(unloadTextures);
    SetPlaying(false);
    m_animators.clear();
}

bool CAnimation::ReachedEnd() const
{
    // Backwards the run begins at the end itself, so only passing it counts there; a zero frame
    // time right after Play must not finish a reversed run.
    if (m_speed < 0.0f) return m_time > m_end || m_time < m_start;
    return m_time >= m_end || m_time < m_start;
}

void CAnimation::Update(const float& dt)
{
    if (!m_playing) return;
    THolder<CComponent> keep = KeepAlive();
    m_time += dt * m_speed;
    if (ReachedEnd()) {
        m_time = m_speed < 0.0f ? m_start : m_end;
        // Fires at the end of each run, loops included, with the clock already set to the limit.
        m_finished.Invoke(THolder<CAnimation>(this));
        // The count is of further runs, so 2 gives three in all; the smallest integer is never
        // counted down and loops endlessly. The speed is flipped before Play, which picks the
        // starting end by its sign.
        if (m_loops != 0) {
            if (m_pingPong) m_speed *= -1.0f;
            if (m_loops != std::numeric_limits<std::int32_t>::min()) --m_loops;
            Play();
        } else {
            Stop();
        }
    }
    float p = 0.0f;
    if (m_length > 0.0f) {
        // With a length of 4, time 1 gives 0.25. After a loop the clock has been reset, so the
        // animators get the new run's first position.
        p = m_time / m_length;
        m_position = p;
    }
    if (p > 1.0f) p = 1.0f;
    if (p < 0.0f) p = 0.0f;
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        THolder<IUpdateble> animator = m_animators[i];
        animator->Update(p);
    }
}

} // namespace Core
