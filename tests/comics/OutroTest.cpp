// The seven chapter-title outros: their glue and rows against what is known of them, and their
// five seconds as the comic base plays them.
#include "ComicKit.h"
#include "families/comics/Outros.h"
#include "core2/AnimationUpdater.h"
#include "core2/FontCache.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/GeneratedConformance.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Core;

namespace comictest {
namespace {

// What is known of an outro besides its rows: a number label or not, the name's scale, and the
// timeline positions at which the number has fully appeared and the name has.
struct OutroFacts {
    // The positions are fractions of the five-second timeline, not seconds: 0.12 is reached at 0.6
    // s and 0.24 at 1.2 s.
    std::wstring asset;
    bool numbered;
    float nameScale;
    float numberShown; // the name starts to appear here (numbered outros)
    float nameShown;
};

// Fills one expectation from the facts and returns the problems found as texts, so that the caller
// can name the outro they belong to. T picks the outro class; all that differs between the cards
// comes in through f.
template <class T>
std::vector<std::string> CheckOutro(const OutroFacts& f)
{
    using E = testsupport::GeneratedExpectation<T>;
    using Values = std::array<std::optional<float>, 6>;
    // Gives only the sixth value, the alpha, and leaves the other five empty, so a fade probe
    // makes no statement about place, scale or rotation.
    const auto alpha = [](float a) {
        return Values{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, a};
    };
    E e;
    e.assetName = f.asset;
    // One step builds one child: four shared pieces and the name make five, and a number label
    // makes six.
    e.buildSteps = f.numbered ? 6 : 5;
    e.maps = std::vector<std::vector<std::string>>{{}, {}};
    e.tail = typename E::Timeline{5.0f, 1.0f, 0.0f, 5.0f, 0, false};
    // The first four children are the same on every card. The name starts with alpha 0 and is the
    // only one here whose scale depends on the outro.
    e.spots = {
        {L"tempComponent0", {0.0f, 0.0f, 1024.0f, 768.0f, 0.0f, 1.0f}, 2000},
        {L"tempComponent1", {0.0f, 300.0f, 1024.0f, 106.0f, 0.0f, 1.0f}, 2001},
        {L"tempComponent2", {0.0f, -300.0f, 1024.0f, -106.0f, 0.0f, 1.0f}, 2001},
        {L"tempComponent3", {0.0f, 0.0f, 1024.0f, 768.0f, 0.0f, 1.0f}, 2010},
        {L"tempComponent4", {0.0f, 20.0f, f.nameScale, f.nameScale, 0.0f, 0.0f}, 2005},
    };
    // Without a number the name starts to fade in at once. With one it waits until the number has
    // fully appeared.
    const float nameFrom = f.numbered ? f.numberShown : 0.0f;
    // The fade is linear, so half way through it the alpha is 0.5. With 0.12 and 0.24 the first
    // probe is at 0.18; for an unnumbered card with 0.2 it is at 0.1. The probes at 1.0 check that
    // the name and tempComponent2 hold to the end.
    e.probes = {
        {(nameFrom + f.nameShown) / 2.0f, true, L"tempComponent4", alpha(0.5f)},
        {f.nameShown, true, L"tempComponent4", alpha(1.0f)},
        {1.0f, true, L"tempComponent4", alpha(1.0f)},
        {1.0f, true, L"tempComponent2", Values{0.0f, -300.0f, 1024.0f, -106.0f, 0.0f, 1.0f}},
    };
    // The number is the last child, so the indices of the other five stay the same with or without
    // it.
    if (f.numbered) {
        e.spots.push_back({L"tempComponent5", {0.0f, -100.0f, 1.0f, 1.0f, 0.0f, 0.0f}, 2005});
        e.probes.push_back({f.numberShown / 2.0f, true, L"tempComponent5", alpha(0.5f)});
        e.probes.push_back({f.numberShown, true, L"tempComponent5", alpha(1.0f)});
        // The two fades must not overlap: at the position where the number reaches 1 the name is
        // still at 0.
        e.probes.push_back({f.numberShown, true, L"tempComponent4", alpha(0.0f)});
    }
    return testsupport::CheckGenerated(e);
}

class OutroTest : public ComicTest {};

TEST_F(OutroTest, EveryOutroKeepsTheGluesPromisesAndItsCard)
{
    // Each check is wrapped in a function because CheckOutro is a different instantiation for each
    // class, while the table needs one type.
    struct Row {
        const char* name;
        std::function<std::vector<std::string>()> check;
    };
    const Row rows[] = {
        {"Comix1_outro",
         [] {
             return CheckOutro<Anims::CComix1_outro>({L"Comix1_outro", true, 1.2f, 0.1f, 0.2f});
         }},
        {"Comix2_outro",
         [] {
             return CheckOutro<Anims::CComix2_outro>({L"Comix2_outro", true, 1.2f, 0.12f, 0.24f});
         }},
        {"Comix21_outro",
         [] {
             // The only card without a number. Its 0.0 for numberShown is not read, since
             // CheckOutro uses that field for numbered cards only.
             return CheckOutro<Anims::CComix21_outro>({L"Comix21_outro", false, 1.5f, 0.0f, 0.2f});
         }},
        {"Comix3_outro",
         [] {
             return CheckOutro<Anims::CComix3_outro>({L"Comix3_outro", true, 1.5f, 0.12f, 0.24f});
         }},
        {"Comix4_outro",
         [] {
             return CheckOutro<Anims::CComix4_outro>({L"Comix4_outro", true, 1.2f, 0.12f, 0.24f});
         }},
        {"Comix5_outro",
         [] {
             return CheckOutro<Anims::CComix5_outro>({L"Comix5_outro", true, 1.2f, 0.12f, 0.24f});
         }},
        {"Comix8_outro",
         [] {
             return CheckOutro<Anims::CComix8_outro>({L"Comix8_outro", true, 1.2f, 0.12f, 0.24f});
         }},
    };
    for (const Row& row : rows) {
        // ADD_FAILURE does not leave the test, so one run reports the problems of all rows.
        for (const std::string& problem : row.check())
            ADD_FAILURE() << row.name << ": " << problem;
    }
}

// What differs between labels: the text key and the vertical alignment, 2 for a name and 0 for a
// number. The other properties are the same for all and are checked in the loop.
struct LabelFacts {
    std::wstring key;
    std::int32_t vAlign;
};

TEST_F(OutroTest, TitlesAreChapterLabelsInTheirBoxes)
{
    struct Case {
        const char* outro;
        THolder<CContainer> (*make)();
        std::vector<LabelFacts> labels; // name, then number
    };
    // The digits of class and text key do not always agree: Comix21_outro takes the Chapter0 name
    // and Comix8_outro the Chapter6 texts. A key can't be derived from the class name, so each is
    // written out.
    const Case cases[] = {
        {"Comix1_outro",
         &Core::CreateContainerOf<Anims::CComix1_outro>,
         {{L"Texts.Chapter1_name", 2}, {L"Texts.Chapter_1", 0}}},
        {"Comix2_outro",
         &Core::CreateContainerOf<Anims::CComix2_outro>,
         {{L"Texts.Chapter2_name", 2}, {L"Texts.Chapter_2", 0}}},
        {"Comix21_outro", &Core::CreateContainerOf<Anims::CComix21_outro>, {{L"Texts.Chapter0_name", 2}}},
        {"Comix3_outro",
         &Core::CreateContainerOf<Anims::CComix3_outro>,
         {{L"Texts.Chapter3_name", 2}, {L"Texts.Chapter_3", 0}}},
        {"Comix4_outro",
         &Core::CreateContainerOf<Anims::CComix4_outro>,
         {{L"Texts.Chapter4_name", 2}, {L"Texts.Chapter_4", 0}}},
        {"Comix5_outro",
         &Core::CreateContainerOf<Anims::CComix5_outro>,
         {{L"Texts.Chapter5_name", 2}, {L"Texts.Chapter_5", 0}}},
        {"Comix8_outro",
         &Core::CreateContainerOf<Anims::CComix8_outro>,
         {{L"Texts.Chapter6_name", 2}, {L"Texts.Chapter_6", 0}}},
    };
    for (const Case& c : cases) {
        THolder<CContainer> outro = c.make();
        // Four children come before the labels, giving 6 for a numbered card and 5 for the one
        // with a name only.
        ASSERT_EQ(outro->GetChildCount(), 4 + c.labels.size()) << c.outro;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            // Labels follow the four shared children, so i = 0 finds the name as tempComponent4
            // and i = 1 the number as tempComponent5.
            auto label = DynamicCast<CLabel>(outro->FindChild(L"tempComponent" + std::to_wstring(4 + i)));
            ASSERT_TRUE(label) << c.outro << " label " << i;
            // The text of its key, or the key itself where the table has none.
            EXPECT_EQ(label->GetText(), GetTextRecord(c.labels[i].key).text) << c.outro;
            EXPECT_EQ(label->GetHAlign(), 2) << c.outro;
            EXPECT_EQ(label->GetVAlign(), c.labels[i].vAlign) << c.outro;
            EXPECT_EQ(label->GetBoxSize().x, 1024.0f) << c.outro;
            EXPECT_EQ(label->GetBoxSize().y, 81.0f) << c.outro;
            EXPECT_EQ(label->GetBlendSource(), 1) << c.outro;
            EXPECT_EQ(label->GetBlendDest(), 6) << c.outro;
            EXPECT_EQ(label->GetColor(), 0xFFFFFFFFu) << c.outro;
            EXPECT_FALSE(label->GetNoMarkup()) << c.outro << ": colour markup is honoured";
            EXPECT_FALSE(label->GetWrap()) << c.outro;
            EXPECT_EQ(label->GetFont(), GetFont("fonts/chapter_name.bin")) << c.outro;
        }
        outro->Remove(false);
    }
}

// Plays an outro through the comic base at 0.05 s a frame; the values asked for at given times.
class OutroPlayTest : public ComicTest {
protected:
    // The delegate is added and the outro made a root before Start, so the end can't be missed. A
    // test may call this more than once; PlayTo then advances all the outros together.
    template <class T>
    THolder<T> StartOutro()
    {
        THolder<T> outro = T::Create();
        outro->ComicFinished.Add(MakeDelegate(this, &ComicTest::OnComicFinished));
        Root(THolder<UI::CControlBase>(outro));
        outro->Start();
        return outro;
    }
    // Runs frames of 0.05 s until that time since the start.
    void PlayTo(float seconds)
    {
        // The time is absolute, counted from the first frame: PlayTo(0.9f) after PlayTo(0.6f) runs
        // 6 more frames, not 18. The small slack keeps a product rounded just below the target
        // from adding a frame.
        while (static_cast<float>(played) * 0.05f < seconds - 1e-4f) {
            ++played;
            ++frame;
            // Both the updater and the roots get the same step, the updater first. The frame
            // counters are raised before either, so an end raised in this frame is recorded under
            // its number.
            AnimationUpdater::Update(0.05f);
            for (const auto& root : roots)
                root->Tick(0.05f);
        }
    }
    static float Alpha(CContainer& outro, int child)
    {
        return outro.FindChild(L"tempComponent" + std::to_wstring(child))->GetAlpha();
    }
    // Counts the frames of PlayTo for the whole test, so outros that are to share its times must
    // be started before the first call.
    int played = 0;
};

TEST_F(OutroPlayTest, TheSecondChaptersCardShowsItsNumberThenItsName)
{
    auto outro = StartOutro<Anims::CComix2_outro>();
    std::vector<std::int32_t> layers;
    for (const auto& child : outro->GetChildren())
        layers.push_back(child->GetLayer());
    // The order is that of building, not of layers: the fourth piece has layer 2010, above the
    // 2005 of the two labels built after it.
    EXPECT_EQ(layers, (std::vector<std::int32_t>{2000, 2001, 2001, 2010, 2005, 2005}));
    EXPECT_TRUE(outro->GetPages().empty());
    EXPECT_TRUE(outro->GetPlaces().empty());
    EXPECT_TRUE(outro->IsPlaying());
    PlayTo(0.6f);
    // 0.6 s of 5 s is position 0.12, where the number is complete and the name about to start. 0.9
    // s is 0.18, the middle of the name's fade, and 1.2 s is 0.24, its end.
    EXPECT_NEAR(Alpha(*outro, 5), 1.0f, 1e-4f) << "number";
    EXPECT_NEAR(Alpha(*outro, 4), 0.0f, 1e-4f) << "name";
    PlayTo(0.9f);
    EXPECT_NEAR(Alpha(*outro, 4), 0.5f, 1e-4f);
    PlayTo(1.2f);
    EXPECT_NEAR(Alpha(*outro, 4), 1.0f, 1e-4f);
    PlayTo(4.95f);
    EXPECT_TRUE(finishedFrames.empty());
    EXPECT_NEAR(Alpha(*outro, 4), 1.0f, 1e-4f);
    PlayTo(5.1f);
    ASSERT_EQ(finishedFrames.size(), 1u);
    // 5.0 s at 0.05 s a frame is 100 frames; adding up rounded steps may take one more.
    EXPECT_GE(finishedFrames[0], 100);
    EXPECT_LE(finishedFrames[0], 101) << "at 5.0 s";
    EXPECT_FALSE(outro->IsPlaying());
    EXPECT_EQ(Alpha(*outro, 5), 1.0f) << "the last frame holds";
}

TEST_F(OutroPlayTest, TheFirstChaptersCardIsQuickerAndTheOpeningCardHasOnlyItsName)
{
    auto first = StartOutro<Anims::CComix1_outro>();
    auto opening = StartOutro<Anims::CComix21_outro>();
    EXPECT_EQ(opening->GetChildCount(), 5u);
    PlayTo(0.25f);
    // 0.25 s is position 0.05: half of the first card's number fade, which ends at 0.1, but a
    // quarter of the opening card's name fade, which ends at 0.2.
    EXPECT_NEAR(Alpha(*first, 5), 0.5f, 1e-4f);
    EXPECT_NEAR(Alpha(*opening, 4), 0.25f, 1e-4f);
    PlayTo(0.75f);
    // Position 0.15, midway between the number's end at 0.1 and the name's at 0.2.
    EXPECT_NEAR(Alpha(*first, 4), 0.5f, 1e-4f);
    PlayTo(1.0f);
    EXPECT_NEAR(Alpha(*opening, 4), 1.0f, 1e-4f);
}

TEST_F(OutroPlayTest, ASkipFinishesAtOnceAndThePendingEndRaisesNothing)
{
    auto outro = StartOutro<Anims::CComix3_outro>();
    PlayTo(1.0f);
    outro->NextPage();
    // No frame runs between the skip and this check, so the event must be raised within NextPage
    // itself.
    EXPECT_EQ(finishedFrames, std::vector<int>{frame});
    // Plays past 5.0 s, where the timeline would have ended by itself, to show that the end is not
    // raised a second time.
    PlayTo(6.0f);
    EXPECT_EQ(finishedFrames.size(), 1u);
}

TEST_F(OutroTest, BuiltStepwiseTheNameComesAtStepFourAndTheNumberAtFive)
{
    auto& queue = WarmUpQueue::Instance();
    // Created this way, the outro gets its children from the warm-up queue, one for each
    // ProcessOne.
    THolder<Anims::CComix4_outro> outro = Anims::CComix4_outro::CreateChild(true);
    std::vector<std::wstring> made; // the text of each step's label, or nothing
    for (int step = 0; step < 6; ++step) {
        queue.ProcessOne();
        ASSERT_EQ(outro->GetChildCount(), static_cast<std::size_t>(step + 1)) << "step " << step;
        // The newest child is the last one. The four pieces that are not labels give a null cast
        // and so an empty text.
        auto label = DynamicCast<CLabel>(outro->GetChildren().back());
        made.push_back(label ? label->GetText() : L"");
    }
    EXPECT_EQ(made, (std::vector<std::wstring>{L"", L"", L"", L"", GetTextRecord(L"Texts.Chapter4_name").text,
                                               GetTextRecord(L"Texts.Chapter_4").text}));
    // Work may remain after the sixth child; the length is checked only once the queue is empty.
    // Being built does not start the outro.
    while (!queue.IsEmpty())
        queue.ProcessOne();
    EXPECT_EQ(outro->GetLength(), 5.0f);
    EXPECT_FALSE(outro->IsPlaying());
    outro->Remove(false);
}

} // namespace
} // namespace comictest
