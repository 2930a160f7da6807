#include "game/screens/Comix.h"
#include "state/ProfileManager.h"
#include "anims/registry/TextureTable.h"
#include "core2/AnimationWaitAction.h"
#include "core2/ClipRect.h"
#include "core2/ComponentPictures.h"
#include "core2/DoLineStrategy.h"
#include "core2/DoNothingStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/ExecuteAction1.h"
#include "core2/FlyAction.h"
#include "core2/Label.h"
#include "core2/SetValueAction.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/WaitAction.h"
#include <algorithm>
#include <set>
#include <iterator>
#include <vector>
#include <utility>

using namespace State;

using namespace Core;

namespace Screens {

namespace {

struct PageCue {
    const wchar_t* page;
    const char* sound;
};

constexpr PageCue kPageCues[] = {
    {L"Comix5_page1", "Cut_alarm"},       {L"Comix5_page2", "cut_iceberg"},    {L"Comix9_page1", "shuddering"},
    {L"Comix9_page2", "Cut_shot_4sec"},   {L"Comix10_page3", "Cut_shot_3sec"}, {L"Comix10_page5", "Cut_oar_hit_3sec"},
    {L"Comix11_page1", "Cut_water_7sec"}, {L"Comix12_page1", "waves2"},        {L"Comix12_page2", "waves2a"},
    {L"Comix12_page3", "waves"},          {L"Comix12_page4", "waves"},         {L"Comix12_page5", "waves"},
};

// Every cue but the alarm, which outlives its own page.
constexpr const char* kStoppedCues[] = {"shuddering",    "cut_iceberg",      "Cut_shot_4sec",
                                        "Cut_shot_3sec", "Cut_oar_hit_3sec", "Cut_water_7sec",
                                        "waves2",        "waves2a",          "waves"};

constexpr const wchar_t* kAlarmPage = L"Comix5_page1";
constexpr const char* kAlarm = "Cut_alarm";
// The last page of the first comic stays where it played and keeps its raised order.
constexpr const wchar_t* kUnslidPage = L"Comix1_page3";

bool IsWords(const THolder<CComponent>& child)
{
    return DynamicCast<CLabel>(child) || child->GetName().starts_with(L"bubble");
}

// The page's lines shown whole at the moment it stands at.
std::set<const CComponent*> LinesWhole(const CContainer& page)
{
    std::set<const CComponent*> whole;
    for (const THolder<CComponent>& child : page.GetChildren())
        if (DynamicCast<CLabel>(child) && child->GetAlpha() >= 0.99f) whole.insert(child.Get());
    return whole;
}

void PlaceAt(CAnimation& page, float at)
{
    page.SetTime(at * page.GetLength());
    page.SetPosition(at);
}

// A page's words (its captions and the bubbles under them) go up by `lift` over every picture of
// every page, so that a later page, playing large in the middle or resting on its place, never
// covers what an earlier one said. Words inside a clip window stay in it: lifted, they would leave
// the window. A window runs from its opening clip to its closing one in drawing order (layer, then
// build order): words on the closing clip's layer but built after it are drawn outside, and stay
// with their bubble (lifted alone, the bubble would cover them). Their order among themselves,
// page by page, holds.
void LiftWords(CContainer& page, std::int32_t lift)
{
    using DrawOrder = std::pair<std::int32_t, std::size_t>;
    const CContainer::ChildList& children = page.GetChildren();
    std::vector<std::pair<DrawOrder, DrawOrder>> windows;
    DrawOrder opened{};
    bool open = false;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!DynamicCast<CClipRect>(children[i])) continue;
        const DrawOrder at{children[i]->GetLayer(), i};
        if (open) windows.emplace_back(opened, at);
        opened = at;
        open = !open;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const THolder<CComponent>& child = children[i];
        if (!child || !IsWords(child)) continue;
        const DrawOrder at{child->GetLayer(), i};
        bool clipped = false;
        for (const auto& [from, to] : windows)
            clipped = clipped || (from < at && at < to);
        if (!clipped) child->SetLayer(at.first + lift);
    }
}

// The words a page rolls through a window it opens and leaves open to its end (its last page's
// closing lines), with that window's clip.
std::pair<THolder<CComponent>, std::vector<THolder<CLabel>>> RollingWords(CContainer& page)
{
    const CContainer::ChildList& children = page.GetChildren();
    std::size_t clips = 0, last = children.size();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (DynamicCast<CClipRect>(children[i])) {
            ++clips;
            last = i;
        }
    if (clips % 2 == 0) return {};
    const std::pair<std::int32_t, std::size_t> opened{children[last]->GetLayer(), last};
    std::vector<THolder<CLabel>> words;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (const THolder<CLabel> label = DynamicCast<CLabel>(children[i]))
            if (std::pair<std::int32_t, std::size_t>{label->GetLayer(), i} > opened) words.push_back(label);
    return {children[last], words};
}

} // namespace

CComix::CComix() = default;

CComix::~CComix() { ComicFinished.Clear(); }

void CComix::OnUpdate(const float& dt)
{
    UpdateActions(dt);
    FitRollBands();
}

// Rolling lines cross the picture under them, its own words too: each line goes over a dark band
// across the window, just over the picture and under every line.
void CComix::MakeRollBands(CContainer& page)
{
    const auto [window, words] = RollingWords(page);
    if (!window) return;
    for (const THolder<CLabel>& line : words) {
        THolder<CSprite> band =
            CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, kRollBandColour);
        if (!band) return;
        band->SetLayer(window->GetLayer() - page.GetLayer() + 1); // in the window, over its pictures
        band->SetVisible(false);
        page.AddChild(THolder<CComponent>(band));
        m_rollBands.push_back({THolder<CContainer>(&page), line, band, window});
    }
}

void CComix::FitRollBands()
{
    for (const RollBand& roll : m_rollBands) {
        const THolder<CContainer> block = roll.words->GetTextBlock();
        const Rect words = block ? block->GetBounds() : Rect::Empty();
        roll.band->SetVisible(roll.words->IsVisible() && words.Width() > 0.0f && words.Height() > 0.0f);
        if (!roll.band->IsVisible()) continue;
        const Rect window = roll.window->GetBounds();
        const Vector2 topLeft = roll.page->WorldToLocal({window.left, words.top - kRollBandPadding});
        const Vector2 bottomRight = roll.page->WorldToLocal({window.right, words.bottom + kRollBandPadding});
        roll.band->SetPositionXY((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2);
        roll.band->SetScaleXY(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
    }
}

// A page that rolls its lines through a window plays last, large over the others: what the earlier
// pages said goes back under it, so that none of it shows through the window, under the lines.
void CComix::PutEarlierWordsAway(const THolder<CAnimation>& page)
{
    for (const auto& [name, earlier] : GetPages()) {
        if (earlier == THolder<CComponent>(page)) return;
        const THolder<CContainer> container = DynamicCast<CContainer>(earlier);
        if (!container) continue;
        for (const THolder<CComponent>& child : container->GetChildren())
            if (child && IsWords(child) && child->GetLayer() >= container->GetLayer() + kWordsLift)
                child->SetLayer(child->GetLayer() - kWordsLift);
    }
}

bool CComix::LeavesWindowOpen() const
{
    return IsVisible() && std::any_of(m_rollBands.begin(), m_rollBands.end(),
                                      [](const RollBand& roll) { return roll.page->IsVisible(); });
}

void CComix::OnClose()
{
    CControlBase::OnClose();
    Halt();
    ComicFinished.Clear();
    m_rollBands.clear();
}

void CComix::Halt()
{
    ClearActions();
    for (auto& [name, child] : GetPages()) {
        if (THolder<CAnimation> page = DynamicCastToAnimation(child))
            page->GetFinishedEvent().Remove(MakeDelegate(this, &CComix::OnPageFinished));
    }
}

THolder<CAnimation> CComix::GetCurrentPage()
{
    ChildMap& pages = GetPages();
    if (m_currentPage >= pages.size()) return nullptr;
    return DynamicCastToAnimation(std::next(pages.begin(), static_cast<std::ptrdiff_t>(m_currentPage))->second);
}

std::size_t CComix::PageFrom(std::size_t index)
{
    ChildMap& pages = GetPages();
    if (index >= pages.size()) return pages.size();
    auto it = std::next(pages.begin(), static_cast<std::ptrdiff_t>(index));
    for (; it != pages.end() && !DynamicCastToAnimation(it->second); ++it)
        ++index; // not a page: the generated classes never enter one
    return index;
}

std::wstring CComix::CurrentPageName()
{
    THolder<CAnimation> page = GetCurrentPage();
    return page ? page->GetName() : std::wstring();
}

void CComix::Start()
{
    m_busy = true;
    m_currentPage = PageFrom(0);
    if (!m_wordsLifted) {
        m_wordsLifted = true;
        for (const auto& [name, page] : GetPages())
            if (const THolder<CContainer> container = DynamicCast<CContainer>(page)) {
                MakeRollBands(*container); // before the lift: the lines are found by their place in the window
                LiftWords(*container, kWordsLift);
            }
    }
    // A page shows nothing until it is introduced: it is not drawn meanwhile, so that its pictures
    // are not loaded before the page is reached.
    for (const auto& [name, page] : GetPages())
        if (page) page->SetVisible(false);
    if (GetPages().empty()) {
        Play();
        QueueRaise(kNoPagesTime);
        return;
    }
    IntroducePage(kFirstWait, kFirstFade);
}

void CComix::IntroducePage(float wait, float fade)
{
    THolder<CAnimation> page = GetCurrentPage();
    if (!page) return;
    PutPlayerName(*page);
    if (std::any_of(m_rollBands.begin(), m_rollBands.end(),
                    [&](const RollBand& roll) { return roll.page == THolder<CContainer>(page); }))
        PutEarlierWordsAway(page);
    page->SetVisible(true);
    // Its pictures load during the wait before it fades in, not in the frame it first shows.
    LoadPictures(*page);
    page->GetFinishedEvent().Add(MakeDelegate(this, &CComix::OnPageFinished));
    page->SetLayer(page->GetLayer() + kRaise);

    THolder<CActionBase> first = CWaitAction::Create(wait);
    first->AddFollowUp(MakeFadeAction(page, fade, DoLineStrategy<float>::Create(0.0f, 1.0f), false))
        ->AddFollowUp(CSetValueAction<bool>::Create(&m_busy, false))
        ->AddFollowUp(CExecuteAction::Create(MakeDelegate(this, &CComix::PlayPageSound)))
        ->AddFollowUp(CAnimationWaitAction::Create(page, nullptr, false, false, 1.0f))
        ->AddFollowUp(CExecuteAction::Create(MakeDelegate(this, &CComix::StopPageSounds)));
    // A chain queued while the previous page still slides starts when the slide ends.
    QueueAction(first);
}

void CComix::PutPlayerName(CAnimation& page)
{
    const std::wstring name = CProfileManager::Instance().GetCurrentProfile().displayName;
    for (const THolder<CComponent>& child : page.GetChildren()) {
        if (THolder<CLabel> label = DynamicCast<CLabel>(child))
            label->SetText(FormatWithWString(label->GetText(), name));
    }
}

void CComix::OnPageFinished(THolder<CAnimation> page)
{
    if (!page) {
        RaiseFinished();
        return;
    }
    m_busy = true;
    page->GetFinishedEvent().Remove(MakeDelegate(this, &CComix::OnPageFinished));
    page->Stop();
    page->SetPosition(1.0f);
    // At its end a page's rolling lines have left its window; once it rests on its place the window
    // no longer holds them (the board's own clip comes before them), so they go, bands and all.
    for (const RollBand& roll : m_rollBands)
        if (roll.page == THolder<CContainer>(page)) roll.words->SetVisible(false);
    if (page->GetName() != kUnslidPage) QueueSlide(page);

    m_currentPage = PageFrom(m_currentPage + 1);
    if (m_currentPage >= GetPages().size()) {
        m_busy = false;
        QueueRaise(kEndWait);
        return;
    }
    IntroducePage(kLaterWait, kLaterFade);
}

void CComix::QueueSlide(const THolder<CAnimation>& page)
{
    ChildMap& places = GetPlaces();
    auto found = places.find(WideToUtf8(page->GetName()) + "_place");
    // A page without an anchor rests where it played, as the unslid page does.
    if (found == places.end() || !found->second) return;
    const CComponent& anchor = *found->second;
    THolder<CActionBase> slide =
        CFlyAction::Create(page, kSlideTime, DoLineStrategy<Vector2>::Create(page->GetPosition(), anchor.GetPosition()),
                           DoLineStrategy<Vector2>::Create(Vector2{1.0f, 1.0f}, anchor.GetScale()),
                           DoNothingStrategy<float>::Create(), DoNothingStrategy<float>::Create(), false);
    QueueAction(slide);
    slide->AddFollowUp(CExecuteAction1<THolder<CAnimation>>::Create(MakeDelegate(this, &CComix::OnPageArrived), page));
}

void CComix::OnPageArrived(THolder<CAnimation> page)
{
    page->SetLayer(page->GetLayer() - kRaise);
    page->SetPosition(1.0f);
}

void CComix::QueueRaise(float wait)
{
    THolder<CActionBase> pause = CWaitAction::Create(wait);
    QueueAction(pause);
    pause->AddFollowUp(CExecuteAction::Create(MakeDelegate(this, &CComix::RaiseFinished)));
}

void CComix::NextPage()
{
    StopPageSounds();
    if (GetPages().empty() && GetPlaces().empty()) {
        ClearActions();
        RaiseFinished();
    }
    if (m_busy) return;
    THolder<CAnimation> page = GetCurrentPage();
    if (!page) {
        // A slide still running stops where it stands; its arrival never comes.
        ClearActions();
        RaiseFinished();
        return;
    }
    // A press before a page's rolling lines have come up would end the comic with none of them
    // seen: it brings the first line up instead, and the roll plays on from there.
    if (RollYetToCome(page)) {
        SkipToRoll(page);
        return;
    }
    if (ShowNextLineWhole(page)) return;
    OnPageFinished(page);
}

// A bubble whose words change while its page plays (a line that goes before the page ends): a press
// with such a line yet to show whole brings it whole, and the page plays on from there, rather than
// ending the page with the line never read.
bool CComix::ShowNextLineWhole(const THolder<CAnimation>& page)
{
    const THolder<CContainer> container = DynamicCast<CContainer>(page);
    if (!container) return false;
    const float from = page->GetAnimPosition();
    const std::set<const CComponent*> seen = LinesWhole(*container);
    PlaceAt(*page, 1.0f);
    const std::set<const CComponent*> atEnd = LinesWhole(*container);
    const auto goesBeforeTheEnd = [&](const CComponent* line) { return !seen.contains(line) && !atEnd.contains(line); };
    for (float at = from + kRollSkipStep; at < 1.0f; at += kRollSkipStep) {
        PlaceAt(*page, at);
        const std::set<const CComponent*> now = LinesWhole(*container);
        if (std::any_of(now.begin(), now.end(), goesBeforeTheEnd)) return true;
    }
    PlaceAt(*page, from);
    return false;
}

// The page rolls lines through its window and every one of them is still below it.
bool CComix::RollYetToCome(const THolder<CAnimation>& page)
{
    bool rolls = false;
    for (const RollBand& roll : m_rollBands) {
        if (roll.page != THolder<CContainer>(page)) continue;
        rolls = true;
        const THolder<CContainer> block = roll.words->GetTextBlock();
        if (!block || block->GetBounds().top < roll.window->GetBounds().bottom) return false;
    }
    return rolls;
}

void CComix::SkipToRoll(const THolder<CAnimation>& page)
{
    const float length = page->GetLength();
    for (float at = page->GetAnimPosition(); at < 1.0f && RollYetToCome(page); at += kRollSkipStep) {
        page->SetTime(at * length);
        page->SetPosition(at);
    }
    FitRollBands();
}

void CComix::PlayPageSound()
{
    const std::wstring name = CurrentPageName();
    if (name.empty()) return;
    for (const PageCue& cue : kPageCues) {
        if (name == cue.page) {
            PlaySoundByName(cue.sound, false, 0.0f);
            return;
        }
    }
}

void CComix::StopPageSounds()
{
    // The stop that ends a page runs after its end has made the next page current, so the alarm
    // of the first page of the fifth comic sounds on into the second.
    const THolder<CAnimation> page = GetCurrentPage();
    if (!page || page->GetName() == kAlarmPage) StopSoundByName(kAlarm, 0.0f);
    for (const char* sound : kStoppedCues)
        StopSoundByName(sound, 0.0f);
}

void CComix::RaiseFinished() { ComicFinished.Invoke(); }

} // namespace Screens
