#pragma once
// The journal: a book over the game screen. The left page of the first spread is the contents;
// the unlocked notes fill the pages three at a time, some as evidence pictures. The arrows turn
// two pages at a time and the book reopens where it was closed.
#include "game/screens/DialogBase.h"
#include "core2/Holder.h"
#include <cstdint>
#include <string>

namespace Screens {

class CJournalPage;

class CJournalScreen : public CDialogBase {
public:
    // The layout drawn over this dialog, which the game makes by name.
    static constexpr std::wstring_view kLayout = L"CJournalScreen";

    ~CJournalScreen() override;

    void Activate() override;
    void Init() override;
    // Escape is its Close.
    Core::THolder<Core::UI::CControlBase> WayOut() override;

    // The control's own OnClose (its close event) stays reachable beside the close button's.
    using CDialogBase::OnClose;
    virtual void OnClose(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                         Core::Input::Key key);
    virtual void OnPrevPage(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                            Core::Input::Key key);
    virtual void OnNextPage(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                            Core::Input::Key key);
    virtual void OnArrowEnter(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                              Core::Input::Key key);
    virtual void OnArrowLeave(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& point,
                              Core::Input::Key key);

    std::int32_t GetLeftIndex() const { return m_leftIndex; }
    std::int32_t GetRightIndex() const { return m_rightIndex; }
    std::int32_t GetRecordCount() const { return m_recordCount; }
    bool IsBusy() const { return m_busy; }
    // A turn that way leads to another spread (its arrow shows).
    bool CanTurn(bool next) const;
    const Core::THolder<CJournalPage>& GetLeftPage() const { return m_leftPage; }
    const Core::THolder<CJournalPage>& GetRightPage() const { return m_rightPage; }

    // The left index of the spread that shows a saved page index: scene play saves 0, 4, 10 ...,
    // the book 0, 6, 12 ...; both land on the spread that holds that page.
    static std::int32_t NormalisePage(std::int32_t saved);
    // A decimal integer offset of a record ("-5"); anything else counts as 0.
    static std::int32_t ParseRecordOffset(const std::wstring& text);

protected:
    // The count that the next turn tests; read from the profile on activation.
    void SetRecordCount(std::int32_t count) { m_recordCount = count; }

private:
    void ShowSpread();
    void BuildSpread();
    void TurnTo(std::int32_t left);
    Core::THolder<CJournalPage> BuildPage(std::int32_t index, bool left);
    void SetUpContents(CJournalPage& page) const;
    void PourPage(CJournalPage& page, std::int32_t index) const;
    void PourRecord(CJournalPage& page, int slot, std::int32_t record) const;
    bool ShowsNoRecord(std::int32_t left) const { return m_recordCount < left - 2; }
    void ClearBusy() { m_busy = false; }
    void DropPages();
    void FadeGlow(const Core::THolder<Core::UI::CControlBase>& arrow, float to);
    void ArrowEntered(Core::THolder<Core::UI::CControlBase> sender);
    void ArrowLeft(Core::THolder<Core::UI::CControlBase> sender);

    std::int32_t m_leftIndex = 0;
    std::int32_t m_rightIndex = 3;
    Core::THolder<CJournalPage> m_leftPage;
    Core::THolder<CJournalPage> m_rightPage;
    std::int32_t m_recordCount = 0;
    bool m_busy = false;
    std::int32_t m_turnFrom = 0;
};

// Pushed over the owner (the game screen).
Core::THolder<Core::UI::CScreenBase> PushJournalScreen(const Core::THolder<Core::UI::CScreenBase>& owner);

} // namespace Screens
