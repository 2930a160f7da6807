#include "game/screens/CreditsScreen.h"
#include "core2/DoLineStrategy.h"
#include "core2/ClipRect.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/Label.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/NextScreens.h"

#include <algorithm>

using namespace Core;

namespace Screens {

namespace {

constexpr std::int32_t kCreditsLayer = 11000;
constexpr float kClickFadeSeconds = 0.5f;

} // namespace

THolder<CCreditsScreen>& CCreditsScreen::Create(THolder<CCreditsScreen>& out)
{
    return out = Anims::CreateLayout<CCreditsScreen>(kLayout);
}

void CCreditsScreen::Init()
{
    CLayoutScreenBase::Init();
    SetPositionXY(512.0f, 384.0f);
    const THolder<UI::CScreenBase> owner = GetSceneOwner();
    SetLayer(owner ? owner->GetLayer() + kCreditsLayer : kCreditsLayer);
    GetFinishedEvent().Add(MakeDelegate(this, &CCreditsScreen::OnScrollFinished));
}

THolder<UI::CControlBase> CCreditsScreen::WayOut() { return SelfScreen(); }

void CCreditsScreen::OnShown()
{
    CLayoutScreenBase::OnShown();
    if (CreditsAfterGameEnd()) m_shownFor = 0.0f;
}

void CCreditsScreen::Tick(const float& dt)
{
    CLayoutScreenBase::Tick(dt);
    m_shownFor += std::min(dt, 0.1f); // a long frame must not end the pause unseen
    if (TextHasPassed()) Leave();
}

// The scroll's timeline outlasts its text: once the last line has risen out of the band the text
// shows in, an empty screen would follow; the credits end there instead.
bool CCreditsScreen::TextHasPassed()
{
    THolder<CLabel> text;
    THolder<CClipRect> band;
    for (const THolder<CComponent>& child : GetChildren()) {
        if (!text) text = DynamicCast<CLabel>(child);
        if (!band) band = DynamicCast<CClipRect>(child);
    }
    const THolder<CContainer> block = text ? text->GetTextBlock() : nullptr;
    if (!block || block->GetChildren().empty()) return false;
    const float top = band ? band->GetBounds().top : 0.0f;
    return block->GetBounds().bottom < top;
}

void CCreditsScreen::OnScrollFinished(THolder<CAnimation>) { Leave(); }

void CCreditsScreen::OnClick(const Vector2& point, Input::Key key)
{
    CLayoutScreenBase::OnClick(point, key);
    if (m_leaving) return;
    if (m_shownFor < kCornerDeafSeconds && InButtonCorner(point)) return;
    if (UI::CScreenManager::Instance().GetScreens().size() == 1) {
        Leave();
        return;
    }
    m_leaving = true;
    THolder<CComponent> self(this);
    QueueAction(MakeFadeAction(self, kClickFadeSeconds,
                               THolder<FloatStrategy>(DoLineStrategy<float>::Create(1.0f, 0.0f)), false));
    QueueAction(CExecuteAction::Create(MakeDelegate(this, &CCreditsScreen::CloseQuietly)));
}

void CCreditsScreen::CloseQuietly() { Close(false); }

// The flag of a finished game is used once: credits opened later from the options go back to them.
void CCreditsScreen::Leave()
{
    if (m_leaving) return;
    m_leaving = true;
    const THolder<UI::CScreenBase> owner = GetSceneOwner();
    CreditsAfterGameEnd() = false;
    if (owner)
        QueueScreenChange(SelfScreen(), owner, CreateFadeEffect(), true, false);
    else
        ChangeScreen(SelfScreen(), MainMenuScreenFactory(), CreateFadeEffect(), true);
}

} // namespace Screens
