// The help page.
#include "blind-play/AtGameScreenSize.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/TextTable.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/HelpScreen.h"
#include "support/ContentPicture.h"
#include "support/GameRunKit.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The help page as a player reads it: the picture beside "Look around with the mouse" is a pointer
// and the one beside the words on doors an arrow, drawn clear round their shapes so that
// the page's ground shows at their corners (no longer small cards with words too small to read),
// and each explanation stands apart from the next one, with more room between them than between
// the lines of one.
namespace {

using Core::THolder;

class HelpPageIconsRunTest : public blindplay::AtGameScreenSize<gamescreentest::GameRunTest> {
protected:
    THolder<Screens::CHelpScreen> OpenHelp()
    {
        StartSeasonedPlayer();
        const THolder<Screens::CHelpScreen> help = Screens::PushDialog<Screens::CHelpScreen>(Top());
        Screens::ShowDialogWithFade(Top(), THolder<Core::UI::CScreenBase>(help));
        return WaitFor<Screens::CHelpScreen>();
    }
};

float Distance(const blindplay::Colour& a, const blindplay::Colour& b)
{
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// The first direct child sprite of `parent` drawn at that size.
THolder<Core::CComponent> SpriteSized(Core::CContainer& parent, float w, float h)
{
    for (const auto& child : parent.GetChildren()) {
        const Core::Rect b = child->GetBounds();
        if (Core::DynamicCast<Core::CSprite>(child) && std::fabs(b.right - b.left - w) < 1.5f &&
            std::fabs(b.bottom - b.top - h) < 1.5f)
            return child;
    }
    return nullptr;
}

struct Corner {
    float u, v; // a share of the picture's width and height from its top left
};

// Whether the page's ground shows at each of these points of the picture (taken as the colour just
// left of it), and something else at `drawn`.
void ExpectShape(const blindplay::ScreenPixels& pixels, const Core::Rect& b, const std::vector<Corner>& clear,
                 Corner drawn, const char* what)
{
    const blindplay::Colour ground = pixels.At(static_cast<int>(b.left) - 6, static_cast<int>((b.top + b.bottom) / 2));
    const auto at = [&](Corner c) {
        return pixels.At(static_cast<int>(b.left + c.u * (b.right - b.left)),
                         static_cast<int>(b.top + c.v * (b.bottom - b.top)));
    };
    for (const Corner& c : clear)
        EXPECT_LT(Distance(at(c), ground), 40.0f) << what << ": no shape, a card, at (" << c.u << ", " << c.v << ")";
    EXPECT_GT(Distance(at(drawn), ground), 120.0f) << what << ": nothing drawn";
}

TEST_F(HelpPageIconsRunTest, ThePointerAndTheWayOnShowTheirShapes)
{
    const auto help = OpenHelp();
    ASSERT_TRUE(help);
    const auto cursor = Core::DynamicCast<Core::CContainer>(help->FindChild(L"help_cursor"));
    ASSERT_TRUE(cursor);
    const auto pointer = SpriteSized(*cursor, 32, 36);
    const auto icon = SpriteSized(*help, 44, 40);
    ASSERT_TRUE(pointer && icon);
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "help-page");
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    // The pointer's tip at its top left, its tail towards the bottom right.
    ExpectShape(pixels, pointer->GetBounds(), {{0.9f, 0.08f}, {0.08f, 0.95f}}, {0.12f, 0.4f}, "the pointer");
    ExpectShape(pixels, icon->GetBounds(), {{0.06f, 0.06f}, {0.06f, 0.94f}, {0.94f, 0.06f}, {0.94f, 0.94f}},
                {0.5f, 0.5f}, "the way on");
}

// The first and last rows of the screen where the shown label's words change the page from `bare`
// (the page without any explanation), the other words hidden.
std::pair<int, int> TextRows(platform::HeadlessEngine& engine, const std::vector<THolder<Core::CLabel>>& labels,
                             size_t shown, const blindplay::ScreenPixels& bare, const std::function<void()>& frame)
{
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->SetVisible(i == shown);
    const blindplay::ScreenPixels pixels(engine, frame);
    const Core::Rect b = labels[shown]->GetBounds();
    int top = -1, bottom = -1;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = static_cast<int>(b.left); x < static_cast<int>(b.right); ++x)
            if (Distance(pixels.At(x, y), bare.At(x, y)) > 90.0f) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

TEST_F(HelpPageIconsRunTest, EachExplanationStandsApartFromTheNext)
{
    const auto help = OpenHelp();
    ASSERT_TRUE(help);
    std::vector<THolder<Core::CLabel>> labels;
    for (const wchar_t* key : {L"UI.HelpMouse", L"UI.HelpGlass", L"UI.HelpHand", L"UI.HelpIcon", L"UI.HelpHint"}) {
        const std::wstring words = Core::GetTextByKey(key);
        for (const auto& child : help->GetChildren())
            if (const auto label = Core::DynamicCast<Core::CLabel>(child); label && label->GetText() == words)
                labels.push_back(label);
    }
    ASSERT_EQ(labels.size(), 5u);
    const auto frame = [&] { RunFrames(1); };
    for (const auto& label : labels)
        label->SetVisible(false);
    // The hint picture's sparkles play beside the last explanations, inside their columns, and
    // change from frame to frame: they are no explanation's words, so they rest hidden here.
    const auto sparkles = help->GetRole<Core::CComponent>(L"ActiveHintSmall");
    ASSERT_TRUE(sparkles);
    sparkles->SetVisible(false);
    const blindplay::ScreenPixels bare(*engine, frame);
    std::vector<std::pair<int, int>> rows;
    for (size_t i = 0; i < labels.size(); ++i)
        rows.push_back(TextRows(*engine, labels, i, bare, frame));
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        ASSERT_GE(rows[i].first, 0) << "no words drawn for explanation " << i;
        // A line's letters and the next line's leave about 8 rows between them inside one explanation.
        EXPECT_GE(rows[i + 1].first - rows[i].second, 14)
            << "explanation " << i << " ends at row " << rows[i].second << ", the next begins at " << rows[i + 1].first;
    }
}

} // namespace

// The help page explains the pointer by the two pictures beside its words: they are the tinted
// arrows the game's pointer shows (pale blue over a close-up, pale yellow over what can be taken),
// and the words name those colours, not a glass or a hand the player never sees.
namespace {

// The arrow's fill: the colour that most of the picture's opaque points away from its outline share.
std::uint32_t FillOf(const platform::ArgbImage& image)
{
    std::uint32_t best = 0;
    int bestCount = 0;
    for (float u = 0.02f; u < 1.0f; u += 0.04f)
        for (float v = 0.02f; v < 1.0f; v += 0.04f) {
            const std::uint32_t c = testsupport::PictureAt(image, u, v);
            if ((c >> 24) != 0xFFu || c == 0xFF101010u) continue;
            int count = 0;
            for (float s = 0.02f; s < 1.0f; s += 0.04f)
                for (float t = 0.02f; t < 1.0f; t += 0.04f)
                    if (testsupport::PictureAt(image, s, t) == c) ++count;
            if (count > bestCount) best = c, bestCount = count;
        }
    return best;
}

std::string HelpLine(const std::string& id)
{
    std::ifstream file(QUENLITH_SOURCE_DIR "/content/data/ui.xml");
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    const auto at = text.find("ID=\"UI." + id + "\"");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}

struct HelpIcon {
    const char* icon;
    const char* pointer;
    const char* line;
    const char* colour;
};

class HelpPointerIconsTest : public testing::TestWithParam<HelpIcon> {};

TEST_P(HelpPointerIconsTest, TheIconIsThePointerItsWordsName)
{
    const HelpIcon& c = GetParam();
    const platform::ArgbImage icon = testsupport::ContentPicture(c.icon);
    EXPECT_EQ(testsupport::PictureAt(icon, 0.95f, 0.05f) >> 24, 0u)
        << c.icon << ": no arrow (its top right is not clear)";
    EXPECT_EQ(testsupport::PictureAt(icon, 0.05f, 0.98f) >> 24, 0u)
        << c.icon << ": no arrow (its bottom left is not clear)";
    EXPECT_EQ(FillOf(icon), FillOf(testsupport::ContentPicture(c.pointer)))
        << c.icon << " is not tinted as " << c.pointer;
    const std::string line = HelpLine(c.line);
    EXPECT_NE(line.find(c.colour), std::string::npos) << line;
    EXPECT_EQ(line.find("glass"), std::string::npos) << line;
    EXPECT_EQ(line.find("hand "), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    HelpPage, HelpPointerIconsTest,
    testing::Values(HelpIcon{"images/ui/mainmenu/dialog_win_glass.png", "images/cursorGlass.png", "HelpGlass", "blue"},
                    HelpIcon{"images/ui/mainmenu/dialog_win_hand.png", "images/cursorHand1.png", "HelpHand", "yellow"}),
    [](const testing::TestParamInfo<HelpIcon>& info) { return std::string(info.param.line).substr(4); });

} // namespace
