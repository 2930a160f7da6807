// The boards of comics 1 to 5: their glue, page maps in reading order, anchors, the first child of
// a stepwise build, and what their clip rectangles do to the drawing.
#include "support/CutSceneKit.h"
#include "families/comics/ComicBoards.h"
#include "families/comics/CutScenes.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/GeneratedConformance.h"
#include <functional>

using namespace Screens;

using namespace Core;

namespace cutscenetest {
namespace {

// Only the place differs from anchor to anchor; the scale is one for the whole board and stands in
// BoardFacts.
struct AnchorFacts {
    float x, y;
};

// pageLayers and anchors run in parallel, entry k belonging to page k + 1. The number of pages is
// taken from pageLayers, so anchors must have at least as many entries.
struct BoardFacts {
    std::wstring asset;
    std::int32_t steps;
    std::vector<std::int32_t> pageLayers;
    std::vector<AnchorFacts> anchors;
    float scale;
    std::wstring first; // the first child of a stepwise build
};

// k counts from 0 but the names from 1: L"Comix1" with k = 0 gives "Comix1_page1".
std::string PageName(const std::wstring& board, std::size_t k)
{
    return testsupport::detail::Narrow(board) + "_page" + std::to_string(k + 1);
}
// Widens character by character, which is right only for plain ASCII names such as the boards use.
std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Turns the short facts of a board into the full expectation for its generated class T, then
// builds T a second time step by step to see which child comes first. It returns one line per
// problem and an empty list when all agrees, leaving the caller to add the board's name.
template <class T>
std::vector<std::string> CheckBoard(const BoardFacts& f)
{
    using E = testsupport::GeneratedExpectation<T>;
    E e;
    e.assetName = f.asset;
    e.buildSteps = f.steps;
    std::vector<std::string> pages, places;
    for (std::size_t k = 0; k < f.pageLayers.size(); ++k) {
        pages.push_back(PageName(f.asset, k));
        places.push_back(pages.back() + "_place");
        // Pages wait hidden at the board's centre at scale 1; anchors are seen at the board's scale.
        e.spots.push_back({Wide(pages.back()), {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f}, f.pageLayers[k]});
        // Comix4's anchors have draw orders of their own, 10 for the first up to 60 for the sixth;
        // on the other boards they all lie at 0.
        const std::int32_t anchorLayer = f.asset == L"Comix4" ? 10 * static_cast<std::int32_t>(k + 1) : 0;
        e.spots.push_back(
            {Wide(places.back()), {f.anchors[k].x, f.anchors[k].y, f.scale, f.scale, 0.0f, 1.0f}, anchorLayer});
    }
    e.maps = std::vector<std::vector<std::string>>{places, pages};
    // What each board keeps, in creation order.
    std::vector<std::string> kept;
    // Comix4 differs from the rest: it begins with its "back" and makes the anchors before the
    // pages, while the others make the pages first.
    if (f.asset == L"Comix1") {
        kept = pages;
        kept.insert(kept.end(), places.begin(), places.end());
    } else if (f.asset == L"Comix4") {
        kept = {"back"};
        kept.insert(kept.end(), places.begin(), places.end());
        kept.insert(kept.end(), pages.begin(), pages.end());
    } else {
        kept = pages;
        kept.insert(kept.end(), places.begin(), places.end());
    }
    for (const std::string& k : kept)
        e.kept.push_back(Wide(k));
    std::vector<std::string> problems = testsupport::CheckGenerated(e);

    // Built stepwise, the first step makes the board's first child, and the pages it makes are
    // built stepwise too.
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    // The queue was emptied just above, so the single ProcessOne that follows runs this board's
    // first step and not one left over from an earlier build.
    THolder<T> s = T::CreateChild(true);
    WarmUpQueue::Instance().ProcessOne();
    // The child is read only when there is exactly one. Otherwise the text in brackets, which
    // matches no expected name, becomes the reported problem.
    const std::wstring first = s->GetChildCount() == 1 ? s->GetChildren().front()->GetName() : L"(none or many)";
    if (first != f.first)
        problems.push_back("the first stepwise child is " + testsupport::detail::Narrow(first) + ", not " +
                           testsupport::detail::Narrow(f.first));
    // The remaining steps, those of the pages among them, are run out before the board is removed,
    // so none is left waiting for a board that is gone.
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    s->Remove(false);
    return problems;
}

class BoardsTest : public CutSceneTest {};

TEST_F(BoardsTest, EveryBoardKeepsItsPagesAndAnchorsInReadingOrder)
{
    // Each board is a class of its own and so needs its own CheckBoard; wrapping the calls as
    // functions lets them share one table.
    struct Row {
        const char* name;
        std::function<std::vector<std::string>()> check;
    };
    const Row rows[] = {
        {"Comix1",
         [] {
             // Read by index: the third page waits at layer 30 and its anchor stands at (300,
             // 203), shown at scale 0.75.
             return CheckBoard<Anims::CComix1>(
                 {L"Comix1", 7, {10, 20, 30}, {{-251, -160}, {27, 3}, {300, 203}}, 0.75f, L"Comix1_page1"});
         }},
        {"Comix2",
         [] {
             // The layers do not rise in reading order: page 2 is at 70 but page 3 at 30, and page
             // 6 shares 70 with page 2.
             return CheckBoard<Anims::CComix2>(
                 {L"Comix2",
                  15,
                  {10, 70, 30, 40, 50, 70, 65},
                  {{-282, -182}, {36, -184}, {294, -188}, {-372, 142}, {-162, 146}, {90, 124}, {318, 122}},
                  0.7f,
                  L"tempComponent0"});
         }},
        {"Comix3",
         [] {
             return CheckBoard<Anims::CComix3>({L"Comix3",
                                                9,
                                                {10, 20, 30, 40},
                                                {{-212, -164}, {224, -156}, {-232, 184}, {228, 172}},
                                                0.9f,
                                                L"tempComponent0"});
         }},
        {"Comix4",
         [] {
             return CheckBoard<Anims::CComix4>(
                 {L"Comix4",
                  14,
                  {10, 20, 30, 40, 50, 60},
                  {{-310, -145}, {7, -137}, {310, -133}, {-304, 191}, {-2, 170}, {302, 179}},
                  0.7f,
                  L"back"});
         }},
        {"Comix5",
         [] {
             return CheckBoard<Anims::CComix5>(
                 {L"Comix5", 5, {10, 20}, {{0, -150}, {0, 150}}, 0.8f, L"tempComponent0"});
         }},
    };
    // ADD_FAILURE does not stop the test, so one run reports the problems of all five boards.
    for (const Row& row : rows)
        for (const std::string& problem : row.check())
            ADD_FAILURE() << row.name << ": " << problem;
}

TEST_F(BoardsTest, TheComicBaseReadsThePagesInReadingOrderWhateverTheirDrawOrder)
{
    // Two boards where another order could slip in: Comix2's layers jump about, and Comix4 makes
    // its back and anchors ahead of its pages.
    for (THolder<CComix> board :
         {THolder<CComix>(Anims::CComix2::Create()), THolder<CComix>(Anims::CComix4::Create())}) {
        std::vector<std::string> names;
        for (const auto& [name, page] : board->GetPages()) {
            EXPECT_EQ(testsupport::detail::Narrow(page->GetName()), name);
            names.push_back(name);
        }
        // The expected names are counted up from page 1, so a gap shows as well as a swap.
        std::vector<std::string> expected;
        for (std::size_t k = 0; k < names.size(); ++k)
            expected.push_back(PageName(board->GetAssetName(), k));
        EXPECT_EQ(names, expected);
        // Equal sizes together with an anchor found for every page leave no room for a stray
        // anchor.
        EXPECT_EQ(board->GetPlaces().size(), names.size());
        for (const std::string& name : names)
            EXPECT_TRUE(board->GetPlaces().count(name + "_place")) << name;
        board->Remove(false);
    }
}

// Draws one object centred on the screen and records the engine's calls.
class BoardDrawTest : public CutSceneTest {
protected:
    void Draw(const THolder<CContainer>& object)
    {
        scene = CScene::Create();
        CDevice::Instance().AddLayer(scene);
        // The middle of a 1024 × 768 screen; the clip positions expected in the tests below are
        // reckoned from this point.
        object->SetPositionXY(512, 384);
        object->SetScene(scene);
        // Cleared after the set-up, so the clips and quads the tests index from 0 belong to this
        // one frame.
        scope->Engine().ClearRecord();
        scope->Engine().Gfx_BeginScene();
        CDevice::Instance().Render();
        scope->Engine().Gfx_EndScene();
    }
    void TearDown() override
    {
        // The scene is null when the test never drew. Otherwise it must leave the device, a
        // singleton that would carry the layer into the next test.
        if (scene) {
            CDevice::Instance().RemoveLayer(scene);
            scene->Clear();
        }
        CutSceneTest::TearDown();
    }
    THolder<CScene> scene;
};

TEST_F(BoardDrawTest, TheLinerIsCutToItsFrameAndNothingAfterThePage)
{
    THolder<CAnimation> page = DynamicCastToAnimation(Anims::CComix1_page2::Create());
    page->SetPosition(0.5f);
    Draw(THolder<CContainer>(page));
    const auto& clips = scope->Engine().Clips();
    ASSERT_GE(clips.size(), 2u);
    // The window (514 × 330 around 3 px below the centre), then the restriction lifted.
    EXPECT_EQ(clips[0].x, 512 - 257);
    // 387 is the centre's 384 plus 3, and 165 is half the height, so the window runs from y = 222
    // to 552.
    EXPECT_EQ(clips[0].y, 387 - 165);
    EXPECT_EQ(clips[0].w, 514);
    EXPECT_EQ(clips[0].h, 330);
    // A width of 0 is how the lifted restriction is recorded; a quad drawn without one carries the
    // full screen width of 1024 instead, as the panel does below.
    EXPECT_EQ(clips[1].w, 0);
    const auto& quads = scope->Engine().Quads();
    ASSERT_EQ(quads.size(), 3u); // back, img, the liner
    EXPECT_EQ(quads[2].clip.w, 514) << "the liner is cut to the frame";
    EXPECT_EQ(quads[1].clip.w, 1024) << "the panel is not";
    page->Remove(false);
}

TEST_F(BoardDrawTest, OnceThePeoplesPageRestsTheBoardsClipLiftsItsShrunkenClosingRectangle)
{
    THolder<Anims::CCutScene0403> cut = Anims::CCutScene0403::Create();
    THolder<CComix> board = cut->GetComics().begin()->second;
    THolder<CComix> outro = std::next(cut->GetComics().begin())->second;
    // A cut scene makes its comics hidden, so both are made visible by hand, as no playback runs
    // here to fade them in.
    board->SetAlpha(1.0f);
    outro->SetAlpha(1.0f);
    // Page 3 at rest on its anchor: its 2300 × 2000 closing rectangle, shrunk to 0.7, no longer
    // covers the screen and so clips on its own.
    THolder<CAnimation> page = DynamicCastToAnimation(board->GetPages().at("Comix4_page3"));
    // The anchor's own position is used, so the page rests where the board puts it even if the
    // layout changes.
    THolder<CComponent> place = board->GetPlaces().at("Comix4_page3_place");
    page->SetPosition(1.0f);
    page->SetTransform(place->GetPosition().x, place->GetPosition().y, 0.7f, 0.7f, 0.0f, 1.0f);
    Draw(THolder<CContainer>(cut));
    const auto& clips = scope->Engine().Clips();
    // The window, the shrunken closing rectangle, the board's own clip (which covers the screen).
    ASSERT_GE(clips.size(), 3u);
    // 2300 × 0.7 = 1610: still wider than the screen, yet recorded as a clip of its own instead of
    // as a lift.
    EXPECT_GT(clips[1].w, 1024) << "the shrunken closing rectangle still clips";
    EXPECT_EQ(clips[2].w, 0) << "the board's clip at 39 lifts it";
    // Every quad drawn after the lift is unclipped: the bubbles and captions of page 3.
    const auto& quads = scope->Engine().Quads();
    ASSERT_FALSE(quads.empty());
    // The last quad speaks for what is drawn after the lift: starting at 0 and 1024 wide, its clip
    // is the whole width of the screen.
    EXPECT_EQ(quads.back().clip.x, 0);
    EXPECT_EQ(quads.back().clip.w, 1024);
    cut->Remove(false);
}

} // namespace
} // namespace cutscenetest
