// Until the front-end screens come, the layout preview shows the dialog layouts: each builds over
// the demo content, prints its members and draws.
#include "support/LayoutPreview.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Runs the preview tool once, returns what it printed and hands its exit status back through
// status, so a failed check can show both.
std::string Preview(const std::string& args, int& status)
{
    const testsupport::ToolRun run = testsupport::RunLayoutPreview(args);
    status = run.status;
    return run.out;
}

TEST(DialogPreview, EveryLayoutShowsItsMembersAndDraws)
{
    struct Case {
        const char* cls;
        // Two names stand for the whole member list. Both are searched for in the output, but
        // their order there is not checked.
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"COptionsScreen", "SoundVolume", "OkButton"},
        {"CMenuScreen", "HelpButton", "ExitButton"},
        {"CEditPlayerScreen", "PlayerName", "CancelButton"},
        {"CChangePlayerScreen", "ListBox", "NewButton"},
        {"CMessageScreen", "OkButton", "Text"},
        {"CHelpScreen", "help_cursor", "ActiveHintSmall"},
        {"CJournalScreen", "CloseButton", "NextButton"},
        {"CBonusScreen", "Frame", "Lock"},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        const std::string png = dir.Str() + "/" + c.cls + ".png";
        int status = 0;
        const std::string out = Preview("--png " + png + " " + c.cls, status);
        EXPECT_EQ(status, 0) << c.cls << "\n" << out;
        // The quotes are part of the search, so a longer name that merely contains this one does
        // not count as a match.
        EXPECT_NE(out.find(std::string("\"") + c.first + "\""), std::string::npos) << c.cls << "\n" << out;
        EXPECT_NE(out.find(std::string("\"") + c.last + "\""), std::string::npos) << c.cls << "\n" << out;
        // file_size throws when the file is missing, so existence is asked first and a missing
        // picture counts as 0 bytes.
        EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0u, 0u) << c.cls;
    }
}

} // namespace
