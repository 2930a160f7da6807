// A picture drawn at zero alpha changes no pixel: it loads at the first draw that shows it (the
// first-aid kit's fit marks stay at zero until a pipe is dragged near its place, 1.7 MB), not at
// the first draw. A resource that takes the picture's own size when drawn still loads at once.
#include "core2/Matrix3x3.h"
#include "core2/TextureCache.h"
#include "core2/TextureResource.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Core::THolder;

class UnseenPicturesTest : public ::testing::Test {
protected:
    UnseenPicturesTest() : m_engine(1024, 768, m_dir.Str())
    {
        const HTEXTURE made = m_engine->Texture_Create(40, 30);
        EXPECT_TRUE(m_engine->SaveTexturePng(made, m_dir.Str() + "/mark.png"));
        m_engine->Texture_Free(made);
    }
    ~UnseenPicturesTest() override { Core::CTextureCache::Instance().Clear(); }

    static bool Loaded() { return Core::CTextureCache::Instance().GetTexture("mark.png")->GetLoadedTexture() != 0; }

    testsupport::TempDir m_dir;
    testsupport::HeadlessEngineScope m_engine;
};

TEST_F(UnseenPicturesTest, APictureLoadsAtTheFirstDrawThatShowsIt)
{
    const THolder<Core::CTextureResource> mark =
        Core::CTextureResource::Create("mark.png", Core::Rect(0, 40, 0, 30), Core::CTextureResource::HitBox, 3, 3);
    const Core::Matrix3x3 world;
    struct Case {
        std::uint32_t colour;
        bool loaded;
    };
    for (const Case& c :
         {Case{0x00FFFFFFu, false}, Case{0x00000000u, false}, Case{0x01FFFFFFu, true}, Case{0x00FFFFFFu, true}}) {
        mark->Render(world, 1, 6, c.colour);
        EXPECT_EQ(Loaded(), c.loaded) << std::hex << "drawn with 0x" << c.colour;
    }
    EXPECT_EQ(mark->GetWidth(), 40);
}

TEST_F(UnseenPicturesTest, AWholePictureRectangleLoadsAtItsFirstDraw)
{
    const THolder<Core::CTextureResource> whole =
        Core::CTextureResource::Create("mark.png", Core::Rect(0, 0, 0, 0), Core::CTextureResource::HitBox, 3, 3);
    whole->Render(Core::Matrix3x3(), 1, 6, 0x00FFFFFFu);
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(whole->GetWidth(), 40) << "the rectangle takes the picture's size at the first draw";
    EXPECT_EQ(whole->GetHeight(), 30);
}

} // namespace
