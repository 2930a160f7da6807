// A quick click (pressed and let go within one frame, as a desktop tool clicks) closes a tutorial box
// wherever it falls, but on the box's check box, which it ticks; the hint's card prompt goes once a
// card is picked; a room's cheat key answers while a box is up. Whether the box is gone is read from what the frame shows where its words stood.
#include "SearchRun.h"
#include "support/CheatMode.h"

#include <gmock/gmock.h>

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
