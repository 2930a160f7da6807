// The object searches: their task cards, shadows and hint.
#include "SearchRun.h"
#include "core2/StringUtils.h"

#include <gmock/gmock.h>

// The hint in a search: its box asks for a task card and hides none of the objects the cards
// list, a press on a card then points the hint at one of that card's objects, also after a restart
// in the middle of the search; a click on a tutorial box closes it.
namespace {

using testing::HasSubstr;

class SearchHintPointsAtAListedObjectTest : public blindplay::SearchRun, public testing::WithParamInterface<bool> {
protected:
    // The hint's box, once it has faded in; null when none came.
    Core::THolder<ISpy::CTutorialCore> ShownBox(const Screens::CGameScreen& level)
    {
        const auto tutorials = Strategy<ISpy::CTutorialStrategy>(level);
        if (!tutorials) return nullptr;
        RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 60);
        return tutorials->GetBox();
    }
    static std::vector<std::string> Listed(const ISpy::CShopperCard& card)
    {
        std::vector<std::string> names;
        for (const auto& item : card.GetItems())
            names.push_back(item->GetObjectName());
        return names;
    }
};

TEST_P(SearchHintPointsAtAListedObjectTest, TheBoxAsksForACardAndThePickedCardsObjectIsShown)
{
    const bool restart = GetParam();
    auto level = EnterSearch();
    ASSERT_TRUE(level);
    Find(*level, "im_clock");
    if (restart) level = RestartIntoSearch();
    ASSERT_TRUE(level);

    ASSERT_TRUE(PressChargedHint(*level));
    const auto box = ShownBox(*level);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name, L"ChooseAnItem");
    SavePngIfAsked(restart ? "hint-box-after-restart" : "hint-box");
    EXPECT_THAT(Core::WideToUtf8(box->text), HasSubstr("task card")) << "the box does not say what to click";
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        for (const auto& card : Cards(*level))
            for (const auto& name : Listed(*card)) {
                const auto object = level->GetPlayer()->FindGameObject(name);
                EXPECT_TRUE(check.ShowsAt(*object, Middle(*level, name)))
                    << name << " lies under " << check.ShownAt(Middle(*level, name));
            }
    }

    const auto cards = Cards(*level);
    ASSERT_FALSE(cards.empty());
    const std::vector<std::string> listed = Listed(*cards.front());
    ClickAt(cards.front()->GetLook()->LocalToWorld({0, 0}));
    RunFrames(20);
    const std::optional<Core::Vector2> shown = EffectAt("Hint_HO");
    SavePngIfAsked(restart ? "hint-shown-after-restart" : "hint-shown");
    ASSERT_TRUE(shown) << "nothing points at an object";
    std::string pointed;
    for (const auto& name : listed)
        if (level->GetPlayer()->FindGameObject(name)->GetPosition() == *shown) pointed = name;
    EXPECT_FALSE(pointed.empty()) << "the hint points at no object of the picked card";
}

INSTANTIATE_TEST_SUITE_P(Search, SearchHintPointsAtAListedObjectTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterARestart" : "AsFirstPlayed"; });

TEST_F(SearchHintPointsAtAListedObjectTest, AClickOnTheBoxsWordsClosesIt)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    ASSERT_TRUE(PressChargedHint(*level));
    const auto box = ShownBox(*level);
    ASSERT_TRUE(box);
    const Core::Rect words = box->GetBox()->GetTextBox()->GetBounds();
    ClickAt((words.left + words.right) / 2, (words.top + words.bottom) / 2);
    RunFrames(20);
    EXPECT_FALSE(Strategy<ISpy::CTutorialStrategy>(*level)->GetBox()) << "the box stays after a click on it";
}

} // namespace

namespace {

class TutorialCheckBoxTest : public blindplay::SearchRun {};

// The first box a player meets offers its check box: a click on it ticks it and keeps the box up.
TEST_F(TutorialCheckBoxTest, AClickOnTheCheckBoxTicksItAndKeepsTheBox)
{
    const Screen room = ReachTheDoor();
    ASSERT_TRUE(room);
    ClickAt(170, 330); // the door: the search's first box, the player's first
    RunUntil([&] {
        const auto top = TopAs<Screens::CGameScreen>();
        return top && top != room && top->GetPlayer();
    });
    Settle();
    const Screen level = TopAs<Screens::CGameScreen>();
    ASSERT_TRUE(level && level->GetPlayer());
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }));
    const auto box = tutorials->GetBox();
    const auto check = box->GetBox()->GetDontShowCheckBox();
    ASSERT_TRUE(check && check->IsVisible());
    const Core::Rect b = check->GetBounds();
    ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    RunFrames(20);
    EXPECT_EQ(tutorials->GetBox(), box) << "the click on the check box closed the box";
    EXPECT_EQ(Profile().showTutorials, 0) << "the click did not tick the check box";
}

} // namespace

// A task card names the objects still to find on it, after each find and after a restart in the
// middle of the search, and its words show on the screen.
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

// A found object takes its shadow with it: once the cup is found, its shadow picture is gone from the
// search at once, not only when the search is entered again.
namespace blindplay {
namespace {

class FoundShadowGoesTest : public SearchRun {};

TEST_F(FoundShadowGoesTest, TheCupsShadowGoesWithTheCup)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto shadow = level->GetPlayer()->FindGameObject("sh_cup");
    ASSERT_TRUE(shadow && shadow->IsVisible() && shadow->GetWorldAlpha() > 0.5f) << "no shadow to start with";
    Find(*level, "im_cup");
    RunFrames(20);
    const auto left = level->GetPlayer()->FindGameObject("sh_cup");
    EXPECT_FALSE(left && left->IsVisible() && left->GetWorldAlpha() > 0.05f) << "the shadow stays after the find";
}

} // namespace
} // namespace blindplay
