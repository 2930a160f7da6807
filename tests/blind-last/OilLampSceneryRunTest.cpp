// The baggage room's oil lamp bears its name like the things that can be used, so a click on it says
// that it is only the room's light, where it once answered nothing.
#include "support/WordsRun.h"

#include <gtest/gtest.h>

namespace {

class OilLampSceneryRunTest : public blindlast::RemarkRun {};

TEST_F(OilLampSceneryRunTest, AClickOnTheLampSaysItIsScenery)
{
    const auto room = PlayRoom("FirstClassBaggage", 4);
    ASSERT_TRUE(room);
    RunFrames(120);
    ClickObject(*room, "it_oillamp");
    const std::wstring said = WaitForRemark(*room, L"oil lamp");
    EXPECT_NE(said.find(L"nothing to take or use"), std::wstring::npos);
    SavePngIfAsked("oil-lamp-scenery");
}

} // namespace
