// Every caption of the demo's cut scenes stays in its bubble: its lines, however many the text wraps
// to, lie wholly on one of its page's bubble pictures and never run onto the picture beside it or the
// next panel.
#include "core2/Label.h"
#include "core2/Sheet.h"
#include "core2/Sprite.h"
#include "core2/TextureResource.h"
#include "core2/StringUtils.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

#include <set>

using namespace Screens;

namespace {

using Core::THolder;

class ComicCaptionsOnBubblesTest : public gamescreentest::GameRunTest,
                                   public testing::WithParamInterface<const char*> {};

// The speech bubbles shown on a page, by their bounds on the screen.
std::vector<Core::Rect> Bubbles(const Core::CContainer& page)
{
    std::vector<Core::Rect> bubbles;
    for (const auto& child : page.GetChildren())
        if (const auto sprite = Core::DynamicCast<Core::CSprite>(child))
            if (sprite->GetResource() && sprite->GetResource()->GetSheet() &&
                sprite->GetResource()->GetSheet()->GetName().find("bubble") != std::string::npos &&
                testsupport::PixelCheck::Shown(*child))
                bubbles.push_back(child->GetBounds());
    return bubbles;
}

// Every shown caption of a page with bubbles whose lines do not lie wholly on one of them.
void CheckCaptions(const Core::CContainer& node, std::set<std::string>& faults, std::set<std::wstring>& checked)
{
    const std::vector<Core::Rect> bubbles = Bubbles(node);
    for (const auto& child : node.GetChildren()) {
        if (const auto label = Core::DynamicCast<Core::CLabel>(child)) {
            const auto block = label->GetTextBlock();
            if (bubbles.empty() || !block || label->GetText().empty() || !testsupport::PixelCheck::Shown(*label) ||
                label->GetWorldAlpha() < 0.99f)
                continue;
            checked.insert(label->GetText());
            const Core::Rect text = block->GetBounds();
            constexpr float kSlack = 2;
            const bool onOne = std::any_of(bubbles.begin(), bubbles.end(), [&](const Core::Rect& bubble) {
                return text.left >= bubble.left - kSlack && text.right <= bubble.right + kSlack &&
                       text.top >= bubble.top - kSlack && text.bottom <= bubble.bottom + kSlack;
            });
            if (!onOne)
                faults.insert(Core::WideToUtf8(node.GetName()) + ": \"" + Core::WideToUtf8(label->GetText()) +
                              "\" runs off its bubble");
            continue;
        }
        if (const auto inner = Core::DynamicCast<Core::CContainer>(child)) CheckCaptions(*inner, faults, checked);
    }
}

TEST_P(ComicCaptionsOnBubblesTest, EveryCaptionEndsOnItsBubble)
{
    const THolder<CCutSceneScreen> screen = OpenCutScene(GetParam());
    ASSERT_TRUE(screen);
    std::set<std::string> faults;
    std::set<std::wstring> checked;
    // Every page plays out in turn: a look every few frames, a turn of the page now and then.
    for (int frame = 0; frame < 1600 && TopAs<CCutSceneScreen>() == screen; frame += 5) {
        RunFrames(5);
        CheckCaptions(*screen, faults, checked);
        if (frame % 200 == 195 && screen->GetNextPageButton()) {
            const Core::Rect b = screen->GetNextPageButton()->GetBounds();
            ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        }
    }
    EXPECT_FALSE(checked.empty()) << "no caption met on a bubble";
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(DemoCutScenes, ComicCaptionsOnBubblesTest,
                         testing::Values("CutScene0001", "CutScene0302", "CutScene0403", "CutScene0505", "CutScene0605",
                                         "CutScene0606", "CutScene0607"));

} // namespace
