// When a screen's pictures go, the few that outlive it (fonts, a cursor) are left scattered over
// pages that are otherwise holes. Before the next pictures are placed, those pages give their
// pictures to one page, so that the pages held are what the survivors need, and the survivors
// draw the same pixels from their new places.
#include "support/PageFixture.h"
#include "platform/gl/GlEngine.h"
#include "platform/gl/TexturePages.h"

namespace {

using enginespeed::PageTest;
using enginespeed::Pattern;
using enginespeed::Picture;

constexpr int kPerPage = 8; // 500 x 250 pictures: four a shelf, two shelves a page

// Three pages of pictures; the last picture of each page (on its lower shelf, so the page cannot
// shrink) outlives the rest.
struct ScatteredSurvivors {
    std::vector<HTEXTURE> survivors;
    std::vector<HTEXTURE> owns; // textures of their own with the survivors' pixels
};

class GatheredPagesTest : public PageTest {
protected:
    ScatteredSurvivors LeaveScattered(int pages)
    {
        ScatteredSurvivors left;
        std::vector<HTEXTURE> gone;
        for (int i = 0; i < pages * kPerPage; ++i) {
            const HTEXTURE tex = Load(Pattern(500, 250, static_cast<std::uint32_t>(i + 1)));
            EXPECT_NE(tex, 0u);
            (i % kPerPage == kPerPage - 1 ? left.survivors : gone).push_back(tex);
        }
        for (HTEXTURE tex : left.survivors)
            left.owns.push_back(OwnCopy(tex));
        for (HTEXTURE tex : gone)
            engine->Texture_Free(tex);
        return left;
    }

    // Each survivor drawn magnified, so that filtering reads its edges and frame, as its own copy draws.
    void ExpectSamePixels(const ScatteredSurvivors& left)
    {
        for (std::size_t i = 0; i < left.survivors.size(); ++i) {
            const std::vector<std::uint32_t> expected =
                DrawOn(96, 64, {Span(2, 2, 90, 58, left.owns[i], -0.01f, -0.02f, 1.01f, 1.02f)});
            const std::vector<std::uint32_t> actual =
                DrawOn(96, 64, {Span(2, 2, 90, 58, left.survivors[i], -0.01f, -0.02f, 1.01f, 1.02f)});
            EXPECT_TRUE(enginespeed::SamePixels(expected, actual, 96)) << "survivor " << i;
        }
    }

    void FreeAll(const ScatteredSurvivors& left, HTEXTURE next)
    {
        for (HTEXTURE tex : left.survivors)
            engine->Texture_Free(tex);
        engine->Texture_Free(next);
    }
};

TEST_F(GatheredPagesTest, ScatteredSurvivorsShareOnePageOnceTheNextPicturesCome)
{
    const int rowsBefore = platform::gl::DrawStats().texturePageRows;
    const ScatteredSurvivors left = LeaveScattered(3);
    ASSERT_EQ(left.survivors.size(), 3u);
    const HTEXTURE next = Load(Pattern(40, 30, 99)); // the next screen's first picture

    const int page = PageOf(left.survivors[0]);
    for (HTEXTURE tex : left.survivors)
        EXPECT_EQ(PageOf(tex), page);
    const int rows = platform::gl::DrawStats().texturePageRows - rowsBefore;
    EXPECT_LE(rows, platform::gl::TexturePages::kPageHeight)
        << "three survivors of 250 rows side by side, and a small picture, need one page";
    ExpectSamePixels(left);
    FreeAll(left, next);
}

// A page mostly holes that is the only one gives nothing back by moving: it stays as it is.
TEST_F(GatheredPagesTest, ALoneSparsePageKeepsItsPictures)
{
    const ScatteredSurvivors left = LeaveScattered(1);
    ASSERT_EQ(left.survivors.size(), 1u);
    const int page = PageOf(left.survivors[0]);
    const int pages = Pages();
    const HTEXTURE next = Load(Pattern(40, 30, 98));
    EXPECT_EQ(PageOf(left.survivors[0]), page);
    EXPECT_EQ(Pages(), pages);
    ExpectSamePixels(left);
    FreeAll(left, next);
}

} // namespace
