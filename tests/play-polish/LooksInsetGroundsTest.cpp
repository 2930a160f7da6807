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

#include <string>

namespace {

using Core::THolder;

constexpr int kSamples = 9;        // points per side of the opening
constexpr float kBandShare = 0.1f; // of the frame's size on each side: its border

class LooksInsetGroundsTest : public testsupport::DemoContentTest {
protected:
    // The inset of that key laid at the screen's centre in the scene, its pictures set up.
    static THolder<ISpy::CInsetAnim> LayInset(const std::string& key, const THolder<Core::CScene>& scene)
    {
        THolder<ISpy::CInsetAnim> inset =
            Core::DynamicCast<ISpy::CInsetAnim>(Anims::CreateFromFolder("InsetsAnim", key));
        if (!inset) return inset;
        inset->SetPositionXY(512, 384);
        inset->SetScene(scene);
        Core::AnimationUpdater::Update(0.05f);
        return inset;
    }
    void Draw()
    {
        scope->Engine().Gfx_BeginScene();
        scope->Engine().Gfx_Clear(0);
        Core::CDevice::Instance().Render();
        scope->Engine().Gfx_EndScene();
    }
};

TEST_F(LooksInsetGroundsTest, EveryInsetsGroundIsOpaqueOverTheWholeOpening)
{
    THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    int checked = 0;
    for (const Anims::FolderRow& row : Anims::kFolderRows) {
        const std::string key(row.key);
        if (std::string_view(row.folder) != "InsetsAnim") continue;
        THolder<ISpy::CInsetAnim> inset = LayInset(key, scene);
        ASSERT_TRUE(inset) << key;
        const auto draw = [&] { Draw(); };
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
        testsupport::SaveFramePngIfAsked(scope->Engine(), draw, "inset-" + key);
        inset->Remove(false);
        ++checked;
    }
    EXPECT_EQ(checked, 30);
    Core::CDevice::Instance().RemoveLayer(scene);
}

// The candle's pictures span the whole close-up: the wax key the tweezers take shows through them.
TEST_F(LooksInsetGroundsTest, TheKeyInTheCandleShowsThroughIt)
{
    THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    THolder<ISpy::CInsetAnim> inset = LayInset("insetLargeCandle", scene);
    ASSERT_TRUE(inset);
    const auto key = inset->GetNamedChildren().find("it_key");
    ASSERT_TRUE(key != inset->GetNamedChildren().end() && key->second);
    testsupport::PixelCheck check(scope->Engine(), testsupport::FrameQuads(scope->Engine(), [&] { Draw(); }));
    // Its middle, where its picture (and a placeholder's name) lies.
    const Core::Rect r = key->second->GetBounds();
    const Core::Vector2 middle((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(check.ShowsAt(*key->second, middle)) << "covered by " << check.ShownAt(middle);
    inset->Remove(false);
    Core::CDevice::Instance().RemoveLayer(scene);
}

} // namespace
