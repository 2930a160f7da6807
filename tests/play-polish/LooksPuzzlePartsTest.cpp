// Every demo puzzle in its opening state shows what the player must see or aim at: no cover, top,
// back or card of the board lies opaque over a coin, tile, pan, screw, hole, screen or target.
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/HatFishingCore.h"
#include "game/minigames/MailSortingCore.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "game/minigames/RushHourCore.h"
#include "support/ScenePixels.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/PuzzleParts.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

using namespace Minigames;
using playpolish::Luma;

namespace {

struct PuzzleCase {
    const char* startText;
    int minimumParts;
};

std::string Key(const PuzzleCase& c)
{
    const std::string name = c.startText;
    return name.substr(0, name.find('-'));
}

class LooksPuzzlePartsTest : public testsupport::DevRouteTest, public testing::WithParamInterface<PuzzleCase> {};

TEST_P(LooksPuzzlePartsTest, EveryTrackedPartShowsInTheOpeningState)
{
    const PuzzleCase& c = GetParam();
    Core::THolder<CMiniGameCoreBase> core = StartPuzzle(c.startText, [&] {
        // A window bakes the photo's pieces from drawn pixels; the headless run draws none unless told.
        if (Key(c) != "photopuzzle") return;
        engine->SetDrawPixels(true);
        CPhotoPuzzleCore::PreparePieceTextures();
        engine->SetDrawPixels(false);
    });
    ASSERT_TRUE(core);
    RunFrames(30);                                  // the entry's fades
    RunUntil([&] { return !core->IsBusy(); }, 120); // the pieces arrive
    if (auto hat = Core::DynamicCast<CHatFishingCore>(core)) {
        // The aiming cross follows the pointer onto the hat.
        const Core::Matrix3x3& m = hat->Hat()->GetWorldMatrix();
        Pointer(m.m20, m.m21, 60);
    }
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_GE(static_cast<int>(testsupport::PuzzleParts(*core).size()), c.minimumParts);
    EXPECT_THAT(testsupport::CheckPuzzleParts(check, *core), testing::IsEmpty());
    SavePngIfAsked("puzzle-" + Key(c));
}

using LooksBoardTest = testsupport::DevRouteTest;

int ColourDistance(std::uint32_t a, std::uint32_t b)
{
    int sum = 0;
    for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

// The mean colour of the drawn pixels over the middle half of a box (its caption runs through the
// middle of a placeholder, its rim round the edge).
std::uint32_t MeanColour(platform::HeadlessEngine& engine, const Core::Rect& r)
{
    std::uint64_t sum[3] = {0, 0, 0};
    std::uint64_t count = 0;
    for (int y = static_cast<int>(r.top + r.Height() / 4); y < static_cast<int>(r.bottom - r.Height() / 4); y += 2)
        for (int x = static_cast<int>(r.left + r.Width() / 4); x < static_cast<int>(r.right - r.Width() / 4);
             x += 2, ++count)
            for (int c = 0; c < 3; ++c)
                sum[c] += (engine.Pixel(engine.BackBuffer(), x, y) >> (8 * c)) & 0xFF;
    std::uint32_t colour = 0;
    for (int c = 0; c < 3; ++c)
        colour |= static_cast<std::uint32_t>(sum[c] / std::max<std::uint64_t>(count, 1)) << (8 * c);
    return colour;
}

// The hole anchors draw nothing: the plate's picture shows each hole, darker than the plate round it.
TEST_F(LooksBoardTest, ThePlateShowsAHoleUnderEveryHoleAnchor)
{
    auto core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
    ASSERT_TRUE(core && core->Board());
    RunFrames(40);
    testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
    const auto& holes = core->Board()->GetEmptyPlaces();
    ASSERT_EQ(holes.size(), 6u);
    for (std::size_t j = 0; j < holes.size(); ++j) {
        const Core::Matrix3x3& m = holes[j]->GetWorldMatrix();
        const int x = static_cast<int>(m.m20), y = static_cast<int>(m.m21);
        const int hole = Luma(engine->Pixel(engine->BackBuffer(), x, y));
        // The plate beside the hole, towards the board's middle row.
        const int towards = y < static_cast<int>(core->Board()->GetWorldMatrix().m21) ? 30 : -30;
        const int plate = Luma(engine->Pixel(engine->BackBuffer(), x, y + towards));
        EXPECT_GT(plate - hole, 60) << "hole " << j << " at " << x << "," << y;
    }
}

// The screws are alike but for their names: over each hole the plate names the screw it takes, in
// light letters on its dark ground.
TEST_F(LooksBoardTest, ThePlateNamesTheScrewOfEveryHole)
{
    auto core = Core::DynamicCast<CDoorHandleCore>(StartPuzzle("doorhandle-devdone-0"));
    ASSERT_TRUE(core && core->Board());
    RunFrames(40);
    // Raised, so that the bottom holes and their names lie inside the test's 800 x 600 screen.
    core->Board()->SetPositionXY(0, -100);
    testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
    const auto& holes = core->Board()->GetEmptyPlaces();
    ASSERT_EQ(holes.size(), 6u);
    for (std::size_t j = 0; j < holes.size(); ++j) {
        const Core::Matrix3x3& m = holes[j]->GetWorldMatrix();
        int letters = 0;
        // Above the hole's light ring, as wide as a screw's name.
        for (int y = static_cast<int>(m.m21) - 46; y < static_cast<int>(m.m21) - 22; ++y)
            for (int x = static_cast<int>(m.m20) - 40; x < static_cast<int>(m.m20) + 40; ++x)
                letters += Luma(engine->Pixel(engine->BackBuffer(), x, y)) > 170 ? 1 : 0;
        EXPECT_GT(letters, 20) << "hole " << j << " names no screw";
    }
}

// The coin row's free places are the gap a pair is carried into: each is drawn on the board before
// any pair is lifted, its middle plainly apart from the bare board below the arc.
TEST_F(LooksBoardTest, TheCoinRowShowsEveryFreePlace)
{
    auto core = Core::DynamicCast<CCoinPuzzleCore>(StartPuzzle("coinpuzzle-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
    int free = 0;
    for (std::size_t k = 0; k < core->SlotContents().size(); ++k) {
        if (core->SlotContents()[k] != CCoinPuzzleCore::kEmpty) continue;
        ++free;
        const Core::Matrix3x3& m = core->Sockets()[k]->GetWorldMatrix();
        // Above the placeholder's caption, which runs through the middle.
        const int x = static_cast<int>(m.m20), y = static_cast<int>(m.m21) - 25;
        const std::uint32_t place = engine->Pixel(engine->BackBuffer(), x, y);
        const std::uint32_t board = engine->Pixel(engine->BackBuffer(), x, y + 135);
        EXPECT_GT(ColourDistance(place, board), 60) << "free place " << k << " at " << x << "," << y;
    }
    EXPECT_EQ(free, 4);
}

// The rush-hour ship to steer out (the level's first) is told apart from the others by its colour.
TEST_F(LooksBoardTest, TheShipToSteerOutStandsApart)
{
    auto core = Core::DynamicCast<CRushHourCore>(StartPuzzle("rushhourpuzzle-devdone-0"));
    ASSERT_TRUE(core && core->Pieces().size() >= 2);
    RunFrames(40);
    testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
    const auto mean = [&](const Core::THolder<Core::CComponent>& look) {
        return MeanColour(*engine, look->GetBounds());
    };
    ASSERT_TRUE(core->Pieces().front()->look);
    const std::uint32_t target = mean(core->Pieces().front()->look);
    for (std::size_t i = 1; i < core->Pieces().size(); ++i) {
        ASSERT_TRUE(core->Pieces()[i]->look);
        EXPECT_GT(ColourDistance(target, mean(core->Pieces()[i]->look)), 90) << "ship " << i;
    }
}

// The kit is the board the pieces are packed into: no part of the room shows through it where the
// pieces go.
TEST_F(LooksBoardTest, TheFirstAidKitCoversTheRoomUnderItsBoard)
{
    auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(StartPuzzle("firstaidfitpuzzle-devdone-0"));
    ASSERT_TRUE(core && core->KitFrame());
    RunFrames(40);
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    const Core::Matrix3x3& m = core->GetWorldMatrix();
    int open = 0;
    for (const auto& column : core->SnapPoints())
        for (const Core::Vector2& point : column)
            open += check.OpaqueAt({m.m20 + point.x, m.m21 + point.y}) ? 0 : 1;
    EXPECT_EQ(open, 0) << "cells of the board where the room shows through the kit";
}

// A coin laid on a pan of the balance stands out of the pan, so that the player sees what is weighed.
TEST_F(LooksBoardTest, ACoinOnEitherPanStandsApartFromIt)
{
    auto core = Core::DynamicCast<CFindTheCounterfeitCore>(StartPuzzle("findthecounterfeit-devdone-0"));
    ASSERT_TRUE(core && core->Scales());
    RunFrames(40);
    const Core::Vector2 centre(512, 384);
    struct Pan {
        std::int32_t place;
        CScalesAnim::Part& (CScalesAnim::*get)(CScalesAnim::Part&);
    };
    for (const Pan pan : {Pan{CFindTheCounterfeitCore::kLeftPan, &CScalesAnim::GetLeftCup},
                          Pan{CFindTheCounterfeitCore::kRightPan, &CScalesAnim::GetRightCup}}) {
        std::int32_t from = 0;
        while (from < CFindTheCounterfeitCore::kTablePlaces && core->Places()[from].empty())
            ++from;
        ASSERT_LT(from, CFindTheCounterfeitCore::kTablePlaces);
        Drag(centre + core->Places()[from].back()->Position(), centre + core->PlacePositions()[pan.place]);
        RunUntil([&] { return !core->IsBusy(); }, 120);
        ASSERT_FALSE(core->Places()[pan.place].empty()) << "pan " << pan.place;
        CScalesAnim::Part cup;
        ((*core->Scales()).*pan.get)(cup);
        ASSERT_TRUE(cup);
        testsupport::DrawFrameWithPixels(*engine, [&] { RunFrames(1); });
        const Core::Rect bounds = cup->GetBounds();
        // The cup's own ground, inside its outline and clear of its caption and the coins.
        const std::uint32_t ground =
            engine->Pixel(engine->BackBuffer(), static_cast<int>(bounds.left) + 12, static_cast<int>(bounds.top) + 12);
        const std::uint32_t coin = MeanColour(*engine, core->Places()[pan.place].back()->sprite->GetBounds());
        EXPECT_GT(ColourDistance(coin, ground), 90) << "pan " << pan.place;
    }
}

// The mail rack's key holder stands beside the letters: none of a letter's face lies under it.
TEST_F(LooksBoardTest, TheMailRackHidesNoLetter)
{
    auto core = Core::DynamicCast<CMailSortingCore>(StartPuzzle("mailsorting-devdone-0"));
    ASSERT_TRUE(core);
    RunFrames(40);
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    int letters = 0;
    for (std::size_t c = 0; c < core->Items().size(); ++c)
        for (std::size_t k = 0; k < core->Items()[c].size(); ++k) {
            const auto& item = core->Items()[c][k];
            if (!item || !item->GetPicture()) continue;
            ++letters;
            const auto picture = item->GetPicture();
            const Core::Rect r = picture->GetBounds();
            const float cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
            std::string hidden;
            // Points across the face, inside the oval the placeholder draws.
            for (const float dx : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f})
                for (const float dy : {-0.3f, 0.0f, 0.3f}) {
                    const Core::Vector2 p(cx + dx * r.Width() / 2, cy + dy * r.Height() / 2);
                    if (hidden.empty() && !check.ShowsAt(*picture, p)) hidden = check.ShownAt(p);
                }
            EXPECT_TRUE(hidden.empty()) << "letter " << c << "," << k << " lies under " << hidden;
        }
    EXPECT_EQ(letters, 25);
}

// A wheel or valve is turned by its hub: what lies over the hub (the radio's wheel signs, the pipes'
// water drops) lets it show there, whatever the wheel's turn. One puzzle to a test: the program
// starts once per test.
class LooksHubsTest : public LooksBoardTest, public testing::WithParamInterface<const char*> {};

TEST_P(LooksHubsTest, TheWheelsAndValvesShowAtTheirHubs)
{
    Core::THolder<CMiniGameCoreBase> core = StartPuzzle(GetParam());
    ASSERT_TRUE(core);
    RunFrames(40);
    std::vector<Core::THolder<Core::CComponent>> hubs;
    if (auto pipes = Core::DynamicCast<CPipeMiniGameCore>(core)) hubs = pipes->Valves();
    if (auto radio = Core::DynamicCast<CCryptographicSequencerCore>(core)) hubs = radio->Wheels();
    ASSERT_FALSE(hubs.empty());
    const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    for (std::size_t i = 0; i < hubs.size(); ++i) {
        if (!hubs[i] || !testsupport::PixelCheck::Shown(*hubs[i])) continue; // the sources' and outlets' unseen areas
        const Core::Matrix3x3& m = hubs[i]->GetWorldMatrix();
        const Core::Vector2 hub(m.m20, m.m21);
        EXPECT_TRUE(check.ShowsAt(*hubs[i], hub)) << "hub " << i << ": seen there " << check.ShownAt(hub);
    }
}

INSTANTIATE_TEST_SUITE_P(PipesAndRadio, LooksHubsTest,
                         testing::Values("pipespuzzle-devdone-0", "cryptographicsequenser-devdone-0"));

INSTANTIATE_TEST_SUITE_P(
    DemoPuzzles, LooksPuzzlePartsTest,
    testing::Values(PuzzleCase{"tubepuzzle-devdone-0", 15}, PuzzleCase{"dividewine-devdone-0", 3},
                    PuzzleCase{"coinpuzzle-devdone-0", 10}, PuzzleCase{"pianolockpuzzle-devdone-0", 12},
                    PuzzleCase{"pipespuzzle-devdone-0", 3}, PuzzleCase{"slidepuzzle-devdone-0", 8},
                    PuzzleCase{"trunklockpuzzle-devdone-0", 6}, PuzzleCase{"rushhourpuzzle-devdone-0", 3},
                    PuzzleCase{"photopuzzle-devdone-0", 2}, PuzzleCase{"cryptographicsequenser-devdone-0", 4},
                    PuzzleCase{"hatfishing-devdone-0", 2}, PuzzleCase{"firstaidfitpuzzle-devdone-0", 3},
                    PuzzleCase{"mailsorting-devdone-0", 9}, PuzzleCase{"raletters-devdone-0", 4},
                    PuzzleCase{"matchstickpuzzle-devdone-0", 4}, PuzzleCase{"findthecounterfeit-devdone-0", 15},
                    PuzzleCase{"doorhandle-devdone-0", 12}),
    [](const testing::TestParamInfo<PuzzleCase>& info) { return Key(info.param); });

} // namespace
