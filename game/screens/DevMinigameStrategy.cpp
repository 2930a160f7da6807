#include "game/screens/DevMinigameStrategy.h"
#include "anims/registry/Catalogue.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLog.h"
#include "game/scene/TipPlacement.h"

using namespace ISpy;

namespace Screens {

namespace {

// Over the puzzle and its win banner, as the game screen's bubble stands over its puzzle.
constexpr std::int32_t kTipLayer = 1700;
// A longer line stays twice as long.
constexpr std::size_t kLongRemark = 100;

} // namespace

std::list<ScreenValueType> CDevMinigameStrategy::GetValueTypes() { return {PlayerRemark, ScriptEvent, MinigameClosed}; }

void CDevMinigameStrategy::OnValue(ScreenValueType type, const CScreenValueData& data)
{
    switch (type) {
    case PlayerRemark:
        LogSceneProblem("minigame remark: " + data.Text);
        ShowRemark(data.Text);
        // As in the game, the puzzle's frame comes back once the line has been read.
        m_resumeIn = m_tip ? m_tip->GetLength() / m_tip->GetSpeed() : 0.0f;
        if (!m_tip) Resume();
        break;
    case ScriptEvent: LogSceneProblem("minigame finished: " + data.Text); break;
    case MinigameClosed:
        // A line said as the puzzle ends (a catch) stays while the screen goes.
        if (m_onClosed) m_onClosed();
        break;
    default: break;
    }
}

void CDevMinigameStrategy::Update(float dt)
{
    if (m_resumeIn <= 0) return;
    m_resumeIn -= dt;
    if (m_resumeIn <= 0) Resume();
}

void CDevMinigameStrategy::Resume()
{
    m_resumeIn = 0;
    if (CISpyScreen* screen = GetScreen()) screen->SendValue(MinigameResume, CScreenValueData(0));
}

void CDevMinigameStrategy::Leave()
{
    DropRemark();
    CScreenStrategyBase::Leave();
}

void CDevMinigameStrategy::ShowRemark(const std::string& key)
{
    DropRemark();
    if (key.empty() || !m_layer) return;
    m_tip = Anims::CreateCatalogued<Core::CAnimation>(L"CTip");
    if (!m_tip) return;
    const std::wstring shown = Core::GetText(Core::WideCopy(key), L"TEXTS");
    if (const auto label = Core::DynamicCast<Core::CLabel>(m_tip->FindChild(L"Text"))) label->SetText(shown);
    if (shown.size() > kLongRemark) m_tip->SetSpeed(0.5f);
    m_layer->AddChild(m_tip);
    m_tip->SetLayer(kTipLayer);
    if (const CISpyScreen* screen = GetScreen()) KeepTipClearOfPuzzleBar(*m_tip, *screen);
    m_tip->Play();
}

void CDevMinigameStrategy::DropRemark()
{
    if (Core::THolder<Core::CAnimation> tip = std::move(m_tip)) tip->Remove(false);
}

} // namespace Screens
