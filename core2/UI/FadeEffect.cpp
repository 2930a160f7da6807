/*
 * Draws a black sprite above a screen and animates its opacity for each half of a screen change.
 * BeginOut and BeginIn only choose the alpha direction and the completion call; FadeOver queues
 * both as actions. Init has to run before either half, and again after Stop, which gives up the
 * sprite.
 */
#include "core2/UI/FadeEffect.h"
#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include "core2/Scene.h"
#include "core2/TextureResource.h"
#include "core2/UI/ScreenBase.h"

void CFadeEffect::Init()
{
    auto texture =
        Core::CTextureResource::CreateBlank(2, 2, Core::Rect{0.0f, 2.0f, 0.0f, 2.0f}, Core::CTextureResource::HitNever);
    if (texture) {
        if (std::uint32_t* pixels = texture->LockPixels(false)) {
            for (int i = 0; i < 4; ++i)
                pixels[i] = 0xFF000000u;
            texture->UnlockPixels();
        }
    }
    m_overlay = Core::CSprite::CreateWithBlendType(texture, 2, 0xFFFFFFFFu);
    // The quad is centred on its position: twice the screen covers it from the screen's origin.
    m_overlay->SetScaleXY(2048.0f, 1536.0f);
    m_overlay->SetLayer(kOverlayLayer);
    // Starts transparent, so it covers nothing until a fade raises its alpha.
    m_overlay->SetAlpha(0.0f);
}

void CFadeEffect::Update(const float& dt) { CTransitionEffect::Update(dt); }

void CFadeEffect::FadeOver(const ScreenHolder& screen, float from, float to, void (CTransitionEffect::*fire)())
{
    if (m_overlay && screen) {
        // Repeated for each half, because the old and the new screen may live in different scenes.
        m_overlay->SetScene(screen->GetScene());
        m_overlay->SetPosition(screen->GetPosition());
    }
    QueueAction(Core::MakeFadeAction(m_overlay, kHalfSeconds, Core::DoLineStrategy<float>::Create(from, to), false));
    QueueAction(MakeFireAction(fire));
}

void CFadeEffect::BeginOut(ScreenHolder screen) { FadeOver(screen, 0.0f, 1.0f, &CTransitionEffect::FireOutFinished); }

void CFadeEffect::BeginIn(ScreenHolder screen) { FadeOver(screen, 1.0f, 0.0f, &CTransitionEffect::FireInFinished); }

void CFadeEffect::Stop(bool unloadTextures)
{
    if (m_overlay) {
        m_overlay->Remove(unloadTextures);
        m_overlay = nullptr;
    }
    CTransitionEffect::Stop(unloadTextures);
}
