#include "game/scene/NauticalLock.h"
#include "anims/registry/Folders.h"
#include "core2/Device.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/WaitAction.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/SceneLog.h"
#include "platform/EngineInterface.h"

namespace ISpy {

namespace {

Core::THolder<Core::CActionBase> LinearMove(const Core::THolder<Core::CComponent>& part, const Core::Vector2& from,
                                            const Core::Vector2& to, float seconds)
{
    return Core::CFlyAction::Create(part, seconds, Core::DoLineStrategy<Core::Vector2>::Create(from, to),
                                    Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                    Core::MakeDoNothingStrategyFloat(), false);
}

} // namespace

CNauticalLock::CNauticalLock() = default;

CNauticalLock::~CNauticalLock() = default;

void CNauticalLock::Configure(std::int32_t argument) { m_variant = argument; }

std::string CNauticalLock::ButtonName(int column) { return "button" + std::to_string(column); }

CNauticalLock::PartHolder CNauticalLock::ButtonOf(int column)
{
    ButtonMap& buttons = GetButtons();
    auto found = buttons.find(ButtonName(column));
    return found == buttons.end() ? nullptr : found->second;
}

CNauticalLock::PartHolder CNauticalLock::GetTile(int column, int tile) const
{
    if (column < 0 || column >= kColumns || tile < 0 || tile >= kTiles) return nullptr;
    return m_tiles[column][tile];
}

void CNauticalLock::Init()
{
    CInsetSpecialBase::Init();
    m_busy = false;
    m_shown.clear();
    for (int tile = 0; tile < kColumns; ++tile)
        m_shown.push_back(tile);
    MakeTiles();
    for (int column = 0; column < kColumns; ++column) {
        PartHolder button = ButtonOf(column);
        PartHolder tile = m_tiles[column][m_shown[column]];
        if (button && tile) tile->SetPosition(button->GetPosition());
    }
}

void CNauticalLock::MakeTiles()
{
    for (int tile = 0; tile < kTiles; ++tile) {
        const std::string name = "LockTile" + std::to_string(tile);
        bool logged = false;
        for (int column = 0; column < kColumns; ++column) {
            PartHolder made(Anims::AWD_NauticalLock::Create(name));
            // A column without this tile shows nothing while the cycle passes it.
            if (!made) {
                if (!logged) ISpy::LogSceneProblem("nautical lock: no tile class \"" + name + "\"");
                logged = true;
                continue;
            }
            made->SetLayer(kTileLayer);
            made->SetPositionXY(kParked, kParked);
            AddChild(made);
            m_tiles[column][tile] = made;
        }
    }
}

void CNauticalLock::OnUpdate(const float& dt)
{
    // The base's update would check the lock every frame; this lock checks after each slide.
    Core::UI::CControlBase::OnUpdate(dt);
    UpdateActions(dt);
}

void CNauticalLock::OnClick(const Core::Vector2& point, Core::Input::Key key)
{
    CInsetSpecialBase::OnClick(point, key);
    if (Screen && Screen->TestFlags(kBlockedFlag)) return;
    // Clicks made while a tile still slides (a double click, or quick clicks) are kept in order and
    // played one slide after another: each click turns its column once.
    if (m_busy) {
        if (m_sliding) KeepClick(ColumnUnderPointer());
        return;
    }
    const int column = HitColumn();
    if (column < 0) return;
    Slide(column);
}

void CNauticalLock::KeepClick(int column)
{
    if (column >= 0 && m_queuedColumns.size() < kQueueLimit) m_queuedColumns.push_back(column);
}

int CNauticalLock::ColumnUnderPointer()
{
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    if (!engine) return -1;
    Core::Vector2 mouse;
    engine->Input_GetMousePos(&mouse.x, &mouse.y);
    for (int column = 0; column < kColumns; ++column) {
        PartHolder button = ButtonOf(column);
        if (button && button->HitTest(mouse)) return column;
    }
    return -1;
}

int CNauticalLock::HitColumn()
{
    m_pressedColumn = -1;
    const int column = ColumnUnderPointer();
    if (column >= 0) Press(column);
    return column;
}

void CNauticalLock::Press(int column)
{
    // The remark the close-up opened with (the order to find, or that any four clicks do) has been
    // read once the player works the tiles: it goes, and the tiles are in sight from then on.
    if (m_changes == 0 && Screen) Screen->Remark("");
    ++m_changes;
    m_pressedColumn = column;
    m_busy = true;
}

void CNauticalLock::Slide(int column)
{
    m_sliding = true;
    PartHolder old = m_tiles[column][m_shown[column]];
    m_shown[column] = m_shown[column] == 0 ? kTiles - 1 : m_shown[column] - 1;
    PartHolder incoming = m_tiles[column][m_shown[column]];
    PartHolder button = ButtonOf(column);
    const Core::Vector2 p = old ? old->GetPosition() : button->GetPosition();
    if (incoming) {
        incoming->SetVisible(true);
        AddAction(LinearMove(incoming, Core::Vector2{p.x, p.y - kSlidePixels}, p, kSlideSeconds));
    }
    // Without the outgoing tile a plain wait carries the check, so the lock never stays busy.
    Core::THolder<Core::CActionBase> carrier =
        old ? LinearMove(old, p, Core::Vector2{p.x, p.y + kSlidePixels}, kSlideSeconds)
            : Core::CWaitAction::Create(kSlideSeconds);
    m_outgoing = old;
    AddAction(carrier)->AddFollowUp(
        Core::CExecuteAction::Create(Core::MakeDelegate(this, &CNauticalLock::CheckSolvedNow)));
}

// A tile slid out rests under the front plate, below the window; the plate fades with the lock as
// it opens, and that tile would show through it. Hidden, it shows again when it next slides in.
void CNauticalLock::HideOutgoing()
{
    if (m_outgoing) m_outgoing->SetVisible(false);
    m_outgoing = nullptr;
}

void CNauticalLock::CheckSolvedNow()
{
    m_sliding = false;
    HideOutgoing();
    CheckSolved();
    const bool opened = m_variant != kPatternVariant && m_changes >= kChangesToOpen;
    // An opened lock takes no more turns.
    if (m_busy || opened) m_queuedColumns.clear();
    if (m_queuedColumns.empty()) return;
    const int queued = m_queuedColumns.front();
    m_queuedColumns.pop_front();
    Press(queued);
    Slide(queued);
}

// Long enough to end a slide in one pass; the queue holds a few clicks, each its own slide.
constexpr float kSettleStep = 1.0f;
constexpr std::size_t kSettlePasses = 2 * (CNauticalLock::kQueueLimit + 2);

void CNauticalLock::SettleMoves()
{
    for (std::size_t pass = 0; pass < kSettlePasses && !GetRunningActions().empty(); ++pass)
        UpdateActions(kSettleStep);
    CheckSolved();
}

bool CNauticalLock::IsSolved()
{
    m_busy = false;
    if (m_variant != kPatternVariant) return m_changes == kChangesToOpen;
    if (m_shown != m_target) return false;
    m_busy = true;
    return true;
}

void CNauticalLock::Remove(bool unloadTextures)
{
    // Running slides hold tiles, and the tiles hold the lock.
    ClearActions();
    m_queuedColumns.clear();
    m_outgoing = nullptr;
    CInsetSpecialBase::Remove(unloadTextures);
    for (auto& column : m_tiles)
        column.fill(nullptr);
}

} // namespace ISpy
