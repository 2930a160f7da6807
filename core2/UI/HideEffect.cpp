/*
 * Animates the alpha of the screen itself and attaches the finish notification to the fade as a
 * follow-up. A half that is switched off reports its end inside the Begin call, with no sound and
 * no action queued.
 */
#include "core2/UI/HideEffect.h"
#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include "core2/SoundByName.h"
#include "core2/UI/ScreenBase.h"

void CHideEffect::Fade(const ScreenHolder& screen, float from, float to, void (CTransitionEffect::*fire)())
{
    auto fade =
        QueueAction(Core::MakeFadeAction(screen, m_duration, Core::DoLineStrategy<float>::Create(from, to), true));
    fade->AddFollowUp(MakeFireAction(fire));
}

void CHideEffect::BeginOut(ScreenHolder screen)
{
    if (!GetAnimateOut()) {
        FireOutFinished();
        return;
    }
    if (m_playSounds) Core::PlaySoundByName("Popups out", false, 0.0f);
    Fade(screen, 1.0f, 0.0f, &CTransitionEffect::FireOutFinished);
}

void CHideEffect::BeginIn(ScreenHolder screen)
{
    if (!GetAnimateIn()) {
        FireInFinished();
        return;
    }
    if (m_playSounds) Core::PlaySoundByName("Popups in", false, 0.0f);
    // Set at once, so the screen does not show at full opacity before the fade takes its first
    // step.
    if (screen) screen->SetAlpha(0.0f);
    Fade(screen, 0.0f, 1.0f, &CTransitionEffect::FireInFinished);
}
