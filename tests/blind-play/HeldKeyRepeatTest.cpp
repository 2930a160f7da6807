// A key held down repeats as the keyboard repeats it, so that Backspace held in a name goes on
// deleting. Escape and Enter do not: each answers one screen (Escape cuts a puzzle's line short, then
// presses its Exit), and their repeats, from a key held a moment too long, would answer the next.
#include "platform/EngineKeys.h"
#include "platform/gl/GlTestEvents.h"
#include "support/FrameRunner.h"
#include "support/GlFixture.h"

#include <gtest/gtest.h>

namespace {

using enginegl::FrameRunner;
using platform::gl::PostKey;

struct HeldCase {
    const char* name;
    int key;
    int keysSeen; // one press and two repeats
};

class HeldKeyRepeatTest : public enginegl::GlEngineTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldKeyRepeatTest, OnlyKeysThatEditRepeat)
{
    const HeldCase& c = GetParam();
    ASSERT_TRUE(PostKey(c.name, true));
    PostKey(c.name, true, true);
    PostKey(c.name, true, true);
    PostKey(c.name, false);
    int seen = 0;
    FrameRunner::Run(engine, 5, [&](int) { seen += engine->Input_GetKey() == c.key ? 1 : 0; });
    EXPECT_EQ(seen, c.keysSeen);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyRepeatTest,
                         testing::Values(HeldCase{"Escape", KeyEscape, 1}, HeldCase{"Return", KeyEnter, 1},
                                         HeldCase{"Backspace", KeyBackspace, 3}),
                         [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

} // namespace
