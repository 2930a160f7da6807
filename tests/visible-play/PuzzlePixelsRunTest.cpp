// Each demo puzzle opened on the developer route shows its buttons and the pieces the player
// clicks or watches: no opaque picture lies over them, and nothing shown stands off the screen.
#include "core2/Container.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"
#include "support/ReferencePicture.h"
#include "visible-play/ReferenceFolder.h"

#include <gmock/gmock.h>

#include <regex>

using namespace Minigames;

namespace {

using visibleplay::kReferences;

// One puzzle to open and what to look for in it. The pattern may be empty but not null, since its
// first character is read; the minimum counts only when there is a pattern.
struct PuzzleCase {
    const char* startText;
    const char* pieces; // names of the pieces that must show, as a pattern; empty: the buttons only
    int minimumPieces;
};

class PuzzlePixelsRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<PuzzleCase> {
protected:
    // Walks the tree depth first and adds a parent before its children. A part that doesn't match
    // is still searched, so pieces inside plain containers are found.
    static void Collect(const Core::THolder<Core::CComponent>& part, const std::regex& names,
                        std::vector<Core::THolder<Core::CComponent>>& out)
    {
        // The whole name must fit: "L3_4u" matches the tube pattern, "L3_4ux" doesn't. Pieces that
        // aren't shown are left out, so they can't help to reach the minimum.
        if (Core::DynamicCast<Core::CSprite>(part) && std::regex_match(Core::WideToUtf8(part->GetName()), names) &&
            testsupport::PixelCheck::Shown(*part))
            out.push_back(part);
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                Collect(child, names, out);
    }
};

TEST_P(PuzzlePixelsRunTest, ButtonsAndPiecesShow)
{
    const PuzzleCase& c = GetParam();
    Core::THolder<CMiniGameCoreBase> core = StartPuzzle(c.startText);
    ASSERT_TRUE(core);
    RunFrames(30); // the entry's fades
    // Records what one frame draws. It has to come after the fades, as the checks below judge the
    // pieces by this frame.
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckScreen(Top()), testing::IsEmpty());
    // The reference is named by the text before the first dash: "tubepuzzle-devdone-0" gives
    // "tubepuzzle". An empty result means that no difference was reported.
    const std::string name = c.startText;
    EXPECT_EQ(testsupport::CompareWithReference(
                  *engine, [&] { RunFrames(1); }, kReferences, name.substr(0, name.find('-'))),
              "");
    if (!*c.pieces) return;
    std::vector<Core::THolder<Core::CComponent>> pieces;
    Collect(Core::THolder<Core::CComponent>(Top()), std::regex(c.pieces), pieces);
    // Without a minimum, a pattern that matches nothing would leave the loop below empty and the
    // test would pass.
    EXPECT_GE(static_cast<int>(pieces.size()), c.minimumPieces);
    for (const auto& piece : pieces)
        EXPECT_THAT(check.CheckVisible(testsupport::PixelCheck::PathOf(*piece), piece), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    DemoPuzzles, PuzzlePixelsRunTest,
    testing::Values(PuzzleCase{"tubepuzzle-devdone-0", "L[0-9]+_[0-9]+[ud]?", 15},
                    PuzzleCase{"dividewine-devdone-0", "(glass|wine)[0-9](_[0-9]+)?", 4},
                    PuzzleCase{"coinpuzzle-devdone-0", "", 0}, PuzzleCase{"pianolockpuzzle-devdone-0", "", 0},
                    PuzzleCase{"pipespuzzle-devdone-0", "", 0}, PuzzleCase{"slidepuzzle-devdone-0", "", 0},
                    PuzzleCase{"trunklockpuzzle-devdone-0", "", 0}, PuzzleCase{"rushhourpuzzle-devdone-0", "", 0},
                    PuzzleCase{"photopuzzle-devdone-0", "", 0}, PuzzleCase{"cryptographicsequenser-devdone-0", "", 0},
                    PuzzleCase{"hatfishing-devdone-0", "", 0}, PuzzleCase{"firstaidfitpuzzle-devdone-0", "", 0},
                    PuzzleCase{"mailsorting-devdone-0", "", 0}, PuzzleCase{"raletters-devdone-0", "", 0},
                    PuzzleCase{"matchstickpuzzle-devdone-0", "", 0}),
    [](const testing::TestParamInfo<PuzzleCase>& info) {
        // Test names in GoogleTest may not contain dashes, so the name is cut at the first one.
        // What is left must differ between the cases.
        std::string name = info.param.startText;
        return name.substr(0, name.find('-'));
    });

} // namespace
