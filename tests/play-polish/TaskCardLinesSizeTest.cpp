// Every line a task card of the demo shows fits its card at nearly the font's own size, so it reads:
// a line too long for the card is shrunk to fit, and a shrunk line is too small to read.
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "families/minigames/SharedMinigameVisuals.h"
#include "support/DemoContentTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

namespace fs = std::filesystem;

// The caption keys of every scene's task cards.
std::vector<std::string> CaptionKeys()
{
    std::vector<std::string> keys;
    const std::regex caption("<caption>([^<]+)</caption>");
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::kDemoContent + "/Scenes")) {
        if (entry.path().filename().string().find("(data).xml") == std::string::npos) continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator it(text.begin(), text.end(), caption), end; it != end; ++it)
            keys.push_back((*it)[1]);
    }
    return keys;
}

using TaskCardLinesSizeTest = testsupport::DemoContentTest;

TEST_F(TaskCardLinesSizeTest, EveryCaptionFitsItsCardAtNearlyTheFontsSize)
{
    constexpr float kLeast = 0.85f; // of the font's size
    const std::vector<std::string> keys = CaptionKeys();
    ASSERT_GE(keys.size(), 12u);
    auto card = Anims::CShoperCardAnim::Create();
    Core::THolder<Core::CLabel> caption;
    card->GetCaption(caption);
    ASSERT_TRUE(caption);
    std::vector<std::string> small;
    for (const std::string& key : keys) {
        caption->SetTextId(std::wstring(key.begin(), key.end()));
        const auto block = caption->GetTextBlock();
        ASSERT_TRUE(block) << key;
        if (block->GetScale().y < kLeast) small.push_back(key + " drawn at " + std::to_string(block->GetScale().y));
    }
    card->Remove(false);
    EXPECT_THAT(small, testing::IsEmpty());
}

} // namespace
