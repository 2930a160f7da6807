// A comic's bubble shows only with its words in it: the warning bubble of the screwdriver's comic
// (its second page, whose words stand on the layer where a clip window ends) reads while the page
// plays, and still reads on the page's resting place after the page was turned at once.
#include "support/ComicRun.h"
#include "game/screens/Comix.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ComicBubbleKeepsItsWordsRunTest : public blindlast::ComicRun, public testing::WithParamInterface<bool> {
protected:
    // The caption's red letters seen in this frame, inside its written words.
    int WordsInk(Core::CLabel& caption)
    {
        return RedInk(caption.GetTextBlock() ? caption.GetTextBlock()->GetBounds() : caption.GetBounds());
    }
    // A quick click on the cut scene's page button.
    void TurnPage() { ClickAt(912.0f, 24.0f); }
};

TEST_P(ComicBubbleKeepsItsWordsRunTest, TheWarningBubbleReads)
{
    const bool turnedAtOnce = GetParam();
    const auto screen = OpenCutScene("CutScene0606");
    ASSERT_TRUE(screen);
    const Core::THolder<Core::CComponent> root(screen);
    Core::THolder<Core::CComponent> page;
    const auto inSight = [&](const wchar_t* name) {
        return RunUntil(
            [&] {
                page = Find(root, name);
                return page && page->IsVisible() && page->GetWorldAlpha() > 0.99f;
            },
            2000);
    };
    ASSERT_TRUE(inSight(L"Comix8_page1")) << "the comic's first page never came";
    const auto comic = Core::DynamicCast<Screens::CComix>(Find(root, L"Comix81"));
    ASSERT_TRUE(comic);
    if (turnedAtOnce) {
        TurnPage();
        ASSERT_TRUE(RunUntil([&] { return !comic->IsBusy(); }, 300));
        TurnPage(); // the second page turned the moment it came
        ASSERT_TRUE(inSight(L"Comix8_page3"));
        RunFrames(90); // the second page rests on its place
    } else {
        ASSERT_TRUE(inSight(L"Comix8_page2"));
    }
    const auto warning = CaptionOf(Find(root, L"Comix8_page2"));
    ASSERT_TRUE(warning);
    if (!turnedAtOnce) ASSERT_TRUE(RunUntil([&] { return warning->GetWorldAlpha() > 0.99f; }, 600));
    const int ink = WordsInk(*warning);
    if (ink <= 60) SavePngIfAsked(std::string("comic-bubble-empty-") + (turnedAtOnce ? "turned" : "played"));
    EXPECT_GT(ink, 60) << "the warning's bubble shows without its words";
}

INSTANTIATE_TEST_SUITE_P(Ways, ComicBubbleKeepsItsWordsRunTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "TurnedAtOnce" : "Played"; });

} // namespace
