// The first-aid kit's entry line, read before the puzzle's buttons come, hides none of its pieces:
// with loose pieces lying under the kit, at the screen's foot, the bubble stands over the kit's top,
// clear of them and of the pieces in the kit; with none there it stays at the foot.
#include "ScreenPixels.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "app/DevAttributes.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>
#include <string>

using namespace Minigames;

namespace {

class FirstAidEntryLineClearRunTest : public testsupport::DevRouteTest,
                                      public testing::WithParamInterface<const char*> {};

TEST_P(FirstAidEntryLineClearRunTest, TheEntryLineHidesNoPiece)
{
    blindplay::GameScreenSize(*engine);
    DevAttributes()["DevMinigame"] = GetParam();
    const auto core = Core::DynamicCast<CFirstAidFitPuzzleCore>(RunToPuzzle());
    ASSERT_TRUE(core);
    const std::wstring line = Core::GetText(L"firstaidfitpuzzle_entry", L"TEXTS");
    Core::THolder<Core::CLabel> shown;
    for (int i = 0; i < 200 && !shown; ++i) {
        RunFrames(1);
        shown = testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                    [&](const std::wstring& text) { return text == line; });
    }
    ASSERT_TRUE(shown) << "the entry line never showed";
    RunFrames(10);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, std::string("firstaid-entry-") + GetParam());
    const auto bubble = Core::DynamicCast<Core::CContainer>(shown->GetParent());
    ASSERT_TRUE(bubble);
    const auto box = bubble->FindChild(L"tempComponent0");
    ASSERT_TRUE(box);
    const Core::Rect b = box->GetBounds();
    for (const auto& pipe : core->RecordOrder()) {
        ASSERT_TRUE(pipe && pipe->piece);
        const Core::Rect p = pipe->piece->GetBounds();
        EXPECT_FALSE(b.Overlaps(p)) << Core::NarrowCopy(pipe->piece->GetName()) << (pipe->placed ? " (in the kit)" : "")
                                    << " lies under the entry line: piece " << p.left << ".." << p.right << ", "
                                    << p.top << ".." << p.bottom << "; bubble " << b.left << ".." << b.right << ", "
                                    << b.top << ".." << b.bottom;
    }
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckUncovered("entry line", Core::THolder<Core::CComponent>(shown)), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstAidEntryLineClearRunTest,
                         testing::Values("firstaidfitpuzzle-devdone-0", "firstaidfitpuzzle-devdone-1"));

} // namespace
