// The boxes that tell about the map stand on the map button's side of the screen and near it, their
// tails pointing that way, and never over the hint wheel or the menu button at the bottom left, even
// where the panel's strip pushes them aside.
#include "SearchRun.h"
#include "blind-play/ScreenPixels.h"
#include "game/scene/ISpyScreen.h"
#include "game/scene/ScreenValueData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Runs a search, then asks the player's tutorial strategy for two map boxes in turn and checks
// where each one lands. Every check compares world bounds read from live components once the box
// has faded in, so the positions are those after layout. Overlap rules out covering the wheel,
// menu and map buttons, while the gap and tail checks tie the box to the map button.
class MapTutorialClearOfHintWheelRunTest : public blindplay::SearchRun {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line dereferences the engine.
        SearchRun::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // Strict comparisons mean that rectangles which only share an edge do not overlap: one ending
    // at x = 200 is clear of one starting at 200.
    static bool Overlap(const Core::Rect& a, const Core::Rect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    // The corner of the shown tail that points away from the box's middle.
    static std::optional<Core::Vector2> TailPoint(ISpy::CTutorialBox& look)
    {
        const Core::Rect words = look.GetTextBox()->GetBounds();
        const float cx = (words.left + words.right) / 2, cy = (words.top + words.bottom) / 2;
        // The first tail more than half opaque is used. With the words' middle at x = 500, a tail
        // spanning 590 to 630 is centred on 610, so its right edge, 630, is taken.
        for (const auto& tail :
             {look.GetTopLeftTail(), look.GetTopRightTail(), look.GetBottomLeftTail(), look.GetBottomRightTail()})
            if (tail && tail->GetWorldAlpha() > 0.5f) {
                const Core::Rect r = tail->GetBounds();
                return Core::Vector2{(r.left + r.right) / 2 > cx ? r.right : r.left,
                                     (r.top + r.bottom) / 2 > cy ? r.bottom : r.top};
            }
        return std::nullopt;
    }
};

TEST_F(MapTutorialClearOfHintWheelRunTest, TheMapBoxesStandOnTheMapSideClearOfTheHintWheel)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(tutorials);
    ClickAt(512, 700); // the first box closed
    RunFrames(20);
    const auto map = level->HudPart(L"MapButton"), hint = level->HudPart(L"HintButton"),
               menu = level->HudPart(L"MenuButton");
    ASSERT_TRUE(map && hint && menu);
    const auto wheel = hint->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    for (const char* name : {"MapTutorial1", "MapTutorial2"}) {
        SCOPED_TRACE(name);
        // The profile's entry is cleared before the request, so one left from earlier cannot
        // affect it.
        State::CProfileManager::Current().shownTutorials.erase(name);
        level->GetPlayer()->SendValue(ISpy::ShowTutorial, ISpy::CScreenValueData(name));
        // The box is fetched anew on each pass and tested for null before its alpha is read.
        RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; }, 80);
        const auto box = tutorials->GetBox();
        ASSERT_TRUE(box && box->GetBox());
        SavePngIfAsked(std::string("map-box-") + name);
        const Core::Rect bubble = box->GetBox()->GetBounds();
        EXPECT_FALSE(Overlap(bubble, wheel->GetBounds()))
            << "the box (" << bubble.left << ", " << bubble.top << " to " << bubble.right << ", " << bubble.bottom
            << ") lies over the hint wheel";
        EXPECT_FALSE(Overlap(bubble, menu->GetBounds())) << "the box lies over the menu button";
        EXPECT_FALSE(Overlap(bubble, map->GetBounds())) << "the box covers the map button";
        const Core::Rect button = map->GetBounds();
        // A gap is zero where the spans overlap on that axis. Gaps of 100 across and 240 down make
        // 260, which is over the limit.
        const float gapX = std::max({0.0f, button.left - bubble.right, bubble.left - button.right});
        const float gapY = std::max({0.0f, button.top - bubble.bottom, bubble.top - button.bottom});
        EXPECT_LE(std::hypot(gapX, gapY), 250.0f)
            << "the box (" << bubble.left << ", " << bubble.top << " to " << bubble.right << ", " << bubble.bottom
            << ") stands far from the map button (" << button.left << ", " << button.top << ")";
        const auto point = TailPoint(*box->GetBox());
        ASSERT_TRUE(point) << "the box shows no tail";
        EXPECT_GT(point->x, 512.0f) << "the tail points at " << point->x << ", " << point->y
                                    << ", away from the map button's side of the screen";
        ClickAt(300, 300);
        RunFrames(20);
    }
}

} // namespace
