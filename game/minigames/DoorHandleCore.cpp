#include "game/minigames/DoorHandleCore.h"
#include "anims/registry/Catalogue.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/PointerInput.h"
#include "core2/SoundByName.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/CoreCallAction.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <set>
#include <utility>

using namespace State;

namespace Minigames {

using Core::THolder;
using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
const Vector2 kOffBoard{-1000, -1000};
const Vector2 kScatterFrom{0, 500};
constexpr std::int32_t kBoardLayer = 802;
// Over the board and every screw on it.
constexpr std::int32_t kChosenLayer = kBoardLayer + 10;
constexpr float kMoveSeconds = 0.3f;
constexpr float kShadowSeconds = 0.01f;
constexpr float kScatterSeconds = 0.7f;
constexpr float kScatterScale = 0.3f;
constexpr float kResetSeconds = 0.32f;
constexpr char kInSound[] = "minigames\\Screw_in";
constexpr char kOutSound[] = "minigames\\Screw_out";
constexpr char kScrewdriver[] = "screwdriver";
constexpr char kWrongHoleRemark[] = "doorhandle_wrong_hole";
// A screw set in a hole shows only a small head: its number stands just under the hole, large,
// white on a dark tag, so that which screw sits where reads before it is tightened (the head stays in
// sight in the middle of the hole, the hole's name above it).
constexpr float kSetNumberWidth = 40.0f;
constexpr std::int32_t kSetNumberLayer = 5;
// From the hole's middle to the tag's near edge, clear of its light ring. The tag stands left of the
// hole: the screwdriver's picture hangs below right of the pointer used on it, and the name above.
constexpr float kSetNumberGap = 21.0f;
constexpr CBackedLine::Style kSetNumberStyle{4.0f, "fonts/ButtonFont.bin", CBackedLine::kPlateColour, 0xFFFFFFFFu};
// The entry line stands above the plate, over none of its holes; the board's pictures start here.
constexpr float kEntryLineGap = 4.0f;

using PartGetter = CHandleScrew::Part& (CHandleScrew::*)(CHandleScrew::Part&);

void SetScrewPartAlpha(CHandleScrew& screw, PartGetter part, float alpha)
{
    CHandleScrew::Part out;
    if ((screw.*part)(out)) out->SetAlpha(alpha);
}

} // namespace

bool CDoorHandleCore::IsValidLevel(const DoorHandleLevelState& level) const
{
    if (level.screws.size() != static_cast<std::size_t>(kScrewCount)) return false;
    std::set<std::int32_t> holes;
    for (const DoorHandleScrewState& screw : level.screws) {
        if (screw.state < 0 || screw.state > 2 || screw.hole < -1 || screw.hole >= kScrewCount) return false;
        // A screw in a hole names it; a loose one names none; no hole holds two.
        if ((screw.state == 0) != (screw.hole == -1)) return false;
        if (!Minigames::WithinReach(screw.x, screw.y)) return false;
        if (screw.hole >= 0 && !holes.insert(screw.hole).second) return false;
    }
    return true;
}

void CDoorHandleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_board) return;
    m_board = Anims::CreateCatalogued<CHandleAnim>(L"CDoorHandle");
    m_board->SetLayer(kBoardLayer);
    m_board->SetPositionXY(0, 0);
    AddChild(m_board);
    m_chosen = Core::Make<CChosenFrame>(*this, kChosenLayer, false, false);
    m_pressPoint = {0, 0};
    m_carrying = m_pressActive = m_scatterPending = false;
    m_holeOwner.assign(kScrewCount, -1);
    m_screws.clear();
    m_flightEnds.clear();
    m_setNumbers.clear();
    const DoorHandleLevelState& level = *CurrentLevel();
    // A level ended by Skip was saved with its screws loose: a solved level shows them tightened.
    const bool solved = IsSolved();
    for (std::int32_t i = 0; i < kScrewCount; ++i)
        RestoreScrew(i, solved ? TightenedIn(i) : level.screws[static_cast<std::size_t>(i)]);
    m_dragged = nullptr;
}

DoorHandleScrewState CDoorHandleCore::TightenedIn(std::int32_t i) const
{
    DoorHandleScrewState screw;
    const Vector2 hole = HoleOf(i);
    screw.state = 2;
    screw.hole = i;
    screw.x = Minigames::StoredCoordinate(hole.x);
    screw.y = Minigames::StoredCoordinate(hole.y);
    return screw;
}

void CDoorHandleCore::RestoreScrew(std::int32_t i, const DoorHandleScrewState& saved)
{
    THolder<CHandleScrew> screw = m_board->GetScrews()[static_cast<std::size_t>(i)];
    if (saved.x == 0 && saved.y == 0) {
        screw->SetPosition(kOffBoard);
        m_scatterPending = true;
    } else {
        screw->SetPositionXY(static_cast<float>(saved.x), static_cast<float>(saved.y));
    }
    for (PartGetter part : {&CHandleScrew::GetShadow0, &CHandleScrew::GetScrew0, &CHandleScrew::GetShadow1,
                            &CHandleScrew::GetScrew1, &CHandleScrew::GetScrew2})
        SetScrewPartAlpha(*screw, part, 0);
    screw->state = saved.state;
    screw->hole = saved.hole;
    ShowState(*screw);
    m_screws.push_back(screw);
    m_flightEnds.emplace_back();
    auto number = Core::Make<CBackedLine>(*screw, Vector2{0, 0}, kSetNumberWidth, kSetNumberLayer, kSetNumberStyle);
    number->SetText(std::to_wstring(i));
    number->MoveTo({-(kSetNumberGap + number->PlateBounds().Width() / 2), 0});
    m_setNumbers.push_back(number);
    ShowSetNumbers();
    if (screw->hole >= 0) m_holeOwner[static_cast<std::size_t>(screw->hole)] = i;
}

void CDoorHandleCore::ShowState(CHandleScrew& screw)
{
    switch (screw.state) {
    case 0:
        SetScrewPartAlpha(screw, &CHandleScrew::GetScrew0, 1);
        SetScrewPartAlpha(screw, &CHandleScrew::GetShadow0, 1);
        break;
    case 1:
        SetScrewPartAlpha(screw, &CHandleScrew::GetScrew1, 1);
        SetScrewPartAlpha(screw, &CHandleScrew::GetShadow1, 1);
        break;
    case 2: SetScrewPartAlpha(screw, &CHandleScrew::GetScrew2, 1); break;
    default: break;
    }
}

void CDoorHandleCore::Init()
{
    TLevelCore::Init();
    if (m_scatterPending)
        SceneRunner()
            .AddAction(Core::CWaitAction::Create(kScatterDelay))
            ->AddFollowUp(Call(&CDoorHandleCore::ScatterScrews));
    if (IsSolved()) SetBusy(true);
}

void CDoorHandleCore::ScatterScrews()
{
    m_scatterPending = false;
    SetBusy(true);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_screws.size()); ++i) {
        // Shown at the start of the flight at once, not a frame later when the flight first steps.
        m_screws[static_cast<std::size_t>(i)]->SetPosition(kScatterFrom);
        m_screws[static_cast<std::size_t>(i)]->SetScaleXY(kScatterScale, kScatterScale);
        m_flightEnds[static_cast<std::size_t>(i)] = PlaceOf(i);
        AddAction(
            Core::CFlyAction::Create(m_screws[static_cast<std::size_t>(i)], kScatterSeconds,
                                     Core::DoLineStrategy<Vector2>::Create(kScatterFrom, PlaceOf(i)),
                                     Core::DoLineStrategy<Vector2>::Create({kScatterScale, kScatterScale}, {1, 1}),
                                     Core::MakeDoNothingStrategyFloat(), Core::MakeDoNothingStrategyFloat(), false));
    }
    AddAction(Core::CWaitAction::Create(kScatterDelay))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
}

void CDoorHandleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    ShowSetNumbers();
    TakeUpPressWhileBusy();
    MarkChosen();
    if (!IsClosed() && !IsBusy() && Core::Input::LeftButtonHeld()) LiftOnDrag(Core::Input::MousePosition());
    if (IsClosed() || IsBusy() || !m_dragged) return;
    if (!m_carrying && !Core::Input::LeftButtonHeld()) return;
    m_dragged->SetPosition(Core::Input::MousePosition() - kScreenCentre - m_grabOffset);
    MarkChosen();
}

// Each screw's number shows as much as its picture in a hole does: it comes and goes with it.
void CDoorHandleCore::ShowSetNumbers()
{
    for (std::size_t i = 0; i < m_screws.size() && i < m_setNumbers.size(); ++i) {
        CHandleScrew::Part set;
        const float alpha = m_screws[i]->GetScrew1(set) && set ? set->GetAlpha() : 0.0f;
        m_setNumbers[i]->Root()->SetAlpha(alpha);
        m_setNumbers[i]->Root()->SetVisible(alpha > 0.0f);
    }
}

std::optional<float> CDoorHandleCore::EntryLineBottom()
{
    // The plate's picture: the board's own bounds take in screws not yet scattered, far off it.
    const auto plate = m_board ? m_board->FindChild(L"back") : nullptr;
    if (!plate) return std::nullopt;
    return kScreenCentre.y + m_board->GetPosition().y + plate->GetPosition().y + plate->GetLocalBounds().top -
           kEntryLineGap;
}

// The loose screws rest in a row across the plate's middle, the lower holes (their names above
// them, their screws' tags below) under it: the band between is the one free of every piece. A remark
// at the foot would hide the lower screws and their tags.
std::optional<float> CDoorHandleCore::RemarkMiddle()
{
    if (!m_board) return std::nullopt;
    std::optional<float> rest;
    for (const auto& place : m_board->GetPlaces())
        if (place) rest = std::max(rest.value_or(place->GetPosition().y), place->GetPosition().y);
    if (!rest) return std::nullopt;
    std::optional<float> lower;
    for (const auto& hole : m_board->GetEmptyPlaces())
        if (hole && hole->GetPosition().y > *rest)
            lower = std::min(lower.value_or(hole->GetPosition().y), hole->GetPosition().y);
    if (!lower) return std::nullopt;
    // A resting screw reaches this far below its place; a hole's name stands this far above it.
    constexpr float kRestingScrewReach = 22.0f, kHoleNameReach = 40.0f;
    return kScreenCentre.y + m_board->GetPosition().y + (*rest + kRestingScrewReach + *lower - kHoleNameReach) / 2;
}

void CDoorHandleCore::MarkChosen()
{
    if (!m_chosen) return;
    CHandleScrew::Part picture;
    if (IsClosed() || !m_carrying || !m_dragged || !m_dragged->GetScrew0(picture) || !picture) {
        if (m_chosen->IsShown()) m_chosen->Hide();
        return;
    }
    const Core::Rect b = picture->GetBounds();
    m_chosen->Show(
        {b.left - kScreenCentre.x, b.right - kScreenCentre.x, b.top - kScreenCentre.y, b.bottom - kScreenCentre.y});
}

// The press kept from a busy moment, as it would have gone had the board been free: a press still
// held becomes a drag from where it was made, one already let go a click that lifts the screw.
void CDoorHandleCore::TakeUpPressWhileBusy()
{
    if (!m_pressWhileBusy || IsBusy()) return;
    const Vector2 point = *m_pressWhileBusy;
    m_pressWhileBusy.reset();
    if (IsClosed()) return;
    OnPress(point, Core::Input::KeyLButton);
    if (!Core::Input::LeftButtonHeld()) DropScrew(point);
}

bool CDoorHandleCore::HoldsItem() const { return Host() && !Host()->GetHeldItem().empty(); }

// Only the left button raises presses; the key code carries the last keyboard key.
void CDoorHandleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    m_settledByPress = false;
    m_liftOnDrag.reset();
    if (!m_board || m_board->GetWorldAlpha() < kLiveAlpha) return;
    if (IsBusy()) {
        // Only the short flights of play keep it: the scatter and a solved board take no press.
        if (!m_scatterPending && !IsSolved()) m_pressWhileBusy = point;
        return;
    }
    if (m_pressActive) {
        if (!m_carrying) return;
        // The press that ends a carry sets the screw down where the press is, also where it was
        // taken: the screw follows the pointer only on frames, and a press may come before one.
        m_carrying = false;
        if (m_dragged) m_dragged->SetPosition(point - kScreenCentre - m_grabOffset);
        m_settledByPress = true;
        SettleScrew();
        return;
    }
    if (m_carrying) return;
    m_pressActive = true;
    m_pressPoint = point;
    // With an item in hand the release of a click offers the item to a screw in a hole, so the press
    // must not pull that screw out first: it leaves its hole only once the press drags it off.
    // Loose screws are lifted at once, the tool in hand or not.
    const bool holding = HoldsItem();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_screws.size()); ++i) {
        CHandleScrew& screw = *m_screws[static_cast<std::size_t>(i)];
        if (screw.state == 1 && Hits(screw, &CHandleScrew::GetScrew1, point)) {
            if (holding)
                m_liftOnDrag = i;
            else
                PickFromHole(i, point);
        } else if (screw.state == 0 && Hits(screw, &CHandleScrew::GetScrew0, point))
            PickLoose(i, point);
    }
}

// A screw set in a hole, pressed with the tool in hand, comes out as the press moves off the click's
// reach (also at a release that comes before a frame saw the move): then it is a drag, not a turn.
void CDoorHandleCore::LiftOnDrag(const Vector2& point)
{
    if (!m_liftOnDrag || m_dragged || !m_pressActive || Core::Distance(m_pressPoint, point) <= kClickSlack) return;
    const auto i = static_cast<std::size_t>(*m_liftOnDrag);
    m_liftOnDrag.reset();
    if (i >= m_screws.size() || m_screws[i]->state != 1) return;
    PickFromHole(static_cast<std::int32_t>(i), m_pressPoint);
    m_dragged->SetPosition(point - kScreenCentre - m_grabOffset);
}

bool CDoorHandleCore::Hits(CHandleScrew& screw, PartGetter part, const Vector2& point)
{
    CHandleScrew::Part out;
    return (screw.*part)(out) && out->HitTest(point);
}

void CDoorHandleCore::PickFromHole(std::int32_t i, const Vector2& point)
{
    Core::PlaySoundByName(kInSound, false, 0.0f);
    m_dragIndex = i;
    m_dragged = m_screws[static_cast<std::size_t>(i)];
    m_flightEnds[static_cast<std::size_t>(i)].reset();
    m_holeOwner[static_cast<std::size_t>(m_dragged->hole)] = -1;
    m_dragged->hole = -1;
    m_grabOffset = point - kScreenCentre - m_dragged->GetPosition();
    m_dragged->state = 0;
    Fade(*m_dragged, &CHandleScrew::GetScrew0, 1, kMoveSeconds);
    Fade(*m_dragged, &CHandleScrew::GetScrew1, 0, kMoveSeconds);
    Fade(*m_dragged, &CHandleScrew::GetShadow1, 0, kShadowSeconds);
}

void CDoorHandleCore::PickLoose(std::int32_t i, const Vector2& point)
{
    m_dragged = m_screws[static_cast<std::size_t>(i)];
    m_flightEnds[static_cast<std::size_t>(i)].reset();
    m_dragged->hole = -1;
    m_dragged->state = 0;
    m_grabOffset = point - kScreenCentre - m_dragged->GetPosition();
    m_dragIndex = i;
    Fade(*m_dragged, &CHandleScrew::GetShadow0, 0, kShadowSeconds);
}

void CDoorHandleCore::OnClick(const Vector2& point, Core::Input::Key key)
{
    LiftOnDrag(point);
    // The base raises the click event first: the host offers a held item through it.
    TLevelCore::OnClick(point, key);
    m_liftOnDrag.reset();
    DropScrew(point);
}

void CDoorHandleCore::OnClickOutside(const Vector2& point, Core::Input::Key key)
{
    LiftOnDrag(point);
    TLevelCore::OnClickOutside(point, key);
    m_liftOnDrag.reset();
    m_carrying = false;
    DropScrew(point);
}

void CDoorHandleCore::DropScrew(const Vector2& point)
{
    if (m_dragged && !m_carrying && Core::Distance(m_pressPoint, point) <= kClickSlack && m_pressActive) {
        m_carrying = true;
        return;
    }
    if (m_carrying) return;
    SettleScrew();
}

void CDoorHandleCore::SettleScrew()
{
    m_pressActive = false;
    if (!m_dragged) return;
    SetBusy(true);
    THolder<CHandleScrew> screw = std::move(m_dragged);
    for (std::int32_t j = 0; j < kScrewCount; ++j) {
        if (m_holeOwner[static_cast<std::size_t>(j)] != -1 ||
            Core::Distance(screw->GetPosition(), HoleOf(j)) >= kHoleReach)
            continue;
        Core::PlaySoundByName(kInSound, false, 0.0f);
        m_holeOwner[static_cast<std::size_t>(j)] = m_dragIndex;
        screw->hole = j;
        screw->state = 1;
        Fade(*screw, &CHandleScrew::GetScrew0, 0, kMoveSeconds);
        Fade(*screw, &CHandleScrew::GetScrew1, 1, kMoveSeconds);
        m_flightEnds[static_cast<std::size_t>(m_dragIndex)] = HoleOf(j);
        SceneRunner()
            .AddAction(Core::CFlyAction::Create(
                screw, kMoveSeconds, Core::DoLineStrategy<Vector2>::Create(screw->GetPosition(), HoleOf(j)),
                Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                Core::MakeDoNothingStrategyFloat(), false))
            ->AddFollowUp(MakeFade(*screw, &CHandleScrew::GetShadow1, 1, kShadowSeconds))
            ->AddFollowUp(Call(&CDoorHandleCore::ClearBusyStep));
        return;
    }
    // The way home runs on the core's own runner.
    AddAction(FlyHome(m_dragIndex))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CDoorHandleCore::PlayScrewOutSound)))
        ->AddFollowUp(MakeFade(*screw, &CHandleScrew::GetShadow0, 1, kShadowSeconds))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
}

std::int32_t CDoorHandleCore::UseItem(std::string item)
{
    m_pressActive = true;
    if (item != kScrewdriver) return 0;
    // The release that lifts a screw or sets a carried one down is not a turn of the tool, and the
    // tool stays in hand for the turns to come.
    const bool settled = std::exchange(m_settledByPress, false);
    if (m_dragged || settled) return 2;
    const Vector2 mouse = Core::Input::MousePosition();
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_screws.size()); ++i) {
        CHandleScrew& screw = *m_screws[static_cast<std::size_t>(i)];
        if (screw.state != 1 || !Hits(screw, &CHandleScrew::GetScrew1, mouse)) continue;
        SetBusy(true);
        if (screw.hole != i) {
            PopHome(i);
            return 2;
        }
        Core::PlaySoundByName(kInSound, false, 0.0f);
        screw.state = 2;
        Fade(screw, &CHandleScrew::GetScrew2, 1, kMoveSeconds);
        SceneRunner()
            .AddAction(MakeFade(screw, &CHandleScrew::GetScrew1, 0, kMoveSeconds))
            ->AddFollowUp(Call(&CDoorHandleCore::CheckSolved));
        Fade(screw, &CHandleScrew::GetShadow1, 0, kShadowSeconds);
        return IsComplete() ? 0 : 2;
    }
    return 0;
}

void CDoorHandleCore::PopHome(std::int32_t i)
{
    // Said, or the screw flying home looks like the tool failing.
    if (Host()) Host()->Remark(kWrongHoleRemark);
    CHandleScrew& screw = *m_screws[static_cast<std::size_t>(i)];
    screw.state = 0;
    Fade(screw, &CHandleScrew::GetScrew1, 0, kMoveSeconds);
    Fade(screw, &CHandleScrew::GetShadow1, 0, kShadowSeconds);
    Fade(screw, &CHandleScrew::GetScrew0, 1, kMoveSeconds);
    SceneRunner()
        .AddAction(FlyHome(i))
        ->AddFollowUp(MakeFade(screw, &CHandleScrew::GetShadow0, 1, kShadowSeconds))
        ->AddFollowUp(Call(&CDoorHandleCore::PlayScrewOutSound))
        ->AddFollowUp(Call(&CDoorHandleCore::ClearBusyStep));
    m_holeOwner[static_cast<std::size_t>(screw.hole)] = -1;
    screw.hole = -1;
}

bool CDoorHandleCore::IsComplete() const
{
    for (std::int32_t j = 0; j < static_cast<std::int32_t>(m_screws.size()); ++j)
        if (m_holeOwner[static_cast<std::size_t>(j)] != j || m_screws[static_cast<std::size_t>(j)]->state != 2)
            return false;
    return !m_screws.empty();
}

void CDoorHandleCore::CheckSolved()
{
    // Won already (at a store, before this check's turn came): nothing is left to check.
    if (IsSolved()) return;
    SetBusy(false);
    if (!IsComplete() || !CurrentLevel()) return;
    SetBusy(true);
    CurrentLevel()->solved = 1;
    Win();
}

void CDoorHandleCore::SettleMoves()
{
    if (IsComplete()) CheckSolved();
    TLevelCore::SettleMoves();
}

void CDoorHandleCore::PlayScrewOutSound() { Core::PlaySoundByName(kOutSound, false, 0.0f); }

Core::CActionWorker& CDoorHandleCore::SceneRunner()
{
    if (Host()) return Host()->GetActions();
    return *this;
}

// A step of the core's from the scene player's runner: it does nothing once the core has closed.
THolder<Core::CActionBase> CDoorHandleCore::Call(void (CDoorHandleCore::*step)())
{
    return CCoreCallAction::Create(THolder<CMiniGameCoreBase>(this),
                                   [step](CMiniGameCoreBase& core) { (static_cast<CDoorHandleCore&>(core).*step)(); });
}

void CDoorHandleCore::ClearBusyStep() { ClearBusy(); }

THolder<Core::CActionBase> CDoorHandleCore::MakeFade(CHandleScrew& screw, PartGetter part, float to, float seconds)
{
    CHandleScrew::Part out;
    (screw.*part)(out);
    THolder<Core::CActionBase> fade =
        Core::MakeFadeAction(out, seconds, Core::DoLineStrategy<float>::Create(out ? out->GetAlpha() : to, to), false);
    return fade;
}

void CDoorHandleCore::Fade(CHandleScrew& screw, PartGetter part, float to, float seconds)
{
    SceneRunner().AddAction(MakeFade(screw, part, to, seconds));
}

THolder<Core::CActionBase> CDoorHandleCore::FlyHome(std::int32_t i)
{
    const THolder<CHandleScrew>& screw = m_screws[static_cast<std::size_t>(i)];
    m_flightEnds[static_cast<std::size_t>(i)] = PlaceOf(i);
    return Core::CFlyAction::Create(screw, kMoveSeconds,
                                    Core::DoLineStrategy<Vector2>::Create(screw->GetPosition(), PlaceOf(i)),
                                    Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                    Core::MakeDoNothingStrategyFloat(), false);
}

// Where screw i comes to rest: where its flight under way ends, else where it stands.
Vector2 CDoorHandleCore::RestingPlace(std::int32_t i) const
{
    const auto k = static_cast<std::size_t>(i);
    return k < m_flightEnds.size() && m_flightEnds[k] ? *m_flightEnds[k] : m_screws[k]->GetPosition();
}

Vector2 CDoorHandleCore::PlaceOf(std::int32_t i) const
{
    return m_board->GetPlaces()[static_cast<std::size_t>(i)]->GetPosition();
}

Vector2 CDoorHandleCore::HoleOf(std::int32_t j) const
{
    return m_board->GetEmptyPlaces()[static_cast<std::size_t>(j)]->GetPosition();
}

void CDoorHandleCore::Reset()
{
    m_pressWhileBusy.reset();
    m_liftOnDrag.reset();
    if (!m_board) return;
    SetBusy(true);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m_screws.size()); ++i) {
        CHandleScrew& screw = *m_screws[static_cast<std::size_t>(i)];
        screw.hole = -1;
        screw.state = 0;
        Core::CActionWorker& runner = SceneRunner();
        runner.AddAction(FlyHome(i));
        runner.AddAction(MakeFade(screw, &CHandleScrew::GetScrew0, 1, kMoveSeconds))
            ->AddFollowUp(MakeFade(screw, &CHandleScrew::GetShadow0, 1, kShadowSeconds));
        runner.AddAction(MakeFade(screw, &CHandleScrew::GetScrew1, 0, kMoveSeconds))
            ->AddFollowUp(Call(&CDoorHandleCore::PlayScrewOutSound))
            ->AddFollowUp(MakeFade(screw, &CHandleScrew::GetShadow1, 0, kShadowSeconds));
        runner.AddAction(MakeFade(screw, &CHandleScrew::GetScrew2, 0, kMoveSeconds));
        m_holeOwner[static_cast<std::size_t>(i)] = -1;
    }
    m_dragged = nullptr;
    m_carrying = m_pressActive = false;
    SceneRunner()
        .AddAction(Core::CWaitAction::Create(kResetSeconds))
        ->AddFollowUp(Call(&CDoorHandleCore::ClearBusyStep));
}

void CDoorHandleCore::SaveState()
{
    TLevelCore::SaveState();
    DoorHandleLevelState* level = CurrentLevel();
    if (!level || m_screws.size() != level->screws.size()) return;
    level->screwCount = static_cast<std::int32_t>(m_screws.size());
    for (std::size_t j = 0; j < m_screws.size(); ++j) {
        DoorHandleScrewState& saved = level->screws[j];
        const Vector2 at = RestingPlace(static_cast<std::int32_t>(j));
        saved.x = Minigames::StoredCoordinate(at.x);
        saved.y = Minigames::StoredCoordinate(at.y);
        saved.state = m_screws[j]->state;
        saved.hole = m_screws[j]->hole;
    }
}

void CDoorHandleCore::ShowEntryMessage() { RemarkLevelEntry("doorhandle_entry", WithoutLevel::BaseEntry); }

void CDoorHandleCore::OnClose()
{
    TLevelCore::OnClose();
    m_pressWhileBusy.reset();
    m_liftOnDrag.reset();
    m_chosen = nullptr;
    m_setNumbers.clear();
    m_screws.clear();
    m_flightEnds.clear();
    m_dragged = nullptr;
    if (m_board) m_board->Remove(false);
    m_board = nullptr;
}

} // namespace Minigames
