// The polyline wave: its phase, its points and its quads.
#include "anims/registry/TextureTable.h"
#include "game/minigames/PolyLineSequencer.h"
#include "support/HeadlessEngineScope.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace Minigames;

namespace {

// Checks a sine line from its numbers to its quads. The phase is the set offset plus a running
// part that Advance moves on, BuildWave turns phase, step and amplitude into points, and Render
// turns neighbouring points into textured quads. The order matters: a changed phase or count
// reaches the screen through BuildWave and then Render. Some tests fill the points directly to
// check the drawing alone.
TEST(PolyLine, CreateSetsColourWidthOriginAndTexture)
{
    auto line = CPolyLineSequencer::Create(0xFF000FFFu, 375, 310);
    EXPECT_EQ(line->lineColor, 0xFF000FFFu);
    EXPECT_EQ(line->lineWidth, 4.0f);
    EXPECT_EQ(line->originX, 375.0f);
    EXPECT_EQ(line->originY, 310.0f);
    EXPECT_EQ(line->lineTexture,
              Anims::GetTextureEntry(Anims::TextureId::Minigames_CryptographicSequenser_ropesegment));
}

TEST(PolyLine, PhaseOffsetWrapsOneStepOnly)
{
    // The sum of offset and running phase is corrected by 360 at most once: 800 becomes 440 and
    // not 80, and -400 becomes -40. Exactly 360 stays, so the wrap starts above it.
    const struct {
        float offset, running, expected;
    } cases[] = {{400, 0, 40}, {800, 0, 440}, {-400, 0, -40}, {300, 100, 40}, {360, 0, 360}};
    for (const auto& c : cases) {
        CPolyLineSequencer line;
        line.runningPhase = c.running;
        line.SetPhaseOffset(c.offset);
        EXPECT_FLOAT_EQ(line.phaseDegrees, c.expected) << c.offset << " + " << c.running;
        EXPECT_EQ(line.phaseOffset, c.offset);
    }
}

TEST(PolyLine, AdvanceAddsTheSpeedTimesTheTimeAndWraps)
{
    CPolyLineSequencer line;
    line.phaseSpeed = 50;
    line.SetPhaseOffset(10);
    line.Advance(0.1f);
    EXPECT_FLOAT_EQ(line.runningPhase, 5);
    EXPECT_FLOAT_EQ(line.phaseDegrees, 15);
    // 358 plus 50 * 0.1 is 363, which wraps to 3.
    line.runningPhase = 358;
    line.Advance(0.1f);
    EXPECT_FLOAT_EQ(line.runningPhase, 3);
}

TEST(PolyLine, BuildWaveMakesOnePointPerPixel)
{
    CPolyLineSequencer line;
    line.originX = 375;
    line.originY = 310;
    line.amplitude = 20;
    line.pointCount = 300;
    line.phaseStep = 0.01f;
    line.SetPhaseOffset(90);
    line.BuildWave();
    ASSERT_EQ(line.points.size(), 300u);
    EXPECT_EQ(line.points[0].x, 375.0f);
    // The offset is in degrees while phaseStep is in radians per pixel. At 90 degrees the sine is
    // 1, so the first point lies at 310 + 20 = 330.
    EXPECT_NEAR(line.points[0].y, 330.0f, 1e-3f);
    EXPECT_EQ(line.points[299].x, 674.0f);
    EXPECT_NEAR(line.points[1].y, 310 + 20 * std::sin(3.1415927f / 2 + 0.01f), 1e-3f);
    line.pointCount = 0;
    line.BuildWave();
    EXPECT_TRUE(line.points.empty());
}

TEST(PolyLine, DrawsOneQuadPerSegmentAndNothingUnderTwoPoints)
{
    testsupport::HeadlessEngineScope engine;
    const struct {
        int points;
        std::size_t quads;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {300, 299}};
    for (const auto& c : cases) {
        auto line = CPolyLineSequencer::Create(0xFFFFFF00u, 0, 100);
        line->pointCount = c.points;
        line->amplitude = 10;
        line->BuildWave();
        line->Render();
        EXPECT_EQ(line->GetQuads().size(), c.quads) << c.points;
    }
}

TEST(PolyLine, AFlatSegmentIsAQuadFourPixelsHighWithTheLineBlendPair)
{
    auto line = CPolyLineSequencer::Create(0x12345678u, 0, 0);
    line->points = {{10, 20}, {11, 20}};
    line->SetAlpha(0.5f);
    line->Render();
    ASSERT_EQ(line->GetQuads().size(), 1u);
    const EngineQuad& quad = line->GetQuads()[0];
    EXPECT_EQ(quad.blendSrc, 1);
    EXPECT_EQ(quad.blendDst, 9);
    // The width of 4 is split into 2 above and 2 below y = 20, giving 18 and 22. The texture's x
    // runs across the line and its y along it.
    const float expected[4][4] = {{10, 22, 0, 0}, {10, 18, 1, 0}, {11, 18, 1, 1}, {11, 22, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.v[i].x, expected[i][0], 1e-4f) << i;
        EXPECT_NEAR(quad.v[i].y, expected[i][1], 1e-4f) << i;
        EXPECT_EQ(quad.v[i].tx, expected[i][2]) << i;
        EXPECT_EQ(quad.v[i].ty, expected[i][3]) << i;
        EXPECT_EQ(quad.v[i].z, 0.5f);
        // The component's alpha replaces the colour's own 0x12: 0.5 * 255 is 127.5, cut to 0x7F.
        EXPECT_EQ(quad.v[i].col, 0x7F345678u) << i;
    }
    line->SetAlpha(0);
    line->Render();
    EXPECT_EQ(line->GetQuads()[0].v[0].col >> 24, 0u);
}

TEST(PolyLine, TheComponentTransformDoesNotMoveThePoints)
{
    auto line = CPolyLineSequencer::Create(0xFFFFFFFFu, 0, 0);
    line->points = {{10, 20}, {11, 20}};
    line->SetPositionXY(300, 300);
    line->SetScaleXY(5, 5);
    line->Render();
    // Points are taken as final coordinates, so the origin passed to Create has to place the line.
    EXPECT_NEAR(line->GetQuads()[0].v[0].x, 10.0f, 1e-4f);
}

} // namespace
