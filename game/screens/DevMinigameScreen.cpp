#include "game/screens/DevMinigameScreen.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "core2/Device.h"
#include "core2/PointerInput.h"
#include "core2/Rect.h"
#include "core2/Sprite.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/InventoryItem.h"
#include "game/scene/MinigameStrategy.h"
#include "game/screens/DevMinigameStrategy.h"
#include "game/screens/PuzzleLineEscape.h"
#include "game/minigames/ScreenPlaces.h"
#include "platform/EngineLog.h"
#include <cstdint>

using namespace Core;

namespace Screens {

namespace {

using Minigames::kScreenWidth;
using Minigames::kScreenHeight;
constexpr std::uint32_t kGroundColour = 0xFF000000;

class CDevMinigameFactory : public IContainerR {
public:
    CDevMinigameFactory(std::string startText, std::string heldItem, THolder<IContainerR> next)
        : m_startText(std::move(startText)), m_heldItem(std::move(heldItem)), m_next(std::move(next))
    {}
    THolder<CContainer> Create() override
    {
        return THolder<CContainer>(new CDevMinigameScreen(m_startText, m_heldItem, m_next));
    }

private:
    std::string m_startText;
    std::string m_heldItem;
    THolder<IContainerR> m_next;
};

} // namespace

THolder<IContainerR> CDevMinigameScreen::Factory(std::string startText, std::string heldItem, THolder<IContainerR> next)
{
    return THolder<IContainerR>(new CDevMinigameFactory(std::move(startText), std::move(heldItem), std::move(next)));
}

CDevMinigameScreen::CDevMinigameScreen(std::string startText, std::string heldItem, THolder<IContainerR> next)
    : m_startText(std::move(startText)), m_heldItem(std::move(heldItem)), m_next(std::move(next))
{}

void CDevMinigameScreen::Activate()
{
    CScreenBase::Activate();
    if (m_player) return;
    SetHitRect(Rect(0.0f, kScreenWidth, 0.0f, kScreenHeight));
    AddGround();
    // Puzzles are laid out around their origin, which the host leaves where the layer puts it.
    m_uiLayer = THolder<UI::CControlBase>(new UI::CControlBase());
    m_uiLayer->SetName(L"UI");
    m_uiLayer->SetHitRect(Rect(0.0f, kScreenWidth, 0.0f, kScreenHeight));
    m_uiLayer->SetPositionXY(kScreenWidth / 2, kScreenHeight / 2);
    AddChild(THolder<CComponent>(m_uiLayer));
    AddControl(m_uiLayer);
    m_player = THolder<ISpy::CISpyScreen>(new ISpy::CISpyScreen("", ""));
    m_host = ISpy::CMinigameStrategy::Create(m_uiLayer);
    m_player->AddStrategy(THolder<ISpy::CScreenStrategyBase>(m_host));
    m_player->AddStrategy(
        THolder<ISpy::CScreenStrategyBase>(new CDevMinigameStrategy([this] { OnPuzzleClosed(); }, m_uiLayer)));
    m_player->Start(nullptr, "");
    m_player->SetHeldItem(m_heldItem);
    ShowHeldItem();
    m_startPending = true;
}

// An opaque dark ground under the puzzle, so that its white words (such as the win's) read plainly
// in a saved picture of the screen as in the window.
void CDevMinigameScreen::AddGround()
{
    const THolder<CTextureResource>& ground = Anims::GetTextureEntry(Anims::TextureId::black_hole);
    if (!ground) return;
    THolder<CSprite> sprite = CSprite::CreateWithBlendType(ground, 2, kGroundColour);
    sprite->SetTransform(kScreenWidth / 2, kScreenHeight / 2, kScreenWidth, kScreenHeight, 0.0f, 1.0f);
    sprite->SetName(L"Ground");
    AddChild(THolder<CComponent>(sprite));
}

// There is no inventory row here: the item in hand is shown on the pointer as the game shows it.
void CDevMinigameScreen::ShowHeldItem()
{
    if (m_heldItem.empty() || m_heldPicture) return;
    auto picture = Anims::Items::TryCreate<ISpy::CInventoryItem>(m_heldItem);
    if (!picture) return;
    // A picture on the pointer must not take the presses meant for what lies under it.
    picture->SetEnabled(false);
    m_heldPicture = ISpy::CCursorContainer::Create();
    m_heldPicture->SetLayer(ISpy::CCollectItemStrategy::kContainerLayer);
    m_heldPicture->SetScene(Core::CDevice::Instance().GetOverlay());
    m_heldPicture->SetPicture(Core::DynamicCast<Core::CComponent>(picture));
    m_heldPicture->SetPosition(Core::Input::MousePosition());
}

void CDevMinigameScreen::OnUpdate(const float& dt)
{
    // Started by the screen's own step, which first runs once the screen is enabled (after the
    // transition that brings it in).
    if (m_startPending) {
        m_startPending = false;
        StartPuzzle();
    }
    CScreenBase::OnUpdate(dt);
    if (m_player) {
        m_player->SetHeldItem(m_heldItem);
        if (m_heldPicture) m_heldPicture->Follow(Core::Input::MousePosition(), true);
        THolder<ISpy::CISpyScreen> player = m_player;
        player->Update(dt);
    }
}

THolder<Minigames::CMiniGameCoreBase> CDevMinigameScreen::OpenPuzzle() const
{
    const THolder<Minigames::CMiniGameCoreBase> core = m_host ? m_host->GetCore() : nullptr;
    return core && !core->IsClosed() ? core : nullptr;
}

THolder<UI::CControlBase> CDevMinigameScreen::WayOut()
{
    const THolder<Minigames::CMiniGameCoreBase> core = OpenPuzzle();
    return core ? core->ShownWayOut() : nullptr;
}

void CDevMinigameScreen::OnEscape()
{
    if (IsEnabled() && CutPuzzleLineShort(OpenPuzzle(), m_player)) return;
    CScreenBase::OnEscape();
}

void CDevMinigameScreen::StartPuzzle()
{
    m_player->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(m_startText));
    if (m_host && m_host->GetCore()) return;
    // A mistyped start text would otherwise leave a black screen that nothing closes.
    platform::LogLine("DevMinigame: no puzzle starts from \"" + m_startText +
                      "\" (key-event-level, such as \"tubepuzzle-devdone-0\"); going on to the title screen");
    OnPuzzleClosed();
}

void CDevMinigameScreen::OnPuzzleClosed()
{
    if (m_leaving || !m_next) return;
    m_leaving = true;
    ::ChangeScreen(THolder<UI::CScreenBase>(this), m_next, ::CreateFadeEffect(), true);
}

void CDevMinigameScreen::Remove(bool unloadTextures)
{
    m_leaving = true; // the puzzle closing as the screen goes must not queue a change to the next screen
    if (THolder<ISpy::CISpyScreen> player = std::move(m_player)) player->LeaveStrategies();
    m_host = nullptr;
    if (m_heldPicture) {
        m_heldPicture->SetPicture(nullptr);
        m_heldPicture->Remove(false);
        m_heldPicture = nullptr;
    }
    if (m_uiLayer) {
        RemoveControl(m_uiLayer);
        m_uiLayer = nullptr;
    }
    CScreenBase::Remove(unloadTextures);
}

} // namespace Screens
