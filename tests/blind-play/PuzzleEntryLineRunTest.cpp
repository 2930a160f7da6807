// Every puzzle opened on the developer route says first what it wants: its entry line shows in the
// remark bubble, whole on the screen, readable (nothing opaque over it) and, but for the puzzles that
// open with their hint line (the first-aid kit, the pipes), not the hint line.
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "app/DevAttributes.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

using namespace Minigames;

namespace {

class PuzzleEntryLineRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<const char*> {
protected:
    // The words of the puzzle's entry line; empty when they are not written.
    static std::wstring EntryText(const std::string& id)
    {
        const std::wstring wide = Core::WideCopy(id), text = Core::GetText(wide, L"TEXTS");
        return id.empty() || text == L"TEXTS." + wide ? std::wstring() : text;
    }
};

TEST_P(PuzzleEntryLineRunTest, TheEntryLineIsShownAndReadable)
{
    DevAttributes()["DevMinigame"] = GetParam();
    Core::THolder<CMiniGameCoreBase> core = RunToPuzzle();
    ASSERT_TRUE(core);
    const std::string id = core->EntryLine();
    const std::wstring line = EntryText(id);
    ASSERT_FALSE(line.empty()) << "no entry line written for " << core->GameKey();
    const bool opensWithHint = core->GameKey() == "firstaidfitpuzzle" || core->GameKey() == "pipespuzzle";
    if (opensWithHint)
        EXPECT_EQ(id, core->GameKey() + "_hint_" + std::to_string(core->LevelIndex()));
    else
        EXPECT_NE(line, Core::GetText(Core::WideCopy(core->GameKey() + "_hint_0"), L"TEXTS"))
            << "the hint, not an entry";
    Core::THolder<Core::CLabel> shown;
    for (int i = 0; i < 200 && !shown; ++i) {
        RunFrames(1);
        shown = testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                    [&](const std::wstring& text) { return text == line; });
    }
    ASSERT_TRUE(shown) << Core::WideToUtf8(line);
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    EXPECT_THAT(check.CheckTextInside("entry line", Core::THolder<Core::CComponent>(shown)), testing::IsEmpty());
    EXPECT_THAT(check.CheckUncovered("entry line", Core::THolder<Core::CComponent>(shown)), testing::IsEmpty());
    // Every line of it within the bubble's bar: a line hanging below the bar is cut off by its edge.
    const auto bubble = Core::DynamicCast<Core::CContainer>(shown->GetParent());
    ASSERT_TRUE(bubble);
    const auto bar = bubble->FindChild(L"tempComponent0");
    ASSERT_TRUE(bar && shown->GetTextBlock());
    const Core::Rect words = shown->GetTextBlock()->GetBounds(), box = bar->GetBounds();
    EXPECT_GE(words.top, box.top - 1) << Core::WideToUtf8(line);
    EXPECT_LE(words.bottom, box.bottom + 1) << Core::WideToUtf8(line);
    EXPECT_GE(words.left, box.left - 1) << Core::WideToUtf8(line);
    EXPECT_LE(words.right, box.right + 1) << Core::WideToUtf8(line);
}

INSTANTIATE_TEST_SUITE_P(AllPuzzles, PuzzleEntryLineRunTest,
                         testing::Values("tubepuzzle-devdone-0", "dividewine-devdone-0", "coinpuzzle-devdone-0",
                                         "pianolockpuzzle-devdone-0", "pipespuzzle-devdone-0", "slidepuzzle-devdone-0",
                                         "trunklockpuzzle-devdone-0", "rushhourpuzzle-devdone-0",
                                         "photopuzzle-devdone-0", "cryptographicsequenser-devdone-0",
                                         "hatfishing-devdone-0", "firstaidfitpuzzle-devdone-0", "mailsorting-devdone-0",
                                         "raletters-devdone-0", "matchstickpuzzle-devdone-0",
                                         "findthecounterfeit-devdone-0", "doorhandle-devdone-0"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('-'));
                         });

} // namespace
