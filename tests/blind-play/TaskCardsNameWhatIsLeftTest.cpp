// A task card names the objects still to find on it, after each find and after a restart in the
// middle of the search, and its words show on the screen.
#include "SearchRun.h"
#include "core2/StringUtils.h"

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAreArray;
using testing::IsEmpty;

class TaskCardsNameWhatIsLeftTest : public blindplay::SearchRun {
protected:
    // The words of each card (the cards lie in a random order), each checked to be drawn on the screen.
    std::vector<std::string> ShownLines(const Screens::CGameScreen& level)
    {
        std::vector<std::string> lines;
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        for (const auto& card : Cards(level)) {
            const auto caption = CaptionOf(*card);
            if (!caption) continue;
            const std::string line = Core::WideToUtf8(caption->GetText());
            const Core::THolder<Core::CComponent> part(caption);
            EXPECT_THAT(check.CheckTextInside(line, part), IsEmpty());
            EXPECT_THAT(check.CheckUncovered(line, part), IsEmpty());
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(TaskCardsNameWhatIsLeftTest, EachCardNamesItsObjectsStillToFindAlsoAfterARestart)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    EXPECT_THAT(ShownLines(*level), UnorderedElementsAreArray({"Pipe, clock, lamp", "Cup, book, globe"}));
    Find(*level, "im_clock");
    EXPECT_THAT(ShownLines(*level), UnorderedElementsAreArray({"Pipe, lamp", "Cup, book, globe"}));
    Find(*level, "im_cup");
    EXPECT_THAT(ShownLines(*level), UnorderedElementsAreArray({"Pipe, lamp", "Book, globe"}));
    Find(*level, "im_lamp");
    EXPECT_THAT(ShownLines(*level), UnorderedElementsAreArray({"Last: pipe", "Book, globe"}));
    SavePngIfAsked("cards-three-found");

    const auto again = RestartIntoSearch();
    ASSERT_TRUE(again);
    EXPECT_THAT(ShownLines(*again), UnorderedElementsAreArray({"Last: pipe", "Book, globe"}));
    Find(*again, "im_globe");
    EXPECT_THAT(ShownLines(*again), UnorderedElementsAreArray({"Last: pipe", "Last: book"}));
}

} // namespace
