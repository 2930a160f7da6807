// The dark engine room's lights show once the lamp is taken up, as the README says: each of the
// engine's three lights stands out of the darkened room, not a faint blob a player cannot make out.
#include "support/WordsRun.h"
#include "core2/Container.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The mean brightness (0 to 255) of the frame's pixels over the middle third of a rectangle.
float MeanBrightness(platform::HeadlessEngine& engine, const Core::Rect& r)
{
    const HTEXTURE back = engine.BackBuffer();
    const int width = engine.Texture_GetWidth(back), height = engine.Texture_GetHeight(back);
    const std::uint32_t* pixels = engine.Texture_Lock(back, true);
    double sum = 0;
    int n = 0;
    const float w = r.right - r.left, h = r.bottom - r.top;
    for (int y = static_cast<int>(r.top + h / 3); y < static_cast<int>(r.bottom - h / 3); y += 2)
        for (int x = static_cast<int>(r.left + w / 3); x < static_cast<int>(r.right - w / 3); x += 2) {
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const std::uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            sum += 0.3 * (p >> 16 & 0xFF) + 0.59 * (p >> 8 & 0xFF) + 0.11 * (p & 0xFF);
            ++n;
        }
    engine.Texture_Unlock(back);
    return n ? static_cast<float>(sum / n) : 0.0f;
}

class EngineRoomLightsRunTest : public gamescreentest::ScreenRunTest {
protected:
    static Core::THolder<Core::CComponent> Back(const Screens::CGameScreen& room, const std::wstring& name)
    {
        for (const auto& child : room.GetPlayer()->GetRoot()->GetChildren())
            if (child->GetName() == name) return child;
        return nullptr;
    }
};

TEST_F(EngineRoomLightsRunTest, EachLightStandsOutOfTheDarkRoom)
{
    const auto room = PlayRoom("ReciprocatingEngineRoom", 1);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_lantern");
    RunFrames(120);
    SavePngIfAsked("engine-room-lights");
    for (const wchar_t* name : {L"REC_Light1", L"REC_Light2", L"REC_Light3"}) {
        const auto light = Back(*room, name);
        ASSERT_TRUE(light && light->IsVisible()) << Core::WideToUtf8(name) << " does not show";
        // The light's picture: its one child.
        const auto box = Core::DynamicCast<Core::CContainer>(light);
        ASSERT_TRUE(box && box->GetChildCount() == 1) << Core::WideToUtf8(name);
        const Core::Rect area = box->GetChildren().front()->GetBounds();
        testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
        const float lit = MeanBrightness(*engine, area);
        light->SetVisible(false);
        testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
        const float unlit = MeanBrightness(*engine, area);
        light->SetVisible(true);
        EXPECT_GT(lit - unlit, 50.0f) << Core::WideToUtf8(name) << " hardly shows: " << unlit << " to " << lit
                                      << " over " << area.left << ", " << area.top << ", " << area.right << ", "
                                      << area.bottom;
    }
}

} // namespace
