// The trunk lock's opening line reads at the size every other remark reads at: it is not shrunk
// to fit the remark box. Nor is any other puzzle's line: each entry and hint line of the puzzles fits
// the remark box at the font's own size.
#include "support/EntryLineRun.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "game/minigames/TrunkLockPuzzleCore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

using namespace Minigames;

namespace {

// The remark bubble's words: its font and box.
constexpr char kRemarkFont[] = "fonts/TopComment.bin";
constexpr float kBoxWidth = 530.0f, kBoxHeight = 85.0f;

class TrunkLockEntryLineSizeRunTest : public blindplay::EntryLineRun {};

TEST_F(TrunkLockEntryLineSizeRunTest, TheOpeningLineIsNotShrunk)
{
    ASSERT_TRUE(Core::DynamicCast<CTrunkLockPuzzleCore>(OpenLevel("trunklockpuzzle-devdone-0")));
    ShownLine line;
    ASSERT_NO_FATAL_FAILURE(ReadEntryLine(L"trunklockpuzzle_entry", "trunklock-entry", line));
    const auto block = line.label->GetTextBlock();
    ASSERT_TRUE(block);
    EXPECT_GE(block->GetScale().x, 1.0f) << "the opening line is drawn shrunk";
    // Its letters as tall as a one-line remark's: the first line of words stands as high.
    ASSERT_FALSE(block->GetChildren().empty());
    const float lineHeight = block->GetChildren().front()->GetBounds().Height();
    const auto probe =
        Core::CLabel::Create(Core::GetFont(kRemarkFont), L"Hello there.", 1, 6, 0xFFFFFFFFu, Core::CLabel::AlignCenter,
                             Core::CLabel::AlignMiddle, kBoxWidth, false, true);
    ASSERT_TRUE(probe);
    probe->SetSize({kBoxWidth, kBoxHeight});
    EXPECT_GE(lineHeight, 0.95f * probe->GetTextBlock()->GetBounds().Height()) << "its letters are smaller";
    probe->Remove(false); // never put on screen: let its text block go
    ExpectUncovered(line);
}

TEST_F(TrunkLockEntryLineSizeRunTest, EveryPuzzleLineFitsTheRemarkBox)
{
    ASSERT_TRUE(OpenLevel("trunklockpuzzle-devdone-0")); // the program's texts and fonts
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/content/data/puzzletexts.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::regex entry(R"re(<t ID="Texts\.(\w+_(entry|hint)\w*)")re");
    int lines = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), entry); it != std::sregex_iterator(); ++it) {
        const std::wstring id = Core::WideCopy((*it)[1].str());
        const auto label =
            Core::CLabel::Create(Core::GetFont(kRemarkFont), Core::GetText(id, L"TEXTS"), 1, 6, 0xFFFFFFFFu,
                                 Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, kBoxWidth, false, true);
        ASSERT_TRUE(label);
        label->SetSize({kBoxWidth, kBoxHeight});
        EXPECT_GE(label->GetTextBlock()->GetScale().x, 1.0f) << (*it)[1].str() << " is shrunk to fit the box";
        label->Remove(false); // a label never put on screen still holds its text block: let it go
        ++lines;
    }
    EXPECT_GT(lines, 30);
}

} // namespace
