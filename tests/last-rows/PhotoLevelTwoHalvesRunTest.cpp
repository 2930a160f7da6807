// The photo jigsaw's level 2: on its first visit the two pieces on each side lie edge to edge, so
// each side reads as one half of the picture and its caption as whole lines (they once lay 28 px
// apart, the caption's line cut in two). Reset scatters the pieces as the puzzle's rule has it,
// whatever their height: a piece may land partly under the Skip, Reset and Exit buttons, and the
// guide says so; most of such a piece still shows, to be taken there.
#include "game/minigames/PhotoPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PlayerGuide.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace Minigames;

namespace {

class PhotoLevelTwoHalvesRunTest : public testsupport::DevRouteTest {
protected:
    static CPhotoPuzzleCore::Pipe Named(const CPhotoPuzzleCore& core, const std::string& name)
    {
        for (const auto& pipe : core.Pieces())
            if (pipe->GetName() == name) return pipe;
        return {};
    }
};

TEST_F(PhotoLevelTwoHalvesRunTest, TheTwoPiecesOnEachSideLieEdgeToEdge)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CPhotoPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "photopuzzle-devdone-2", 80));
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "photo-level2-first-visit");
    for (const auto& [upperName, lowerName] : {std::pair{"photo2_0", "photo2_2"}, std::pair{"photo2_1", "photo2_3"}}) {
        const auto upper = Named(*core, upperName), lower = Named(*core, lowerName);
        ASSERT_TRUE(upper && lower);
        ASSERT_FALSE(upper->placed || lower->placed);
        const Core::Rect a = upper->component->GetBounds(), b = lower->component->GetBounds();
        EXPECT_NEAR(b.top, a.bottom, 1.0f)
            << upperName << " ends at " << a.bottom << ", " << lowerName << " begins at " << b.top;
        EXPECT_NEAR(a.left, b.left, 1.0f) << upperName << " and " << lowerName << " do not lie one over the other";
    }
}

TEST_F(PhotoLevelTwoHalvesRunTest, APieceResetLaysUnderTheButtonsShowsMostlyAndTheGuideSaysSo)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CPhotoPuzzleCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "photopuzzle-devdone-2", 80));
    ASSERT_TRUE(core->SkipButton() && core->ResetButton() && core->ExitButton());
    const Core::THolder<Core::CComponent> buttons[] = {core->SkipButton(), core->ResetButton(), core->ExitButton()};
    int under = 0;
    for (int reset = 0; reset < 25; ++reset) {
        core->Reset();
        ASSERT_TRUE(RunUntil([&] { return !core->IsBusy(); }, 40));
        for (const auto& pipe : core->Pieces()) {
            const Core::Rect piece = pipe->component->GetBounds();
            for (const auto& button : buttons) {
                const Core::Rect bar = button->GetBounds();
                const bool overlaps = piece.left < bar.right && bar.left < piece.right && piece.top < bar.bottom &&
                                      bar.top < piece.bottom;
                if (!overlaps) continue;
                ++under;
                const float hidden = std::min(piece.bottom, bar.bottom) - std::max(piece.top, bar.top);
                EXPECT_LT(hidden, (piece.bottom - piece.top) / 2)
                    << pipe->GetName() << " lies mostly under a button after reset " << reset;
            }
        }
    }
    RecordProperty("piecesUnderAButton", under);
    const std::string guide = testsupport::GuideSection("Photo jigsaw");
    EXPECT_NE(guide.find("partly under the Skip, Reset and Exit buttons"), std::string::npos)
        << "the guide does not say that Reset may lay a piece under the buttons";
}

} // namespace
