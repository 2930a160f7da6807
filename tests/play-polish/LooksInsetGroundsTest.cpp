// Every close-up inset covers the room inside its frame: its ground is opaque over the whole
// opening, so that the room's objects never show through the close-up and the player aims only at
// the close-up's own parts.
#include "catalogue/FolderTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "game/scene/InsetAnim.h"
#include "support/DemoContentTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

namespace {

using Core::THolder;

constexpr int kSamples = 9;        // points per side of the opening
constexpr float kBandShare = 0.1f; // of the frame's size on each side: its border

class LooksInsetGroundsTest : public testsupport::DemoContentTest {};

TEST_F(LooksInsetGroundsTest, EveryInsetsGroundIsOpaqueOverTheWholeOpening)
{
    THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    int checked = 0;
    for (const Anims::FolderRow& row : Anims::kFolderRows) {
        const std::string key(row.key);
        if (std::string_view(row.folder) != "InsetsAnim") continue;
        THolder<ISpy::CInsetAnim> inset = Core::DynamicCast<ISpy::CInsetAnim>(Anims::CreateFromFolder(row.folder, key));
        ASSERT_TRUE(inset) << key;
        inset->SetPositionXY(512, 384);
        inset->SetScene(scene);
        Core::AnimationUpdater::Update(0.05f);
        const auto draw = [&] {
            scope->Engine().Gfx_BeginScene();
            scope->Engine().Gfx_Clear(0);
            Core::CDevice::Instance().Render();
            scope->Engine().Gfx_EndScene();
        };
        testsupport::PixelCheck check(scope->Engine(), testsupport::FrameQuads(scope->Engine(), draw));
        THolder<Core::CComponent> frame;
        ASSERT_TRUE(inset->GetFrame(frame)) << key;
        const Core::Rect around = frame->GetBounds();
        const float bandX = (around.right - around.left) * kBandShare,
                    bandY = (around.bottom - around.top) * kBandShare;
        int open = 0;
        std::string first;
        for (int r = 0; r < kSamples; ++r)
            for (int c = 0; c < kSamples; ++c) {
                const Core::Vector2 p(
                    around.left + bandX + (around.right - around.left - 2 * bandX) * c / (kSamples - 1),
                    around.top + bandY + (around.bottom - around.top - 2 * bandY) * r / (kSamples - 1));
                if (check.OpaqueAt(p)) continue;
                if (!open++)
                    first = std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
            }
        EXPECT_EQ(open, 0) << key << ": the room shows through at " << open << " of " << kSamples * kSamples
                           << " points of the opening, first at " << first;
        if (const char* dir = std::getenv("QUENLITH_SCREEN_PNGS"))
            testsupport::SaveFramePng(scope->Engine(), draw, std::string(dir) + "/inset-" + key + ".png");
        inset->Remove(false);
        ++checked;
    }
    EXPECT_EQ(checked, 30);
    Core::CDevice::Instance().RemoveLayer(scene);
}

} // namespace
