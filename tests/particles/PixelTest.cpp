#include "LayerFixtures.h"

#include "core2/Container.h"
#include "core2/Device.h"
#include "core2/MP_Device_WRAP.h"
#include "core2/Scene.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace particles_test;

namespace {

// Red square of 8 pixels moving right at 100 pixels per second; a green spray of random
// directions and speeds, seeded by the library's seed.
const std::string kEffects =
    Effect(Emitter("Mover", "duration=\"0\"",
                   "burst=\"1\" rate=\"0\" life=\"100000\" speed=\"100\" direction=\"0\" size=\"8\" color=\"FF0000\"") +
           Emitter("Spray", "duration=\"0\" random=\"1\"",
                   "burst=\"40\" rate=\"0\" life=\"100000\" speed=\"60\" speed-spread=\"40\" spread=\"360\" size=\"2\" "
                   "color=\"00FF00\""));

struct Frame {
    std::uint32_t moverCentre, moverStart, leftOfMover, rightOfMover;
    std::set<std::pair<int, int>> green;
};

// Loads the effects, plays both emitters for the first tick and ten more 16 ms apart, and draws
// the frame through the render device.
Frame PlayAndDraw(std::uint32_t seed)
{
    TestManager t;
    testsupport::HeadlessEngineScope scope(1024, 768, t.Dir().Str());
    Core::THolder<MP_Device_WRAP> device(new MP_Device_WRAP(1024, 768, &scope.Engine()));
    t.Load(kEffects);
    Magic_SetRandomSeed(seed);

    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    Core::THolder<Core::CContainer> root = Core::CContainer::Create();
    root->SetScene(scene);
    const std::pair<const char*, Core::Vector2> placed[] = {{"Mover", {200, 150}}, {"Spray", {600, 400}}};
    for (const auto& [name, at] : placed) {
        Core::THolder<Core::CContainer> holder = Core::CContainer::Create();
        holder->SetPosition(at);
        root->AddChild(holder);
        holder->AddChild(t.Play(name));
    }
    // Drawn once before the first update, as a frame that starts the emitters would be.
    scope->SetScreenPixels(true);
    t.platform->tick = 1000;
    for (int tick = 0; tick <= 10; ++tick) {
        scope->Gfx_BeginScene();
        scope->Gfx_Clear(0);
        Core::CDevice::Instance().Render();
        scope->Gfx_EndScene();
        t.manager.UpdateByTimer(); // the first call passes 0.01 ms, then 16 ms each
        t.platform->tick += 16;
    }
    scope->Gfx_BeginScene();
    scope->Gfx_Clear(0);
    Core::CDevice::Instance().Render();
    scope->Gfx_EndScene();

    HTEXTURE back = scope->BackBuffer();
    Frame frame;
    frame.moverCentre = scope->Pixel(back, 216, 150); // 200 + 100 x 0.16 s
    frame.moverStart = scope->Pixel(back, 200, 150);
    frame.leftOfMover = scope->Pixel(back, 210, 150);
    frame.rightOfMover = scope->Pixel(back, 221, 150);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if ((scope->Pixel(back, x, y) & 0x0000FF00) != 0) frame.green.emplace(x, y);
    root->Remove(false);
    Core::CDevice::Instance().RemoveLayer(scene);
    return frame;
}

} // namespace

TEST(ParticlePixels, AFixtureEmitterDrawsWhereExpectedAfterFixedTicks)
{
    Frame frame = PlayAndDraw(1234);
    EXPECT_EQ(frame.moverCentre & 0x00FFFFFF, 0xFF0000u);
    EXPECT_EQ(frame.moverStart & 0x00FFFFFF, 0u);
    EXPECT_EQ(frame.leftOfMover & 0x00FFFFFF, 0u);
    EXPECT_EQ(frame.rightOfMover & 0x00FFFFFF, 0u);

    // The spray: 40 particles no further from (600, 400) than 80 px/s x 0.16 s, plus their size.
    ASSERT_GT(frame.green.size(), 20u);
    for (const auto& [x, y] : frame.green) {
        const double dx = x + 0.5 - 600, dy = y + 0.5 - 400;
        EXPECT_LE(dx * dx + dy * dy, 15.0 * 15.0) << x << "," << y;
    }
    EXPECT_EQ(PlayAndDraw(1234).green, frame.green); // the same seed draws the same frame
    EXPECT_NE(PlayAndDraw(99).green, frame.green);
}
