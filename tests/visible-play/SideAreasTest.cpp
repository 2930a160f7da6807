// The side areas a wider display leaves free stay black: a game piece that reaches past the
// screen's edge (the heads-up panel's half gear) does not show in them, while the side pictures
// drawn there still do. The headless screen stands for the display, its two outer strips for the
// free areas the engine reports.
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "core2/WideStubs.h"
#include "platform/ImageCodec.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using Core::CScene;
using Core::CSprite;
using Core::CTextureResource;
using Core::THolder;

constexpr std::uint32_t kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

class SideAreasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, dir.Str());
        scope->Engine().SetScreenPixels(true);
        Solid("images/piece.png", kGreen);
        Solid("images/side.png", kBlue);
        scene = CScene::Create();
        // Across the whole screen, into both strips.
        piece = Sprite("images/piece.png");
        piece->SetPositionXY(512, 384);
        piece->SetScaleXY(1024, 768);
        piece->SetScene(scene);
        Core::CDevice::Instance().AddLayer(scene);
    }
    void TearDown() override
    {
        Core::CDevice::Instance().GetSideFill()->SetStub(Core::CWideStubs::FirstAreaTop0, nullptr);
        Core::CDevice::Instance().RemoveLayer(scene);
        scene->Clear();
        scope.reset();
    }
    void Solid(const std::string& name, std::uint32_t argb)
    {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        const std::vector<std::uint32_t> pixels(4, argb);
        ASSERT_TRUE(platform::WritePng((dir.Path() / name).string(), 2, 2, pixels.data()));
    }
    static THolder<CSprite> Sprite(const std::string& name)
    {
        return CSprite::Create(CTextureResource::Create(name, {}, 1, 3, 3), 1, 6, 0xFFFFFFFF);
    }
    // The strips 0..128 and 896..1024 reported free, as a display wider than the game would.
    void ReportStrips()
    {
        scope->Engine().System_SetStateArea(WideStubArea0, {0, 0, 128, 768});
        scope->Engine().System_SetStateArea(WideStubArea1, {896, 0, 1024, 768});
    }
    std::uint32_t At(int x, int y) { return scope->Engine().Pixel(scope->Engine().BackBuffer(), x, y); }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
    THolder<CScene> scene;
    THolder<CSprite> piece;
};

TEST_F(SideAreasTest, APieceReachingIntoAFreeAreaIsNotShownThere)
{
    ReportStrips();
    Core::CDevice::Instance().Render();
    const struct {
        int x, y;
        std::uint32_t colour;
    } cases[] = {{0, 0, kBlack},     {127, 384, kBlack}, {128, 384, kGreen}, {512, 384, kGreen},
                 {895, 767, kGreen}, {896, 10, kBlack},  {1023, 767, kBlack}};
    for (const auto& c : cases)
        EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(SideAreasTest, WithoutFreeAreasTheWholeScreenShowsTheGame)
{
    Core::CDevice::Instance().Render();
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(1023, 767), kGreen);
}

TEST_F(SideAreasTest, TheSidePictureStillShowsInItsArea)
{
    ReportStrips();
    scope->Engine().System_SetStateBool(Windowed, false);
    scope->Engine().System_SetStateBool(WideScreen, true);
    Core::CDevice::Instance().GetSideFill()->SetStub(Core::CWideStubs::FirstAreaTop0, Sprite("images/side.png"));
    Core::CDevice::Instance().Render();
    EXPECT_EQ(At(5, 5), kBlue);
    EXPECT_EQ(At(512, 384), kGreen);
    EXPECT_EQ(At(1000, 5), kBlack);
}

} // namespace
