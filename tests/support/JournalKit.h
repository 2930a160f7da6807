#pragma once
// The real program over the build's demo content, started on the title; a player whose profile
// the test sets, and the journal pushed over the top screen or opened from the game screen.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "support/GameRunKit.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/JournalPage.h"
#include "game/screens/JournalScreen.h"
#include "families/layouts/Dialogs.h"
#include <string>

namespace journaltest {

// The screen with the count that the next turn tests open to change.
class CTestJournal : public Anims::CJournalScreenLayout {
public:
    using ::Screens::CJournalScreen::SetRecordCount;
};

class JournalRunTest : public gamescreentest::GameRunTest {
protected:
    // The program on its title and a player with that many unlocked records and saved page.
    void StartWith(std::int32_t records, std::int32_t savedPage)
    {
        StartProgram();
        State::CProfileManager::Instance().CreateProfile(L"Reader", false);
        State::CProfileManager::Instance().SelectProfile(L"Reader", false);
        Profile().pendingDialogId.clear();
        Profile().journalEntry = records;
        Profile().journalPage = savedPage;
    }

    // The journal over the top screen, its opening fade run out.
    template <class T = Screens::CJournalScreen>
    Core::THolder<T> Open()
    {
        Core::THolder<T> journal = Screens::PushDialog<T>(Top());
        RunFrames(10);
        return journal;
    }

    // A turn, then frames until both fades have run.
    void Turn(const Core::THolder<Screens::CJournalScreen>& journal, bool next)
    {
        if (next)
            journal->OnNextPage(nullptr, Core::Vector2{}, Core::Input::Key{});
        else
            journal->OnPrevPage(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(20);
    }

    static std::wstring Record(std::size_t i) { return State::CGameData::Instance().journalEntries.at(i).text; }
    static std::wstring TextOf(const Core::THolder<Core::CLabel>& label) { return label ? label->GetText() : L"?"; }
    static std::size_t SoundsRunning() { return Core::GetGameSound().GetRunningActions().size(); }
};

} // namespace journaltest
