// The layout preview shows any catalogued class: its tree at a timeline position or after some
// seconds, built at once or stepwise, and a picture of it.
#include "support/LayoutPreview.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using testsupport::ToolRun;

ToolRun Preview(const std::string& args) { return testsupport::RunLayoutPreview(args); }

TEST(LayoutPreview, PrintsTheTreeAtAPositionOrAfterSomeSeconds)
{
    // The printed output follows each check of this run, so a failed match shows the tree the tool
    // actually wrote.
    const ToolRun place = Preview("--position 0.078 CPlace");
    EXPECT_EQ(place.status, 0) << place.out;
    EXPECT_NE(place.out.find("asset \"Place\" timeline 10/1/0/10 loops 0 stopped"), std::string::npos) << place.out;
    EXPECT_NE(place.out.find("\"tempComponent0\" sprite layer 0 at 78.8371"), std::string::npos) << place.out;

    const ToolRun banner = Preview("--stepwise --time 3 WinAnimation");
    EXPECT_EQ(banner.status, 0) << banner.out;
    EXPECT_NE(banner.out.find("\"Label\" label"), std::string::npos) << banner.out;
    // At 3 s this text still has alpha 0, so the tree must list fully transparent components too.
    EXPECT_NE(banner.out.find("alpha 0 text \"Success!\""), std::string::npos) << banner.out;
}

TEST(LayoutPreview, WritesAPictureAndRefusesUnknownNames)
{
    testsupport::TempDir dir;
    const std::string png = dir.Str() + "/cursor.png";
    const ToolRun cursor = Preview("--png " + png + " CCursor");
    EXPECT_EQ(cursor.status, 0) << cursor.out;
    // The images/ prefix matters: the output file is also called cursor.png, and its own path in
    // the output would not prove that the tree names the picture.
    EXPECT_NE(cursor.out.find("images/cursor.png"), std::string::npos) << cursor.out;
    // file_size throws when the file does not exist, so a missing picture fails the test as surely
    // as an empty one.
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    EXPECT_NE(Preview("NoSuchClass").status, 0);
    const ToolRun list = Preview("--list");
    EXPECT_NE(list.out.find("CControlPlace : Core::UI::CControlBase"), std::string::npos) << list.out;
}

} // namespace
