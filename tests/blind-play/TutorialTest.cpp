// Every tutorial box shows its "Don't show" row (the check box and its words) inside the bubble,
// below the text and clear of it, and the check box starts clear.
#include "blind-play/ChapterTitleDialogRun.h"
#include "core2/Sprite.h"
#include "core2/UI/CheckBox.h"
#include "game/scene/ScreenValueData.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kMargin = 4.0f;

class TutorialBoxRowRunTest : public blindplay::ChapterTitleDialogRun {
protected:
    static Core::THolder<ISpy::CTutorialStrategy> Tutorials()
    {
        const auto room = TopAs<Screens::CGameScreen>();
        return room ? Strategy<ISpy::CTutorialStrategy>(*room) : nullptr;
    }
    static bool BoxShown()
    {
        const auto tutorials = Tutorials();
        const auto box = tutorials ? tutorials->GetBox() : nullptr;
        return box && box->IsVisible() && box->GetWorldAlpha() > 0.99f;
    }
    // The chapter's first room once the officer has spoken and the journal's box has come.
    void ReachTheJournalBox()
    {
        ASSERT_TRUE(ChapterTitle(L'1'));
        ClickAt(512, 384);
        ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
        for (int page = 0; page < 30 && Dialog(); ++page) {
            RunFrames(30);
            if (Dialog()) ClickAt(512, 384);
        }
        ASSERT_FALSE(Dialog()) << "the dialog did not end";
        ASSERT_TRUE(RunUntil([] { return BoxShown(); }, 100)) << "no tutorial box followed the dialog";
    }
    void ShowFirstEver(const std::wstring& name)
    {
        State::CProfileManager::Current().shownTutorials.clear();
        TopAs<Screens::CGameScreen>()->GetPlayer()->SendValue(ISpy::ShowTutorial,
                                                              ISpy::CScreenValueData(Core::WideToUtf8(name)));
        RunUntil([] { return BoxShown(); }, 80);
    }
    // The bubble: the largest sprite of the look that is not a tail.
    static Core::Rect Bubble(ISpy::CTutorialBox& look)
    {
        Core::Rect best = Core::Rect::Empty();
        float bestArea = 0;
        for (const auto& part : look.GetChildren()) {
            const auto sprite = Core::DynamicCast<Core::CSprite>(part);
            if (!sprite || sprite == look.GetTopLeftTail() || sprite == look.GetTopRightTail() ||
                sprite == look.GetBottomLeftTail() || sprite == look.GetBottomRightTail())
                continue;
            const Core::Rect r = sprite->GetBounds();
            if (r.Width() > 0 && r.Width() * r.Height() > bestArea) {
                best = r;
                bestArea = r.Width() * r.Height();
            }
        }
        return best;
    }
    static std::string Describe(const Core::Rect& r)
    {
        return "(" + std::to_string(int(r.left)) + ", " + std::to_string(int(r.top)) + " to " +
               std::to_string(int(r.right)) + ", " + std::to_string(int(r.bottom)) + ")";
    }
    static void ExpectInsideBelow(const Core::Rect& part, const Core::Rect& bubble, float textBottom, const char* what)
    {
        EXPECT_GE(part.left, bubble.left + kMargin) << what << " " << Describe(part) << " out of " << Describe(bubble);
        EXPECT_LE(part.right, bubble.right - kMargin)
            << what << " " << Describe(part) << " out of " << Describe(bubble);
        EXPECT_LE(part.bottom, bubble.bottom - kMargin)
            << what << " " << Describe(part) << " out of " << Describe(bubble);
        EXPECT_GE(part.top, textBottom) << what << " " << Describe(part) << " over the text's lines (to " << textBottom
                                        << ")";
    }
    // The row as it shows: the mark only when ticked, the row whole or not at all, and inside the
    // bubble below the text.
    static void ExpectRowInPlace(ISpy::CTutorialCore& box)
    {
        ISpy::CTutorialBox& look = *box.GetBox();
        const auto check = look.GetDontShowCheckBox();
        const auto words = look.GetDontShowLabel();
        ASSERT_TRUE(check && words);
        const auto mark = check->GetCheckMark();
        ASSERT_TRUE(mark);
        EXPECT_FALSE(check->IsChecked()) << "the player never ticked it";
        EXPECT_FALSE(mark->IsVisible() && check->IsVisible()) << "the check box shows a mark, not ticked";
        EXPECT_EQ(check->IsVisible(), words->IsVisible()) << "the check box and its words apart";
        if (!check->IsVisible()) return;
        const Core::Rect bubble = Bubble(look);
        const float textBottom = look.GetTextLabel()->GetTextBlock()->GetBounds().bottom;
        ExpectInsideBelow(check->GetBounds(), bubble, textBottom, "the check box");
        for (const auto& label : {look.GetDontShowLabel(), look.GetDontShowLabel2()})
            if (label && label->IsVisible() && !label->GetText().empty())
                ExpectInsideBelow(label->GetTextBlock()->GetBounds(), bubble, textBottom, "the words");
    }
};

TEST_F(TutorialBoxRowRunTest, TheJournalBoxAfterTheDialogShowsItsRowRight)
{
    ReachTheJournalBox();
    SavePngIfAsked("journal-box");
    ExpectRowInPlace(*Tutorials()->GetBox());
}

TEST_F(TutorialBoxRowRunTest, EveryBoxMetFirstHasItsRowInsideBelowTheText)
{
    ReachTheJournalBox();
    for (const std::wstring& name : ISpy::CTutorialCore::Names()) {
        SCOPED_TRACE(Core::WideToUtf8(name));
        ShowFirstEver(name);
        const auto box = Tutorials()->GetBox();
        ASSERT_TRUE(box && box->GetBox());
        EXPECT_TRUE(box->GetBox()->GetDontShowCheckBox()->IsVisible()) << "a first box without its row";
        ExpectRowInPlace(*box);
        ClickAt(300, 300);
        RunFrames(20);
    }
}

} // namespace
