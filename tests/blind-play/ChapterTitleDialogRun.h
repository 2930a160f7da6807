#pragma once
// A chapter played from the title with its comics skipped, up to its title, and the dialog of the
// room that follows: the line it shows, and whether a click on or after the title paged it.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/DialogContainer.h"
#include "game/scene/DialogStrategy.h"
#include "game/screens/Comix.h"
#include "game/screens/CutScene.h"
#include "support/CheatMode.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace blindplay {

class ChapterTitleDialogRun : public gamescreentest::ScreenRunTest {
protected:
    // The chapter's cut screen with the title on show; null when the comics did not end there.
    Core::THolder<Screens::CCutSceneScreen> ChapterTitle(wchar_t chapter)
    {
        StartProgram();
        Profile().pendingDialogId.clear();
        testsupport::SetCheatMode(true);
        Type(std::wstring(1, chapter));
        testsupport::SetCheatMode(false);
        ClickAt(kPlayX, kPlayY);
        const auto cut = RunUntilTop<Screens::CCutSceneScreen>();
        if (!cut) return nullptr;
        Settle();
        for (int i = 0; i < 10; ++i) {
            const auto comic = cut->GetCutScene()->GetCurrentComic();
            if (comic && comic->GetPages().empty()) return cut;
            ClickAt(kSkipX, kSkipY);
            RunFrames(5);
        }
        return nullptr;
    }
    static Core::THolder<ISpy::CDialogContainer> Dialog()
    {
        const auto room = TopAs<Screens::CGameScreen>();
        if (!room || !room->GetPlayer()) return nullptr;
        const auto dialogs = Strategy<ISpy::CDialogStrategy>(*room);
        return dialogs ? dialogs->GetDialogWindow() : nullptr;
    }
    // The dialog's first reply with words (a line without words before it only introduces a speaker).
    static auto FirstSpoken(ISpy::CDialogContainer& dialog)
    {
        return std::find_if(dialog.Replies.begin(), dialog.Replies.end(),
                            [](const auto& reply) { return !reply->Pages.empty(); });
    }
    static std::wstring LineShown(const ISpy::CDialogContainer& dialog)
    {
        for (const auto& scroll : {dialog.SmallScroll, dialog.BigScroll})
            if (scroll && scroll->GetWorldAlpha() > 0.99f)
                if (const auto label = scroll->GetTextLabel()) return label->GetText();
        return L"";
    }

    // The player clicks on the title (clickAfter -1) or that many frames of 0.05 s after the room
    // showed: the dialog's first line (text id `firstLine`) stays to be read, and a later click pages.
    void ExpectFirstLineStays(wchar_t chapter, int clickAfter, const wchar_t* firstLine)
    {
        ASSERT_TRUE(ChapterTitle(chapter));
        if (clickAfter < 0) ClickAt(512, 384);
        ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
        if (clickAfter >= 0) {
            RunFrames(clickAfter);
            ClickAt(512, 384);
        }
        const std::wstring first = Core::GetTextByKey(firstLine);
        ASSERT_TRUE(RunUntil([&] { return Dialog() && !LineShown(*Dialog()).empty(); }, 100));
        RunFrames(10);
        const auto dialog = Dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->CurrentReply, FirstSpoken(*dialog)) << "the click paged the dialog";
        EXPECT_EQ(LineShown(*dialog), first);

        RunFrames(30);
        ClickAt(512, 384);
        RunFrames(30);
        EXPECT_NE(dialog->CurrentReply, FirstSpoken(*dialog)) << "a later click does not page on";
    }
};

// A test name for a click on the title (-1) or that many frames after the room showed.
inline std::string ChapterTitleClickName(int clickAfter)
{
    return clickAfter < 0 ? std::string("OnTheTitle") : "After" + std::to_string(clickAfter * 50) + "ms";
}

} // namespace blindplay
