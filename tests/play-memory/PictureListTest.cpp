// The list of pictures on the card that a memory report writes (QUENLITH_PICTURE_LIST): each
// loaded or made picture by its file (or "blank") and size, as long as it is on the card; and the
// report's lines are what came and went between two listings.
#include "app/PictureListReport.h"
#include "core2/LoadedSheets.h"
#include "core2/TextureCache.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Core::CLoadedSheets;
using Core::CTextureCache;

bool Listed(const std::string& start)
{
    const std::vector<std::string> lines = CLoadedSheets::Instance().Listing();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); });
}

TEST(PictureListTest, APictureIsListedByFileOrBlankAndSizeWhileOnTheCard)
{
    testsupport::TempDir dir;
    testsupport::HeadlessEngineScope engine(1024, 768, dir.Str());
    // A picture file made by the engine itself: 30 x 20 pixels.
    const HTEXTURE made = engine->Texture_Create(30, 20);
    ASSERT_TRUE(engine->SaveTexturePng(made, dir.Str() + "/shelf.png"));
    engine->Texture_Free(made);

    const Core::THolder<Core::CSheet> file = CTextureCache::Instance().GetTexture("shelf.png");
    const Core::THolder<Core::CSheet> blank = CTextureCache::Instance().CreateTexture(7, 9);
    EXPECT_FALSE(Listed("shelf.png")) << "not loaded yet";
    ASSERT_TRUE(file->GetTexture());
    ASSERT_TRUE(blank->GetTexture());
    EXPECT_TRUE(Listed("shelf.png 30x20, held 2"));
    EXPECT_TRUE(Listed("blank 7x9, held 1"));
    file->Free();
    blank->Free();
    EXPECT_FALSE(Listed("shelf.png"));
    EXPECT_FALSE(Listed("blank 7x9"));
    CTextureCache::Instance().Clear();
}

TEST(PictureListTest, TheReportWritesWhatCameAndWhatWent)
{
    struct Case {
        std::vector<std::string> before, now, changes;
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{"a 1x1, held 1"}, {"a 1x1, held 1"}, {}},
        {{}, {"a 1x1, held 1", "b 2x2, held 1"}, {"+ a 1x1, held 1", "+ b 2x2, held 1"}},
        {{"a 1x1, held 1", "b 2x2, held 1"},
         {"b 2x2, held 1", "c 3x3, held 2"},
         {"+ c 3x3, held 2", "- a 1x1, held 1"}},
        {{"a 1x1, held 1"}, {"a 1x1, held 2"}, {"+ a 1x1, held 2", "- a 1x1, held 1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::PictureListReport::Changes(c.before, c.now), c.changes);
}

} // namespace
