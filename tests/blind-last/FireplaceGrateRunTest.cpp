// The smoke room's fireplace says what to do and what each click did: it opens with its grate shut
// and a line saying to click it, its grate's pictures read what they show, the opened grate says
// what lies in the ashes, and opened again the close-up says what it shows now. It once opened
// silent, its grate labelled "grate close".
#include "support/WordsRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class FireplaceGrateRunTest : public blindlast::RemarkRun {
protected:
    void OpenFireplace(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_fireplace");
        ASSERT_TRUE(RunUntil([&] { return bool(OpenInset(room)); }, 100)) << "the fireplace did not open";
    }
};

TEST_F(FireplaceGrateRunTest, EachOpeningAndClickSaysWhatShows)
{
    const auto room = PlayRoom("SmokeRoom", 6);
    ASSERT_TRUE(room);
    OpenFireplace(*room);
    EXPECT_EQ(WaitForRemark(*room, L"grate is shut"),
              L"The fireplace's grate is shut. Click it to swing it open and look in the ashes.");
    SavePngIfAsked("fireplace-shut");
    RunFrames(200);
    ClickPart(*room, "grate_close");
    EXPECT_NE(WaitForRemark(*room, L"ashes").find(L"note"), std::wstring::npos) << "the open grate says nothing";
    SavePngIfAsked("fireplace-open");
    RunFrames(200);
    CloseInset(*room);
    OpenFireplace(*room);
    EXPECT_NE(WaitForRemark(*room, L"still lies").find(L"note"), std::wstring::npos)
        << "opened again, the fireplace does not say its note still lies there";
    RunFrames(200);
    ClickPart(*room, "paper");
    EXPECT_FALSE(WaitForRemark(*room, L"half-burnt note names").empty());
    RunFrames(200);
    CloseInset(*room);
    OpenFireplace(*room);
    EXPECT_FALSE(WaitForRemark(*room, L"cold ashes").empty()) << "opened once more, it does not say what is left";
}

struct Grate {
    const char* file;
    const char* words;
};

constexpr Grate kGrates[] = {{"grate_close.png", "fireplace grate, shut"}, {"grate_open.png", "fireplace grate, open"}};

class FireplaceGratePictureTest : public testing::TestWithParam<Grate> {};

TEST_P(FireplaceGratePictureTest, TheGrateReadsWhatItShows)
{
    const std::string path = std::string("images/Insets/References/FCL_Fireplace/") + GetParam().file;
    testsupport::TempDir dir;
    EXPECT_TRUE(blindlast::ContentReads(dir.Str() + "/art", path, GetParam().words))
        << path << " does not read \"" << GetParam().words << "\"";
}

INSTANTIATE_TEST_SUITE_P(Grates, FireplaceGratePictureTest, testing::ValuesIn(kGrates),
                         [](const auto& info) { return info.index == 0 ? "Shut" : "Open"; });

} // namespace
