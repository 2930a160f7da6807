/*
 * Shows the unlocked notes as a book of two-page spreads. Activate reads the note count and the
 * saved page from the profile and builds the first spread. An arrow click goes through TurnTo,
 * which fades the old pages out and queues ShowSpread to drop them and build the new ones.
 * m_leftIndex names the spread and m_rightIndex is kept 3 above it. m_busy turns arrow clicks away
 * from the start of a turn until ClearBusy runs.
 */
#include "game/screens/JournalScreen.h"
#include "anims/controls/Buttons.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "state/ProfileRanges.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/FlyAction.h"
#include "core2/InputManager.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/JournalPage.h"
#include <cwctype>
#include <vector>

using namespace State;

using namespace Core;

namespace Screens {

namespace {

constexpr const char* kPageSound = "55_Journal pages turned";
constexpr std::int32_t kScreenLayer = 10000;
constexpr float kPageFade = 0.3f;
constexpr float kGlowFade = 0.2f;
// The step between left indices, which run 0, 6, 12 and so on: two pages of three slots each.
constexpr std::int32_t kSpread = 6;
constexpr Vector2 kLeftPagePlace{-228.0f, -20.0f};
constexpr Vector2 kRightPagePlace{224.0f, -20.0f};
constexpr float kLineMargin = 22.0f;
constexpr float kLineHeight = 2.0f;

THolder<CActionBase> Fade(THolder<CComponent> component, float from, float to, float seconds)
{
    return MakeFadeAction(std::move(component), seconds, DoLineStrategy<float>::Create(from, to), false);
}

// The kind is the suffix's last letter; a picture is tested first.
enum class RecordKind { Text, Picture, Empty };
// Case does not matter. Any other last letter, or an empty suffix, means text.
RecordKind KindOf(const std::wstring& suffix)
{
    const wchar_t last = suffix.empty() ? L'\0' : static_cast<wchar_t>(std::towupper(suffix.back()));
    if (last == L'I') return RecordKind::Picture;
    if (last == L'E') return RecordKind::Empty;
    return RecordKind::Text;
}

struct RecordParts {
    std::wstring text;
    Vector2 offset;
};
// Reads "text;x;y": "Note;-5;12" gives the text "Note" and the offset (-5, 12). Parts that are
// missing keep their defaults, and a semicolon inside the text would end it there.
RecordParts SplitRecord(const std::wstring& text)
{
    const std::vector<std::wstring> parts = SplitString(text, L";", -1);
    RecordParts out;
    if (!parts.empty()) out.text = parts[0];
    if (parts.size() > 1) out.offset.x = static_cast<float>(CJournalScreen::ParseRecordOffset(parts[1]));
    if (parts.size() > 2) out.offset.y = static_cast<float>(CJournalScreen::ParseRecordOffset(parts[2]));
    return out;
}

THolder<CLabel> TextLabel(CJournalPage& page, int slot)
{
    switch (slot) {
    case 1: return page.GetText1();
    case 2: return page.GetText2();
    default: return page.GetText3();
    }
}

void SetSlotText(CJournalPage& page, int slot, const std::wstring& text)
{
    switch (slot) {
    case 1: page.SetText1(text); break;
    case 2: page.SetText2(text); break;
    default: page.SetText3(text); break;
    }
}

// The shift is relative, so a second call would move the label again; each page is made afresh,
// which keeps it to one shift.
void MoveBy(CComponent& component, const Vector2& offset) { component.SetPosition(component.GetPosition() + offset); }

// An entry of the contents gets its text, shows, and its line is cut to the text's width.
void ShowEntry(const THolder<CLabel>& label, const THolder<CSprite>& line, const wchar_t* key)
{
    if (!label) return;
    label->SetAlpha(1.0f);
    label->SetText(GetTextByKey(key));
    if (!line) return;
    // Measured after the new text is set, as the width depends on it. A text 100 wide gives a
    // scale of 122 by 2; empty or reversed bounds leave just the margin, 22.
    const Rect bounds = label->GetLocalBounds();
    const float width = bounds.right > bounds.left ? bounds.Width() : 0.0f;
    line->SetScaleXY(width + kLineMargin, kLineHeight);
}

void ShowLine(const THolder<CSprite>& line)
{
    if (line) line->SetAlpha(1.0f);
}

// The page's arrow: its one picture of the arrow image.
void ShowPageArrow(const THolder<CJournalPage>& page, bool show)
{
    if (!page) return;
    // The arrow is recognised by its texture, compared by pointer, not by a role name.
    const CTextureResource* arrow = Anims::GetTextureEntry(Anims::TextureId::JournalRecords_j_arrow).Get();
    for (const THolder<CComponent>& child : page->GetChildren())
        if (const THolder<CSprite> sprite = DynamicCast<CSprite>(child); sprite && sprite->GetResource().Get() == arrow)
            sprite->SetVisible(show);
}

bool HoldsItem(const ProfileRecord& profile, const std::string& item)
{
    for (const auto& entry : profile.inventory)
        if (entry.second.name == item) return true;
    return false;
}

} // namespace

CJournalScreen::~CJournalScreen()
{
    m_rightPage = nullptr;
    m_leftPage = nullptr;
}

std::int32_t CJournalScreen::NormalisePage(std::int32_t saved)
{
    if (saved <= 0) return 0;
    // A wild page from a damaged save must not overflow the page arithmetic below.
    if (saved > kMaxJournalIndex) saved = kMaxJournalIndex;
    // The spread with left index L shows notes L - 2 to L + 3, so 2 is added before the
    // whole-number division: 3 gives 6 * (5 / 6) = 0, 4 gives 6 * (6 / 6) = 6, and 9 gives 6 * (11
    // / 6) = 6.
    return kSpread * ((saved + 2) / kSpread);
}

std::int32_t CJournalScreen::ParseRecordOffset(const std::wstring& text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) negative = text[at++] == L'-';
    if (at == text.size()) return 0;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        // One stray character, even a space, voids the whole number: "12 " gives 0, not 12.
        if (text[at] < L'0' || text[at] > L'9') return 0;
        // With the limit tested after each digit, the value never passes 1000009, so it cannot
        // overflow however long the text is.
        value = value * 10 + (text[at] - L'0');
        if (value > 100000) return 0; // no page is that wide: a wild number is no offset
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

void CJournalScreen::Activate()
{
    CDialogBase::Activate();
    SetLayer(kScreenLayer);
    m_busy = true;
    const ProfileRecord& profile = CProfileManager::Current();
    // Must be set before BuildSpread, since the contents, the notes and the arrows all test it. It
    // is a copy: a note gained later does not count until it is read again.
    m_recordCount = profile.journalEntry;
    m_leftIndex = NormalisePage(profile.journalPage);
    m_rightIndex = m_leftIndex + 3;
    BuildSpread();
    for (const wchar_t* glow : {L"PrevGlow", L"NextGlow"})
        if (auto sprite = GetRole(glow)) sprite->SetAlpha(0.0f);
}

void CJournalScreen::Init()
{
    CDialogBase::Init();
    PlaySoundByName(kPageSound, false, 0.0f);
    DialogPattern::InitDialog(*this, DialogPattern::kDialogLayer, false);
    using ClickHandler = void (CJournalScreen::*)(THolder<UI::CControlBase>, const Vector2&, Input::Key);
    // OnClose is overloaded with the control's own close event, so the cast picks the click
    // handler; the bare name would be ambiguous.
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"CloseButton"),
                              MakeDelegate(this, static_cast<ClickHandler>(&CJournalScreen::OnClose)));
    DialogPattern::CaptionButton(GetRole<UI::CControlBase>(L"CloseButton"), L"BtnClose");
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"PrevButton"),
                              MakeDelegate(this, &CJournalScreen::OnPrevPage));
    DialogPattern::BindButton(GetRole<UI::CControlBase>(L"NextButton"),
                              MakeDelegate(this, &CJournalScreen::OnNextPage));
    for (const wchar_t* name : {L"PrevButton", L"NextButton"}) {
        const THolder<UI::CControlBase> arrow = GetRole<UI::CControlBase>(name);
        if (!arrow) continue;
        arrow->GetMouseEnterEvent().Add(MakeDelegate(this, &CJournalScreen::ArrowEntered));
        arrow->GetMouseLeaveEvent().Add(MakeDelegate(this, &CJournalScreen::ArrowLeft));
    }
}

THolder<UI::CControlBase> CJournalScreen::WayOut() { return GetRole<UI::CControlBase>(L"CloseButton"); }

void CJournalScreen::OnClose(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    PlaySoundByName(kPageSound, false, 0.0f);
    // Closing does not wait for m_busy, and TurnTo moves m_leftIndex at once, so a close in the
    // middle of a turn saves the spread being turned to.
    CProfileManager::Current().journalPage = m_leftIndex;
    Close(false);
}

void CJournalScreen::OnNextPage(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    // From the first spread this tests the count against 6 - 2: with 3 notes the book stays put,
    // with 4 it turns.
    if (m_busy || ShowsNoRecord(m_leftIndex + kSpread)) return;
    TurnTo(m_leftIndex + kSpread);
}

void CJournalScreen::OnPrevPage(THolder<UI::CControlBase>, const Vector2&, Input::Key)
{
    if (m_busy || m_leftIndex == 0) return;
    TurnTo(m_leftIndex - kSpread < 0 ? 0 : m_leftIndex - kSpread);
}

void CJournalScreen::TurnTo(std::int32_t left)
{
    // Kept so that ShowSpread can go back if the count no longer reaches the new spread when the
    // fades are over.
    m_turnFrom = m_leftIndex;
    m_leftIndex = left;
    m_rightIndex = left + 3;
    m_busy = true;
    // Each fade starts from the page's present alpha, so a page that is not fully shown yet does
    // not jump to full first.
    if (m_leftPage) AddAction(Fade(THolder<CComponent>(m_leftPage), m_leftPage->GetAlpha(), 0.0f, kPageFade));
    if (m_rightPage) QueueAction(Fade(THolder<CComponent>(m_rightPage), m_rightPage->GetAlpha(), 0.0f, kPageFade));
    QueueAction(CExecuteAction::Create(MakeDelegate(this, &CJournalScreen::ShowSpread)));
}

void CJournalScreen::ShowSpread()
{
    if (ShowsNoRecord(m_leftIndex)) {
        // The old spread comes back rather than leaving a blank book that no arrow can turn.
        m_leftIndex = m_turnFrom;
        m_rightIndex = m_turnFrom + 3;
        for (const auto& page : {m_leftPage, m_rightPage})
            if (page) AddAction(Fade(THolder<CComponent>(page), page->GetAlpha(), 1.0f, kPageFade));
        m_busy = false;
        return;
    }
    PlaySoundByName(kPageSound, false, 0.0f);
    // Must come before BuildSpread, which overwrites both holders and would leave the old pages
    // behind as children of the screen.
    DropPages();
    for (const wchar_t* glow : {L"PrevGlow", L"NextGlow"})
        if (auto sprite = GetRole(glow)) sprite->SetAlpha(0.0f);
    // Ends leftover glow fades that would work against the alpha just set. Done after BuildSpread,
    // it would also discard the page fades and the ClearBusy action, and the arrows would stay
    // dead.
    ClearActions();
    BuildSpread();
    // The pointer often still rests on the arrow just clicked, whose glow has been put out above.
    // It is lit again here, and FadeGlow keeps it dark if the new spread is the last that way.
    const Vector2 mouse = Input::GetInputManager().GetMousePosition();
    for (const wchar_t* name : {L"NextButton", L"PrevButton"}) {
        const THolder<UI::CControlBase> arrow = GetRole<UI::CControlBase>(name);
        if (arrow && arrow->HitTest(mouse)) {
            FadeGlow(arrow, 1.0f);
            break;
        }
    }
}

// Needs both indices set. A page that could not be made is an empty holder, which the later steps
// skip, so ClearBusy is added even then.
void CJournalScreen::BuildSpread()
{
    m_leftPage = BuildPage(m_leftIndex, true);
    m_rightPage = BuildPage(m_rightIndex, false);
    ShowPageArrow(m_leftPage, CanTurn(false));
    ShowPageArrow(m_rightPage, CanTurn(true));
    for (const auto& page : {m_leftPage, m_rightPage})
        if (page) AddAction(Fade(THolder<CComponent>(page), 0.0f, 1.0f, kPageFade));
    AddAction(CExecuteAction::Create(MakeDelegate(this, &CJournalScreen::ClearBusy)));
}

// The first spread has nothing before it, and a spread past the last note is never shown.
bool CJournalScreen::CanTurn(bool next) const { return next ? !ShowsNoRecord(m_leftIndex + kSpread) : m_leftIndex > 0; }

void CJournalScreen::DropPages()
{
    for (THolder<CJournalPage>* page : {&m_leftPage, &m_rightPage}) {
        // Clearing the holder alone would not take the page off the screen, which holds it as a
        // child.
        if (*page) (*page)->Remove(false);
        *page = nullptr;
    }
}

THolder<CJournalPage> CJournalScreen::BuildPage(std::int32_t index, bool left)
{
    THolder<CJournalPage> page = Anims::JournalRecords::TryCreate<CJournalPage>(left ? "jpage_left" : "jpage_right");
    if (!page) return page;
    if (left && index == 0) SetUpContents(*page);
    PourPage(*page, index);
    // Set before the page joins the screen, so that it cannot appear at full strength ahead of its
    // fade.
    page->SetAlpha(0.0f);
    page->SetPosition(left ? kLeftPagePlace : kRightPagePlace);
    AddChild(THolder<CComponent>(page));
    return page;
}

void CJournalScreen::SetUpContents(CJournalPage& page) const
{
    // ShowEntry only sizes the lines; ShowLine below makes them visible for the tasks that are
    // done.
    ShowEntry(page.GetJournalText(), page.GetLine1(), L"Texts.journal");
    ShowEntry(page.GetAttacheKeyText(), page.GetLine2(), L"Texts.attachekey");
    ShowEntry(page.GetPowderBrushText(), page.GetLine3(), L"Texts.powderbrush");
    ShowEntry(page.GetMapText(), page.GetLine4(), L"Texts.map");
    // The first two tasks are done before the book is ever opened, the other two once any note is
    // written: no task stays open that the walk never offers.
    ShowLine(page.GetLine1());
    ShowLine(page.GetLine2());
    const ProfileRecord& profile = CProfileManager::Current();
    if (m_recordCount > 0 || profile.mapAvailable) ShowLine(page.GetLine4());
    if (m_recordCount > 0 || HoldsItem(profile, "powderbrush")) ShowLine(page.GetLine3());
}

void CJournalScreen::PourPage(CJournalPage& page, std::int32_t index) const
{
    const auto& records = CGameData::Instance().journalEntries;
    if (index == 0) {
        // Record 0 belongs to the contents page and is poured whatever the note count, as plain
        // text without a look at its kind.
        if (records.empty()) return;
        const RecordParts parts = SplitRecord(records[0].text);
        if (const THolder<CLabel> label = page.GetText1()) MoveBy(*label, parts.offset);
        page.SetText1(parts.text);
        return;
    }
    // A page's index is the number of its last note: index 6 gives 3 * (5 / 3) = 3, so the slots
    // take notes 4, 5 and 6; index 9 gives 6, for notes 7 to 9.
    const std::int32_t first = 3 * ((index - 1) / 3);
    for (int slot = 1; slot <= 3; ++slot)
        PourRecord(page, slot, first + slot);
}

void CJournalScreen::PourRecord(CJournalPage& page, int slot, std::int32_t record) const
{
    const auto& records = CGameData::Instance().journalEntries;
    // Notes count from 1, so the record equal to m_recordCount is the last unlocked one and still
    // shows. The size test stops a count that runs beyond the table.
    if (record < 0 || m_recordCount < record || record >= static_cast<std::int32_t>(records.size())) return;
    const RecordParts parts = SplitRecord(records[static_cast<std::size_t>(record)].text);
    const THolder<CLabel> label = TextLabel(page, slot);
    switch (KindOf(records[static_cast<std::size_t>(record)].key)) {
    case RecordKind::Picture: {
        // A name that no picture has leaves the block empty.
        const THolder<CContainer> picture = Anims::JImages::TryCreate(parts.text);
        // The slot's label is the picture's anchor for place and layer, so without it the picture
        // is not added.
        if (!picture || !label) return;
        page.AddChild(THolder<CComponent>(picture));
        picture->SetPosition(label->GetPosition() + parts.offset);
        picture->SetLayer(label->GetLayer() + 1);
        return;
    }
    // An empty record still uses up its slot, so the notes after it keep their places.
    case RecordKind::Empty: return;
    case RecordKind::Text:
        if (label) MoveBy(*label, parts.offset);
        SetSlotText(page, slot, parts.text);
        return;
    }
}

void CJournalScreen::FadeGlow(const THolder<UI::CControlBase>& arrow, float to)
{
    // Any sender other than the previous button, even an empty holder, is taken for the next one.
    const bool prev = arrow && arrow == GetRole<UI::CControlBase>(L"PrevButton");
    const THolder<CComponent> glow = GetRole(prev ? L"PrevGlow" : L"NextGlow");
    // A corner lights up only where a page turns: a lit corner that does nothing misleads.
    if (to > 0.0f && !CanTurn(!prev)) return;
    // Fading out skips the test above, so a lit glow can go dark even where its arrow no longer
    // turns.
    if (glow) AddAction(Fade(glow, glow->GetAlpha(), to, kGlowFade));
}

void CJournalScreen::OnArrowEnter(THolder<UI::CControlBase> sender, const Vector2&, Input::Key)
{
    FadeGlow(sender, 1.0f);
}

void CJournalScreen::OnArrowLeave(THolder<UI::CControlBase> sender, const Vector2&, Input::Key)
{
    FadeGlow(sender, 0.0f);
}

// The enter and leave events pass only a sender; these two adapters fill in an empty point and key
// for the virtual handlers.
void CJournalScreen::ArrowEntered(THolder<UI::CControlBase> sender) { OnArrowEnter(sender, Vector2{}, Input::Key{}); }

void CJournalScreen::ArrowLeft(THolder<UI::CControlBase> sender) { OnArrowLeave(sender, Vector2{}, Input::Key{}); }

THolder<UI::CScreenBase> PushJournalScreen(const THolder<UI::CScreenBase>& owner)
{
    return PushDialog<CJournalScreen>(owner);
}

} // namespace Screens
