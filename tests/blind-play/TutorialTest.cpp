// The tutorial boxes.
#include "SearchRun.h"
#include "blind-play/ChapterTitleDialogRun.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Sprite.h"
#include "core2/UI/CheckBox.h"
#include "game/scene/ScreenValueData.h"
#include "game/scene/TutorialStrategy.h"
#include "state/ProfileManager.h"
#include "support/CheatMode.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

// Every tutorial box shows its "Don't show" row (the check box and its words) inside the bubble,
// below the text and clear of it, and the check box starts clear.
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

// A quick click (pressed and let go within one frame, as a desktop tool clicks) closes a tutorial box
// wherever it falls, but on the box's check box, which it ticks; the hint's card prompt goes once a
// card is picked; a room's cheat key answers while a box is up. Whether the box is gone is read from what the frame shows where its words stood.
namespace {

enum class ClickPlace { Words, Beside, CheckBox };

class TutorialQuickClickTest : public blindplay::SearchRun, public testing::WithParamInterface<ClickPlace> {
protected:
    // The box of the strategy once it has faded in; null when none came.
    Core::THolder<ISpy::CTutorialCore> ShownBox(const Screens::CGameScreen& level)
    {
        const auto tutorials = Strategy<ISpy::CTutorialStrategy>(level);
        if (!tutorials) return nullptr;
        RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80);
        return tutorials->GetBox();
    }
    // Pressed and released in the same frame.
    void QuickClickAt(const Core::Vector2& p)
    {
        Pointer(p.x, p.y, 2);
        platform::FrameInput input;
        input.mouseX = p.x;
        input.mouseY = p.y;
        input.pressed.push_back(KeyLButton);
        input.released.push_back(KeyLButton);
        RunFrames(1, &input);
        RunFrames(20);
    }
    static Core::Vector2 MiddleOf(const Core::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // Who the frame shows at the point.
    std::string ShownAt(const Core::Vector2& p)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        return testsupport::PixelCheck(*engine, quads).ShownAt(p);
    }
};

TEST_P(TutorialQuickClickTest, AQuickClickClosesTheBoxButOnItsCheckBox)
{
    const ClickPlace place = GetParam();
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto box = ShownBox(*level);
    ASSERT_TRUE(box);
    const auto check = box->GetBox()->GetDontShowCheckBox();
    ASSERT_TRUE(check && check->IsVisible()) << "the player's first box offers no check box";
    const Core::Vector2 words = MiddleOf(box->GetBox()->GetTextBox()->GetBounds());
    const std::string boxLook = ShownAt(words);

    const Core::Vector2 at = place == ClickPlace::Words    ? words
                             : place == ClickPlace::Beside ? Core::Vector2{512, 700}
                                                           : MiddleOf(check->GetBounds());
    QuickClickAt(at);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    if (place == ClickPlace::CheckBox) {
        EXPECT_EQ(tutorials->GetBox(), box) << "the click on the check box closed the box";
        EXPECT_EQ(ShownAt(words), boxLook);
        EXPECT_EQ(Profile().showTutorials, 0) << "the click did not tick the check box";
        return;
    }
    EXPECT_FALSE(tutorials->GetBox()) << "the box stays after a quick click";
    EXPECT_NE(ShownAt(words), boxLook) << "the box's words still show";
}

INSTANTIATE_TEST_SUITE_P(Clicks, TutorialQuickClickTest,
                         testing::Values(ClickPlace::Words, ClickPlace::Beside, ClickPlace::CheckBox),
                         [](const auto& info) {
                             return info.param == ClickPlace::Words    ? "OnTheWords"
                                    : info.param == ClickPlace::Beside ? "BesideTheBox"
                                                                       : "OnTheCheckBox";
                         });

TEST_F(TutorialQuickClickTest, TheCardPromptGoesOnceACardIsPicked)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto first = ShownBox(*level);
    ASSERT_TRUE(first);
    QuickClickAt(MiddleOf(first->GetBox()->GetTextBox()->GetBounds()));
    ASSERT_TRUE(PressChargedHint(*level));
    const auto prompt = ShownBox(*level);
    ASSERT_TRUE(prompt);
    ASSERT_EQ(prompt->name, L"ChooseAnItem");
    const Core::Vector2 words = MiddleOf(prompt->GetBox()->GetTextBox()->GetBounds());
    const std::string promptLook = ShownAt(words);

    const auto cards = Cards(*level);
    ASSERT_FALSE(cards.empty());
    QuickClickAt(cards.front()->GetLook()->LocalToWorld({0, 0}));
    SavePngIfAsked("card-picked");
    EXPECT_TRUE(EffectAt("Hint_HO")) << "the pick showed no hint";
    EXPECT_FALSE(Strategy<ISpy::CTutorialStrategy>(*level)->GetBox()) << "the prompt stays after the pick";
    EXPECT_NE(ShownAt(words), promptLook) << "the prompt's words still show";
}

TEST_F(TutorialQuickClickTest, ARoomsCheatKeyAnswersWhileABoxIsUp)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto box = ShownBox(*level);
    ASSERT_TRUE(box);
    const auto wanted = level->GetPlayer()->GetSceneAnimation()->FindNextWanted();
    ASSERT_TRUE(wanted && wanted->IsVisible());
    testsupport::SetCheatMode(true);
    Type(L"z"); // finds the next listed object
    testsupport::SetCheatMode(false);
    RunFrames(40);
    EXPECT_FALSE(wanted->IsVisible()) << "the key found nothing while the box was up";
}

} // namespace

// A tutorial box's tail is a wedge of the bubble's own dark ground pointing out of the bubble's
// corner, with the room showing beside it: never a light card with a name too small to read.
// Read from the drawn frame of the player's first box.
namespace {

class TutorialTailLooksRunTest : public blindplay::SearchRun {
protected:
    void SetUp() override
    {
        SearchRun::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The one tail the box shows.
    static Core::THolder<Core::CSprite> ShownTail(ISpy::CTutorialBox& look)
    {
        for (const auto& tail :
             {look.GetTopLeftTail(), look.GetTopRightTail(), look.GetBottomLeftTail(), look.GetBottomRightTail()})
            if (tail && tail->GetWorldAlpha() > 0.5f) return tail;
        return nullptr;
    }
    // A point of the tail's square, as shares (0 to 1) of each side counted from the corner that lies
    // under the bubble towards the corner that points away.
    static Core::Vector2 TailPoint(const Core::Rect& tail, const Core::Rect& bubble, float alongX, float alongY)
    {
        const float cx = (bubble.left + bubble.right) / 2, cy = (bubble.top + bubble.bottom) / 2;
        const bool right = (tail.left + tail.right) / 2 > cx, below = (tail.top + tail.bottom) / 2 > cy;
        const float x0 = right ? tail.left : tail.right, x1 = right ? tail.right : tail.left;
        const float y0 = below ? tail.top : tail.bottom, y1 = below ? tail.bottom : tail.top;
        return {x0 + (x1 - x0) * alongX, y0 + (y1 - y0) * alongY};
    }
    static float Apart(const blindplay::Colour& a, const blindplay::Colour& b)
    {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
};

TEST_F(TutorialTailLooksRunTest, TheTailIsTheBubblesGroundPointingOut)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(tutorials);
    RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80);
    const auto box = tutorials->GetBox();
    ASSERT_TRUE(box && box->GetBox());
    const auto tail = ShownTail(*box->GetBox());
    ASSERT_TRUE(tail) << "the box shows no tail";
    const Core::Rect tailRect = tail->GetBounds(), boxRect = box->GetBox()->GetTextBox()->GetBounds();
    const Core::Vector2 point = TailPoint(tailRect, boxRect, 0.6f, 0.6f),
                        beside = TailPoint(tailRect, boxRect, 0.12f, 0.9f),
                        words = {(boxRect.left + boxRect.right) / 2, boxRect.top + 4};
    const blindplay::ScreenPixels shown(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("tutorial-tail");
    const blindplay::Colour tip = shown.At(static_cast<int>(point.x), static_cast<int>(point.y));
    const blindplay::Colour ground = shown.At(static_cast<int>(words.x), static_cast<int>(words.y));
    const blindplay::Colour besideShown = shown.At(static_cast<int>(beside.x), static_cast<int>(beside.y));

    // The room where the tail stood, once a click has closed the box.
    ClickAt(512, 700);
    RunFrames(20);
    ASSERT_FALSE(tutorials->GetBox());
    const blindplay::ScreenPixels room(*engine, [&] { RunFrames(1); });
    const blindplay::Colour roomBeside = room.At(static_cast<int>(beside.x), static_cast<int>(beside.y));

    EXPECT_LT(Apart(tip, ground), 40.0f) << "the tail's point is not the bubble's ground (" << tip.r << ", " << tip.g
                                         << ", " << tip.b << ")";
    EXPECT_LT(Apart(besideShown, roomBeside), 40.0f) << "beside the tail's wedge the room does not show";
}

} // namespace

// At the first chapter's start the officer's dialog and the journal's tutorial box both come: the
// box waits until the dialog has been read, so that one box shows at a time, one after the other.
namespace {

class TutorialAfterDialogRunTest : public blindplay::ChapterTitleDialogRun {
protected:
    static Core::THolder<ISpy::CTutorialCore> TutorialBox()
    {
        const auto room = TopAs<Screens::CGameScreen>();
        const auto tutorials = room ? Strategy<ISpy::CTutorialStrategy>(*room) : nullptr;
        return tutorials ? tutorials->GetBox() : nullptr;
    }
    // A box on the screen at least that opaque.
    static bool BoxShown(float alpha)
    {
        const auto box = TutorialBox();
        return box && box->IsVisible() && box->GetWorldAlpha() > alpha;
    }
};

TEST_F(TutorialAfterDialogRunTest, TheJournalsBoxFollowsTheOfficersDialog)
{
    ASSERT_TRUE(ChapterTitle(L'1'));
    ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    bool boxBesideTheDialog = false;
    for (int page = 0; page < 30 && Dialog(); ++page) {
        RunFrames(30);
        if (!Dialog()) break;
        if (BoxShown(0.01f)) boxBesideTheDialog = true;
        ClickAt(512, 384);
    }
    ASSERT_FALSE(Dialog()) << "the dialog did not end";
    EXPECT_FALSE(boxBesideTheDialog) << "a tutorial box showed beside the dialog";
    EXPECT_TRUE(RunUntil([] { return BoxShown(0.99f); }, 100)) << "no tutorial box followed the dialog";
}

} // namespace
