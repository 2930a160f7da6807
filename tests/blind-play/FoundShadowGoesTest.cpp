// A found object takes its shadow with it: once the cup is found, its shadow picture is gone from the
// search at once, not only when the search is entered again.
#include "SearchRun.h"

namespace blindplay {
namespace {

class FoundShadowGoesTest : public SearchRun {};

TEST_F(FoundShadowGoesTest, TheCupsShadowGoesWithTheCup)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    const auto shadow = level->GetPlayer()->FindGameObject("sh_cup");
    ASSERT_TRUE(shadow && shadow->IsVisible() && shadow->GetWorldAlpha() > 0.5f) << "no shadow to start with";
    Find(*level, "im_cup");
    RunFrames(20);
    const auto left = level->GetPlayer()->FindGameObject("sh_cup");
    EXPECT_FALSE(left && left->IsVisible() && left->GetWorldAlpha() > 0.05f) << "the shadow stays after the find";
}

} // namespace
} // namespace blindplay
