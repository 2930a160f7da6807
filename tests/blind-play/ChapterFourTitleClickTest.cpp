// Chapter 4's title and Officer Wendlow's first line: a click on the title, or one that falls just
// after it, or one that comes after long frames (the room loading on a busy machine), does not page
// the dialog: its first line stays on the screen to be read; a later click pages.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/DialogContainer.h"
#include "game/scene/DialogStrategy.h"
#include "game/screens/Comix.h"
#include "game/screens/CutScene.h"
#include "support/CheatMode.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

namespace {

using Core::THolder;

// When the player clicks: on the title (-1), or that many frames of 0.05 s after the room showed.
class ChapterFourTitleClickTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<int> {
protected:
    // Chapter 4 played from the title, its comics skipped: its cut screen with the title on show.
    THolder<Screens::CCutSceneScreen> ChapterTitle()
    {
        StartProgram();
        Profile().pendingDialogId.clear();
        testsupport::SetCheatMode(true);
        Type(L"4");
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
    static THolder<ISpy::CDialogContainer> Dialog()
    {
        const auto room = TopAs<Screens::CGameScreen>();
        if (!room || !room->GetPlayer()) return nullptr;
        const auto dialogs = Strategy<ISpy::CDialogStrategy>(*room);
        return dialogs ? dialogs->GetDialogWindow() : nullptr;
    }
    static std::wstring LineShown(const ISpy::CDialogContainer& dialog)
    {
        for (const auto& scroll : {dialog.SmallScroll, dialog.BigScroll})
            if (scroll && scroll->GetWorldAlpha() > 0.99f)
                if (const auto label = scroll->GetTextLabel()) return label->GetText();
        return L"";
    }
};

TEST_P(ChapterFourTitleClickTest, TheDialogsFirstLineStaysToBeRead)
{
    const int clickAfter = GetParam();
    ASSERT_TRUE(ChapterTitle());
    if (clickAfter < 0) ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    if (clickAfter >= 0) {
        RunFrames(clickAfter);
        ClickAt(512, 384);
    }
    const std::wstring first = Core::GetTextByKey(L"Dialogs.ch4_wellDeck_1");
    ASSERT_TRUE(RunUntil([&] { return Dialog() && !LineShown(*Dialog()).empty(); }, 100));
    RunFrames(10);
    const auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->CurrentReply, dialog->Replies.begin()) << "the click paged the dialog";
    EXPECT_EQ(LineShown(*dialog), first);

    RunFrames(30);
    ClickAt(512, 384);
    RunFrames(30);
    EXPECT_NE(dialog->CurrentReply, dialog->Replies.begin()) << "a later click does not page on";
}

class ChapterFourLongFramesTest : public ChapterFourTitleClickTest {};

TEST_F(ChapterFourLongFramesTest, LongFramesDoNotUseUpTheFirstLinesHold)
{
    ASSERT_TRUE(ChapterTitle());
    ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([] { return Dialog() && !LineShown(*Dialog()).empty(); }, 400));
    engine->QueueDeltas({1.5f, 1.5f});
    RunFrames(2);
    ClickAt(512, 384);
    RunFrames(10);
    const auto dialog = Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->CurrentReply, dialog->Replies.begin()) << "the click paged the dialog";
    EXPECT_EQ(LineShown(*dialog), Core::GetTextByKey(L"Dialogs.ch4_wellDeck_1"));
}

INSTANTIATE_TEST_SUITE_P(Clicks, ChapterFourTitleClickTest, testing::Values(-1, 1, 2, 5, 15, 25, 35),
                         [](const auto& info) {
                             return info.param < 0 ? std::string("OnTheTitle")
                                                   : "After" + std::to_string(info.param * 50) + "ms";
                         });

} // namespace
