// Pictures loaded from files go once nothing but the texture cache (or the texture table alone)
// holds them, and load again when drawn; a picture the program wrote into stays. A screen that
// leaves asks for the sweep once.
#include "core2/Device.h"
#include "core2/LoadedSheets.h"
#include "core2/Sheet.h"
#include "core2/TextureResource.h"
#include "core2/UI/ScreenBase.h"
#include "core2/UI/ScreenManager.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"
#include "platform/ImageCodec.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using Core::CLoadedSheets;
using Core::CTextureResource;
using Core::THolder;

class UnheldPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedRoot = platform::ContentRoot();
        engine = &platform::InstallHeadlessEngine();
        Core::CDevice::Instance().Init(engine);
        std::filesystem::create_directories(dir.Path() / "images");
        const std::vector<std::uint32_t> pixels(8 * 4, 0xFF336699);
        for (const char* name : {"a.png", "b.png"})
            ASSERT_TRUE(platform::WritePng((dir.Path() / "images" / name).string(), 8, 4, pixels.data()));
        platform::SetContentRoot(dir.Str());
    }
    void TearDown() override
    {
        Core::CDevice::Instance().ReleaseResources();
        platform::UninstallEngine();
        platform::SetContentRoot(m_savedRoot);
    }

    static THolder<CTextureResource> Picture(const char* name)
    {
        THolder<CTextureResource> resource = CTextureResource::Create(
            name, Core::Rect(0, 8, 0, 4), CTextureResource::HitBox, AddressClamp, AddressClamp);
        EXPECT_NE(resource->GetSheet()->GetTexture(), 0u) << name;
        return resource;
    }

    platform::HeadlessEngine* engine = nullptr;
    testsupport::TempDir dir;

private:
    std::string m_savedRoot;
};

// Who still holds the picture when the sweep runs, and whether it keeps its texture.
struct HoldCase {
    const char* what;
    bool keepResource; // a sprite's resource stands for a screen that still shows it
    bool standing;     // the only other holder is a table that holds it for the program's life
    bool written;      // the program wrote into its pixels
    bool staysLoaded;
};

TEST_F(UnheldPictureTest, APictureGoesOnlyWhenNothingHoldsIt)
{
    const HoldCase cases[] = {
        {"dropped by its screen", false, false, false, false},
        {"held by a shown resource", true, false, false, true},
        {"held by the table alone", true, true, false, false},
        {"greyed by the program", false, false, true, true},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        THolder<CTextureResource> resource = Picture("images/a.png");
        Core::CSheet* const sheet = resource->GetSheet().Get(); // the cache keeps it alive
        if (c.written) {
            ASSERT_NE(resource->LockPixels(false), nullptr);
            resource->UnlockPixels();
        }
        CLoadedSheets::StandingHolders standing;
        if (c.standing) standing[sheet] = 1;
        if (!c.keepResource) resource = nullptr;
        CLoadedSheets::Instance().FreeUnheld(standing);
        EXPECT_EQ(sheet->GetLoadedTexture() != 0u, c.staysLoaded);
        sheet->Free(); // the next case starts from a picture not loaded
    }
}

TEST_F(UnheldPictureTest, AFreedPictureLoadsAgainWhenDrawn)
{
    const Core::CSheet* const sheet = Picture("images/b.png")->GetSheet().Get();
    const int before = engine->TextureCount();
    EXPECT_GE(CLoadedSheets::Instance().FreeUnheld({}), 1u);
    EXPECT_EQ(sheet->GetLoadedTexture(), 0u);
    EXPECT_EQ(engine->TextureCount(), before - 1);
    THolder<CTextureResource> again = Picture("images/b.png");
    EXPECT_EQ(again->GetSheet()->GetWidth(), 8);
    EXPECT_EQ(engine->TextureCount(), before);
}

TEST_F(UnheldPictureTest, AScreenLeavingAsksForOneSweep)
{
    CLoadedSheets::Instance().TakeScreenLeft();
    THolder<Core::UI::CScreenBase> screen(new Core::UI::CScreenBase());
    Core::UI::CScreenManager::Instance().PushScreen(screen);
    EXPECT_FALSE(CLoadedSheets::Instance().TakeScreenLeft());
    Core::UI::CScreenManager::Instance().RemoveScreen(screen);
    EXPECT_TRUE(CLoadedSheets::Instance().TakeScreenLeft());
    EXPECT_FALSE(CLoadedSheets::Instance().TakeScreenLeft());
}

} // namespace
