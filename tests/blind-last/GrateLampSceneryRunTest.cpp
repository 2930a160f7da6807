// The lamp in the turbine room's floor-grate close-up reads as what it is, part of the scene: the
// close-up's opening line says the lamp fixed beside the grate only lights it, and the lamp's card
// says so too. A player once took it for a thing to take and clicked it in vain (the lamp is no
// part a click reaches: the close-up files only the wrench, the grates and the handle).
#include "support/WordsRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class GrateLampSceneryRunTest : public blindlast::RemarkRun {};

TEST_F(GrateLampSceneryRunTest, TheGratesLineSaysTheLampIsFixedBesideIt)
{
    const auto room = PlayRoom("TurbineEngineRoom", 1);
    ASSERT_TRUE(room);
    ClickObject(*room, "it_grate");
    const std::wstring said = WaitForRemark(*room, L"lamp");
    ASSERT_TRUE(OpenInset(*room)) << "the grate did not open";
    EXPECT_NE(said.find(L"lamp fixed"), std::wstring::npos) << Core::WideToUtf8(said);
    SavePngIfAsked("grate-lamp-scenery");
}

TEST(GrateLampScenery, TheLampsCardSaysItIsFixed)
{
    testsupport::TempDir dir;
    EXPECT_TRUE(blindlast::ContentReads(dir.Str() + "/art", "images/Insets/References/REC_Grate/lamp_details.png",
                                        "lamp fixed to the deck"))
        << "the lamp's card does not say it is fixed";
}

} // namespace
