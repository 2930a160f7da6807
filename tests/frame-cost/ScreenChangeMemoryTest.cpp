// A screen that leaves lets go of the pictures only it held before the next screen loads its own,
// so that the two screens' pictures never stand in memory together.
#include "support/ScreensFixture.h"
#include "core2/LoadedSheets.h"
#include "core2/Sheet.h"
#include "platform/ContentResolver.h"
#include "platform/ImageCodec.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

using Core::THolder;
using screens_test::Factory;
using screens_test::ScreensTest;
using screens_test::TestScreen;

class ScreenChangeMemoryTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        m_savedRoot = platform::ContentRoot();
        std::filesystem::create_directories(m_dir.Path() / "images");
        const std::vector<std::uint32_t> pixels(16 * 8, 0xFF406080);
        ASSERT_TRUE(platform::WritePng((m_dir.Path() / "images" / "old.png").string(), 16, 8, pixels.data()));
        platform::SetContentRoot(m_dir.Str());
    }
    void TearDown() override
    {
        ScreensTest::TearDown();
        platform::SetContentRoot(m_savedRoot);
    }

    // The old screen showing images/old.png; sheet is that picture's (the texture cache keeps it).
    THolder<TestScreen> OpenOld(Core::CSheet*& sheet)
    {
        THolder<TestScreen> old = Open("old");
        auto picture = Core::CTextureResource::Create("images/old.png", Core::Rect{0, 16, 0, 8},
                                                      Core::CTextureResource::HitBox, AddressClamp, AddressClamp);
        EXPECT_NE(picture->GetSheet()->GetTexture(), 0u);
        sheet = picture->GetSheet().Get();
        old->AddChild(THolder<Core::CComponent>(Core::CSprite::CreateWithBlendType(picture, 2, 0xFFFFFFFFu)));
        return old;
    }

    testsupport::TempDir m_dir;

private:
    std::string m_savedRoot;
};

TEST_F(ScreenChangeMemoryTest, TheOldScreensPicturesGoBeforeTheNextScreenOpens)
{
    Core::CSheet* sheet = nullptr;
    {
        THolder<TestScreen> old = OpenOld(sheet);
        bool loadedWhenNextOpened = true;
        THolder<Factory> next(new Factory([&] {
            loadedWhenNextOpened = sheet->GetLoadedTexture() != 0;
            return THolder<Core::CContainer>(MakeScreen("next"));
        }));
        ChangeScreen(old, next, CreateFadeEffect(), true);
        old = nullptr;
        for (int i = 0; i < 6 && next->calls == 0; ++i)
            UpdateScreenTransitions(0.1f);
        ASSERT_EQ(next->calls, 1);
        EXPECT_FALSE(loadedWhenNextOpened);
    }
    EXPECT_EQ(sheet->GetLoadedTexture(), 0u);
}

// A screen can outlive the transition that closed it (a game screen is held by its own update
// until that returns): what it showed goes at the next frame's sweep, not at the next screen change.
TEST_F(ScreenChangeMemoryTest, AScreenThatOutlivesItsTransitionLetsGoAtTheNextSweep)
{
    Core::CLoadedSheets::Instance().TakeScreenLeft();
    Core::CSheet* sheet = nullptr;
    THolder<TestScreen> old = OpenOld(sheet);
    THolder<Core::CComponent> stillShown = old->GetChildren().front(); // the part of it still alive
    THolder<Factory> next(new Factory([&] { return THolder<Core::CContainer>(MakeScreen("next")); }));
    ChangeScreen(old, next, CreateFadeEffect(), true);
    old = nullptr;
    for (int i = 0; i < 6 && next->calls == 0; ++i)
        UpdateScreenTransitions(0.1f);
    ASSERT_EQ(next->calls, 1);
    EXPECT_NE(sheet->GetLoadedTexture(), 0u) << "still held when the transition swept";
    stillShown = nullptr;
    Core::CLoadedSheets::Instance().FreeUnheldAfterScreenLeft(); // the next frame's
    EXPECT_EQ(sheet->GetLoadedTexture(), 0u);
}

} // namespace
