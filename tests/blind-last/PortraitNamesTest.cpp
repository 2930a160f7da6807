// One name for each person: every speaker's portrait in the build's content is the picture drawn
// with the name its dialog lines show over it (three officers once carried their files' longer
// names, "First Officer Talbrook" over "Officer Talbrook"), and every line of Jimmy Brackney and of
// Tiberio stands beside his portrait (a second line of each once stood beside no one).
#include "support/WordsRun.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/DialogContainer.h"
#include "game/scene/DialogStrategy.h"
#include "support/CheatMode.h"
#include "support/DialogRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Core::THolder;

struct Portrait {
    const char* file; // under images/Dialogs/Characters/
    int width;
    const wchar_t* speaker;
    bool mirrored;
    int loweredBy37 = 0; // shifts of 37 px down: the figure stood lower, clear of its scroll
};

constexpr Portrait kPortraits[] = {
    {"William Tullimer.png", 316, L"WILLIAMTULLIMER", false},
    {"Sophia Ashcombe.png", 332, L"SOPHIAASHCOMBE", false},
    {"Richard Bartholomew Ashcombe III.png", 382, L"RICHARDBARTHOLOMEW", false},
    {"Purser_Dunstery.png", 296, L"PURSERDUNSTERY", false},
    {"Professor_Jacob_Brenlow.png", 302, L"PROFESSORKELLGARD", false},
    {"First_Officer_Talbrook.png", 334, L"OFFICERTALBROOK", true},
    {"Second_Officer_Wendlow.png", 288, L"OFFICERWENDLOW", false},
    {"Mrs_Amberline.png", 262, L"MRSAMBERLINE", false},
    {"Miles_Pettigrove.png", 276, L"MILESPETTIGROVE", false},
    {"Jimmy_Brackney_shift_leader.png", 298, L"JIMMYBRACKNEY", false},
    {"Fenwold_wireless_operator.png", 324, L"FENWOLD", true},
    {"Daisy_Venstry.png", 308, L"DAISYVENSTRY", false},
    {"Charles_Quarrin.png", 280, L"CHARLESQUARRIN", false},
    {"Captain_Penrick.png", 292, L"CAPTAINPENRICK", false},
    {"Waiter_Tiberio.png", 494, L"TIBERIO", false, 3},
};

class PortraitNamesTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<Portrait> {};

TEST_P(PortraitNamesTest, TheFigureCarriesTheNameOverItsLines)
{
    StartProgram();
    const Portrait& portrait = GetParam();
    const std::string path = std::string("images/Dialogs/Characters/") + portrait.file;
    const std::string shown = Core::WideToUtf8(Core::GetText(portrait.speaker, L"Characters"));
    ASSERT_FALSE(shown.empty());
    testsupport::TempDir dir;
    const std::string folder = dir.Str() + "/art";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/manifest.csv") << path << "," << portrait.width << ",578,sized,stated,1\n";
    std::ofstream marks(folder + "/marks.csv");
    marks << "name," << path << "," << shown << "\n";
    if (portrait.mirrored) marks << "mirrored," << path << "\n";
    for (int shift = 0; shift < portrait.loweredBy37; ++shift)
        marks << "shift," << path << ",0,37\n";
    marks.close();
    const testsupport::ToolRun run = blindlast::MakePlaceholderArt(folder);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string named = blindlast::FileBytes(folder + "/out/" + path);
    ASSERT_FALSE(named.empty());
    EXPECT_TRUE(blindlast::ContentBytes(path) == named) << "the figure does not read \"" << shown << "\"";
}

INSTANTIATE_TEST_SUITE_P(Speakers, PortraitNamesTest, testing::ValuesIn(kPortraits),
                         [](const auto& info) { return Core::WideToUtf8(info.param.speaker); });

// Every line of these speakers' chapters: the scroll's name, and whether a portrait with its
// picture stands in full view beside it.
struct Person {
    int chapter;
    const wchar_t* name;
    int lines; // how many lines the person speaks in the chapter's opening dialog
};

constexpr Person kPeople[] = {
    {2, L"Jimmy Brackney", 2},
    {6, L"Tiberio", 2},
};

class PortraitForEveryLineRunTest : public gamescreentest::DialogRun, public testing::WithParamInterface<Person> {
protected:
    // A portrait drawn with its picture (more than its mouth anchor), in full view.
    static bool PictureShown(const ISpy::CDialogContainer& dialog)
    {
        for (const auto& [id, portrait] : dialog.Portraits)
            if (portrait && !portrait->Hidden && portrait->GetChildCount() > 1 && portrait->GetWorldAlpha() > 0.99f)
                return true;
        return false;
    }
};

TEST_P(PortraitForEveryLineRunTest, EachLineStandsBesideThePortrait)
{
    const Person& person = GetParam();
    PlayChapterByCheat(person.chapter);
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    const auto dialog = Dialog();
    int lines = 0;
    for (int line = 0; line < 12 && !dialog->Finished; ++line) {
        if (!RunUntil([&] { return !dialog->Busy && ShownScroll(*dialog); }, 200)) break;
        if (ShownScroll(*dialog)->GetNameLabel()->GetText() == person.name) {
            ++lines;
            RunFrames(10);
            SavePngIfAsked("portrait-chapter" + std::to_string(person.chapter) + "-line" + std::to_string(line));
            EXPECT_TRUE(PictureShown(*dialog)) << "line " << line << " stands beside no portrait";
        }
        ClickAt(512, 300);
    }
    EXPECT_EQ(lines, person.lines);
}

INSTANTIATE_TEST_SUITE_P(People, PortraitForEveryLineRunTest, testing::ValuesIn(kPeople),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param.chapter); });

} // namespace
