// Texture pages left about half full by pictures that went (a room's, a puzzle's) give a page back
// before the next pictures are placed: the pictures that stay move into the pages they fill, so a
// puzzle opened over a room does not add its pictures to pages mostly holes (the first-aid kit over
// the steam baths held four pages for two pages of pictures).
#include "support/PageFixture.h"
#include "platform/gl/GlEngine.h"
#include "platform/gl/TexturePages.h"

#include <set>
#include <vector>

namespace {

using enginespeed::PageTest;
using enginespeed::Pattern;

class HalfFullPagesTest : public PageTest {};

TEST_F(HalfFullPagesTest, ThreePagesHalfFullGiveOneBack)
{
    // 500 x 250 pictures: four a shelf, two shelves a page. Of each page's eight, three of the
    // upper shelf and one of the lower stay (the page cannot shrink from below).
    constexpr int kPerPage = 8;
    const int pagesBefore = Pages();
    std::vector<HTEXTURE> stay, gone;
    for (int i = 0; i < 3 * kPerPage; ++i) {
        const HTEXTURE tex = Load(Pattern(500, 250, static_cast<std::uint32_t>(i + 1)));
        ASSERT_NE(tex, 0u);
        const int slot = i % kPerPage;
        (slot < 3 || slot == kPerPage - 1 ? stay : gone).push_back(tex);
    }
    std::vector<HTEXTURE> owns;
    for (HTEXTURE tex : stay)
        owns.push_back(OwnCopy(tex));
    for (HTEXTURE tex : gone)
        engine->Texture_Free(tex);
    ASSERT_EQ(Pages() - pagesBefore, 3);
    const int rowsHalfFull = platform::gl::DrawStats().texturePageRows;

    const HTEXTURE next = Load(Pattern(40, 30, 99)); // the next pictures' first
    std::set<int> pages;
    for (HTEXTURE tex : stay)
        pages.insert(PageOf(tex));
    EXPECT_EQ(pages.size(), 2u) << "twelve pictures of a quarter page each fill two pages";
    EXPECT_LE(platform::gl::DrawStats().texturePageRows,
              rowsHalfFull - platform::gl::TexturePages::kPageHeight + platform::gl::TexturePage::kGrowth)
        << "a page of rows goes back (the small picture may take a step of a new one)";
    for (std::size_t i = 0; i < stay.size(); ++i) {
        const std::vector<std::uint32_t> expected =
            DrawOn(96, 64, {Span(2, 2, 90, 58, owns[i], -0.01f, -0.02f, 1.01f, 1.02f)});
        const std::vector<std::uint32_t> actual =
            DrawOn(96, 64, {Span(2, 2, 90, 58, stay[i], -0.01f, -0.02f, 1.01f, 1.02f)});
        EXPECT_TRUE(enginespeed::SamePixels(expected, actual, 96)) << "picture " << i;
    }
    for (HTEXTURE tex : stay)
        engine->Texture_Free(tex);
    for (HTEXTURE tex : owns)
        engine->Texture_Free(tex);
    engine->Texture_Free(next);
}

} // namespace
