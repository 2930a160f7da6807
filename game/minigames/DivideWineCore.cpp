#include "game/minigames/DivideWineCore.h"
#include "core2/DoLineStrategy.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/SoundByName.h"
#include "game/minigames/CoreCallAction.h"
#include "game/minigames/PartAlpha.h"
#include <algorithm>

namespace Minigames {

using Core::THolder;

namespace {

constexpr char kPourSound[] = "minigames\\wine_move";
constexpr char kWineEntryRemark[] = "dividewine_entry";
constexpr char kWineSameRemark[] = "dividewine_same";
constexpr char kWineEmptyRemark[] = "dividewine_empty";
constexpr char kWineFullRemark[] = "dividewine_full";

THolder<Core::CComponent> Part(CDivideWineAnim::PartMap& map, const std::string& name)
{
    auto it = map.find(name);
    return it != map.end() ? it->second : nullptr;
}

using Minigames::SetPartAlpha;

} // namespace

std::string CDivideWineCore::WineName(std::int32_t bottle, std::int32_t units)
{
    std::string name = "wine";
    name += std::to_string(bottle);
    name += '_';
    name += std::to_string(units);
    return name;
}

void CDivideWineCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is bound once.
    if (!FrameAnim() || !CurrentLevel() || m_board) return;
    m_amounts = {8, 0, 0};
    m_capacities = {8, 5, 3};
    m_selected = m_hovered = -1;
    m_board = Core::DynamicCast<CDivideWineAnim>(FindNamedChild("WineGame"));
    if (!m_board) {
        SetBusy(true);
        return;
    }
    SetBusy(false);
    m_chosenMark = Core::Make<CChosenFrame>(*this, BaseLayer() + kChosenLayer, false, true);
    if (IsSolved()) {
        SetBusy(true);
        m_amounts = {4, 4, 0};
    }
    ShowLevels();
}

void CDivideWineCore::ShowLevels()
{
    if (!m_board) return;
    for (std::int32_t b = 0; b < kBottles; ++b) {
        SetPartAlpha(m_board->GetBottleGlows(), "bottleGlow" + std::to_string(b), 0);
        SetPartAlpha(m_board->GetBottleNumbers(), "bottleNumbers" + std::to_string(b), 0);
    }
    MarkChosen(-1);
    ShowWine();
}

// A chosen bottle and one pointed at both show their glow, the one full, the other faint: too
// alike to tell at a glance. The chosen one alone is framed and named.
void CDivideWineCore::MarkChosen(std::int32_t bottle)
{
    if (!m_chosenMark) return;
    auto glass = bottle >= 0 ? Part(m_board->GetMasks(), "mask" + std::to_string(bottle)) : nullptr;
    if (!glass) {
        m_chosenMark->Hide();
        return;
    }
    const Core::Rect b = glass->GetBounds();
    const Core::Vector2 topLeft = WorldToLocal({b.left, b.top}), bottomRight = WorldToLocal({b.right, b.bottom});
    m_chosenMark->Show({topLeft.x, bottomRight.x, topLeft.y, bottomRight.y});
}

void CDivideWineCore::ShowWine()
{
    for (std::int32_t b = 0; b < kBottles; ++b)
        for (std::int32_t n = 1; n <= m_capacities[static_cast<std::size_t>(b)]; ++n)
            SetPartAlpha(m_board->GetWineLevels(), WineName(b, n), 0);
    for (std::int32_t b = 0; b < kBottles; ++b)
        if (m_amounts[static_cast<std::size_t>(b)] > 0)
            SetPartAlpha(m_board->GetWineLevels(), WineName(b, m_amounts[static_cast<std::size_t>(b)]), 1);
    // The glow beside a bottle is the light its wine casts: there while it holds wine, gone when it
    // is empty, after a Reset as after a pour.
    for (std::int32_t b = 0; b < kBottles; ++b)
        SetPartAlpha(m_board->GetCaustics(), "caustic" + std::to_string(b),
                     m_amounts[static_cast<std::size_t>(b)] > 0 ? 1.0f : 0.0f);
}

bool CDivideWineCore::BoardLive() { return m_board && m_board->GetWorldAlpha() > kLiveAlpha; }

std::int32_t CDivideWineCore::BottleAt(const Core::Vector2& point)
{
    for (std::int32_t b = 0; b < kBottles; ++b) {
        auto mask = Part(m_board->GetMasks(), "mask" + std::to_string(b));
        if (mask && mask->HitTest(point)) return b;
    }
    return -1;
}

// Only the left button raises presses; the key code carries the last keyboard key.
void CDivideWineCore::OnPress(const Core::Vector2& point, Core::Input::Key)
{
    if (IsBusy() || !BoardLive()) return;
    const std::int32_t b = BottleAt(point);
    if (b < 0) {
        m_selected = -1;
        for (std::int32_t other = 0; other < kBottles; ++other)
            SetHighlight(other, false);
    } else if (b == m_selected) {
        SetHighlight(b, false);
        m_selected = -1;
        // A second click on the chosen bottle (a double click) pours nothing: said, not silent.
        if (Host()) Host()->Remark(kWineSameRemark);
    } else if (m_selected < 0) {
        m_selected = b;
        SetHighlight(b, true);
    } else if (Pour(m_selected, b)) {
        // The bottle poured from stays chosen until its wine has run: it stays framed meanwhile, so
        // that a click during the pour is seen to act on it (pouring from it again, or putting it down).
        SetHighlight(m_selected, false);
    } else {
        RefusePour();
    }
    MarkChosen(m_selected);
}

// A pour with nothing to give or no room to take moves nothing and keeps the choice; a line says why
// and that the bottle is still chosen.
void CDivideWineCore::RefusePour()
{
    const bool empty = m_amounts[static_cast<std::size_t>(m_selected)] <= 0;
    if (Host()) Host()->Remark(empty ? kWineEmptyRemark : kWineFullRemark);
}

void CDivideWineCore::Fade(const THolder<Core::CComponent>& part, float to, bool checksAtEnd)
{
    if (!part) return;
    Core::CActionWorker& worker = Host() ? Host()->GetActions() : static_cast<Core::CActionWorker&>(*this);
    THolder<Core::CActionBase> fade = worker.AddAction(
        Core::MakeFadeAction(part, kPourSeconds, Core::DoLineStrategy<float>::Create(part->GetAlpha(), to), false));
    if (checksAtEnd)
        fade->AddFollowUp(CCoreCallAction::Create(THolder<CMiniGameCoreBase>(this), [](CMiniGameCoreBase& core) {
            static_cast<CDivideWineCore&>(core).CheckSolved();
        }));
}

bool CDivideWineCore::Pour(std::int32_t source, std::int32_t target)
{
    auto& from = m_amounts[static_cast<std::size_t>(source)];
    auto& to = m_amounts[static_cast<std::size_t>(target)];
    const std::int32_t amount = std::min(from, m_capacities[static_cast<std::size_t>(target)] - to);
    if (amount <= 0) return false;
    Core::PlaySoundByName(kPourSound, false, 0.0f);
    auto& wine = m_board->GetWineLevels();
    Fade(Part(wine, WineName(source, from)), 0, false);
    if (to > 0) Fade(Part(wine, WineName(target, to)), 0, false);
    from -= amount;
    to += amount;
    if (from > 0) {
        Fade(Part(wine, WineName(source, from)), 1, false);
    } else {
        Fade(Part(m_board->GetCaustics(), "caustic" + std::to_string(source)), 0, false);
    }
    Fade(Part(m_board->GetCaustics(), "caustic" + std::to_string(target)), 1, false);
    ++m_pendingPours;
    Fade(Part(wine, WineName(target, to)), 1, true);
    return true;
}

void CDivideWineCore::CheckSolved()
{
    // A win already taken at a store leaves the pours' own checks nothing to do.
    if (IsSolved()) return;
    // A bottle chosen during the pour is put down with the choice: nothing stays lit as chosen.
    if (m_selected >= 0) SetHighlight(m_selected, false);
    m_selected = -1;
    MarkChosen(-1);
    m_pendingPours = std::max(0, m_pendingPours - 1);
    // Pours overlap when the player clicks on; the win test and the final pictures wait for the last.
    if (m_pendingPours > 0) return;
    ShowWine();
    if (m_amounts[0] == 4 && m_amounts[1] == 4) {
        if (CurrentLevel()) CurrentLevel()->solved = 1;
        // The shared wine ends the choosing: no bottle stays framed as chosen or pointed at.
        m_hovered = -1;
        for (std::int32_t b = 0; b < kBottles; ++b)
            SetHighlight(b, false);
        Win();
        return;
    }
    SetBusy(false);
}

void CDivideWineCore::SettleMoves()
{
    if (m_pendingPours > 0) {
        m_pendingPours = 1;
        CheckSolved();
    }
    TLevelCore::SettleMoves();
}

void CDivideWineCore::SetHighlight(std::int32_t bottle, bool on, float glow)
{
    if (!m_board || bottle < 0) return;
    const auto fade = [&](const THolder<Core::CComponent>& part, float to) {
        if (part)
            AddAction(Core::MakeFadeAction(part, kGlowSeconds,
                                           Core::DoLineStrategy<float>::Create(part->GetAlpha(), to), false));
    };
    fade(Part(m_board->GetBottleGlows(), "bottleGlow" + std::to_string(bottle)), on ? glow : 0.0f);
    fade(Part(m_board->GetBottleNumbers(), "bottleNumbers" + std::to_string(bottle)), on ? 1.0f : 0.0f);
}

void CDivideWineCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed()) return;
    UpdateHover(Core::Input::GetInputManager().GetMousePosition());
}

void CDivideWineCore::UpdateHover(const Core::Vector2& point)
{
    if (!BoardLive() || IsSolved()) return;
    const std::int32_t b = BottleAt(point);
    if (b == m_hovered) return;
    if (m_hovered >= 0 && m_hovered != m_selected) SetHighlight(m_hovered, false);
    if (b < 0) {
        m_hovered = -1;
        return;
    }
    if (b != m_selected) {
        m_hovered = b;
        SetHighlight(b, true, kPointedGlow);
    } else {
        m_hovered = -1;
    }
}

void CDivideWineCore::Reset()
{
    m_amounts = {8, 0, 0};
    m_capacities = {8, 5, 3};
    m_selected = m_hovered = -1;
    SetBusy(false);
    ShowLevels();
}

// Nothing of the board is saved: every visit starts afresh.
void CDivideWineCore::SaveState() {}

void CDivideWineCore::ShowEntryMessage() { RemarkLevelEntry(kWineEntryRemark, WithoutLevel::FrameOnly); }

void CDivideWineCore::OnClose()
{
    TLevelCore::OnClose();
    m_chosenMark = nullptr;
    m_board = nullptr;
}

} // namespace Minigames
