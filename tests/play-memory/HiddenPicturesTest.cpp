// A part of a room put out of sight for now (a light switched off) lets go of the pictures that no
// shown part of the room draws: a full-screen light weighs as much as the background. A picture
// that a shown part draws too stays; a picture the program wrote into stays (a new load would lose
// what was written); the part shown again loads its pictures again.
#include "core2/ComponentPictures.h"
#include "core2/Container.h"
#include "core2/LoadedSheets.h"
#include "core2/Sprite.h"
#include "core2/TextureCache.h"
#include "core2/TextureResource.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Core::THolder;

class HiddenPicturesTest : public ::testing::Test {
protected:
    HiddenPicturesTest() : m_engine(1024, 768, m_dir.Str())
    {
        for (const char* name : {"lit.png", "unlit.png", "shared.png"}) {
            const HTEXTURE made = m_engine->Texture_Create(40, 30);
            EXPECT_TRUE(m_engine->SaveTexturePng(made, m_dir.Str() + "/" + name));
            m_engine->Texture_Free(made);
        }
    }
    ~HiddenPicturesTest() override { Core::CTextureCache::Instance().Clear(); }

    static THolder<Core::CSprite> Sprite(const std::string& file)
    {
        const THolder<Core::CSprite> sprite = Core::CSprite::Create(
            Core::CTextureResource::Create(file, Core::Rect(0, 40, 0, 30), Core::CTextureResource::HitBox, 3, 3), 1, 6,
            0xFFFFFFFFu);
        sprite->GetResource()->GetSheet()->GetTexture(); // drawn once: loaded
        return sprite;
    }
    static bool Loaded(const std::string& file)
    {
        return Core::CTextureCache::Instance().GetTexture(file)->GetLoadedTexture() != 0;
    }

    testsupport::TempDir m_dir;
    testsupport::HeadlessEngineScope m_engine;
};

TEST_F(HiddenPicturesTest, ALightPutOutLetsGoOfWhatNoShownPartDraws)
{
    const THolder<Core::CContainer> room = Core::CContainer::Create();
    room->AddChild(Sprite("lit.png"));
    room->AddChild(Sprite("shared.png"));
    const THolder<Core::CContainer> light = Core::CContainer::Create();
    light->AddChild(Sprite("unlit.png"));
    light->AddChild(Sprite("shared.png"));
    room->AddChild(light);
    const int before = m_engine->TextureCount();

    light->SetVisible(false);
    EXPECT_EQ(Core::FreeHiddenPictures(*light, *room), 1u);
    EXPECT_FALSE(Loaded("unlit.png"));
    EXPECT_TRUE(Loaded("shared.png")) << "the room still draws it";
    EXPECT_TRUE(Loaded("lit.png"));
    EXPECT_EQ(m_engine->TextureCount(), before - 1);

    // Shown again, it is drawn again: its picture loads as it is asked for.
    light->SetVisible(true);
    for (const THolder<Core::CComponent>& part : light->GetChildren())
        Core::DynamicCast<Core::CSprite>(part)->GetResource()->GetSheet()->GetTexture();
    EXPECT_TRUE(Loaded("unlit.png"));
    EXPECT_EQ(m_engine->TextureCount(), before);
    room->Remove(false); // a child counts its container: the tree is taken apart, not dropped
}

TEST_F(HiddenPicturesTest, APartInsideAHiddenOneDrawsNothingAndAWrittenPictureStays)
{
    const THolder<Core::CContainer> room = Core::CContainer::Create();
    const THolder<Core::CContainer> outer = Core::CContainer::Create();
    const THolder<Core::CContainer> inner = Core::CContainer::Create();
    inner->AddChild(Sprite("unlit.png")); // visible itself, but under a hidden part
    outer->AddChild(inner);
    room->AddChild(outer);
    const THolder<Core::CContainer> light = Core::CContainer::Create();
    light->AddChild(Sprite("unlit.png"));
    light->AddChild(Sprite("lit.png"));
    room->AddChild(light);
    Core::CLoadedSheets::Instance().Written(*Core::CTextureCache::Instance().GetTexture("lit.png"));

    outer->SetVisible(false);
    light->SetVisible(false);
    Core::FreeHiddenPictures(*light, *room);
    EXPECT_FALSE(Loaded("unlit.png"));
    EXPECT_TRUE(Loaded("lit.png")) << "written into: kept";
    room->Remove(false);
}

} // namespace
