// The characters' dialogs: speakers' names and portraits.
#include "blind-play/PlaceholderArtRun.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/DialogContainer.h"
#include "game/scene/DialogStrategy.h"
#include "support/CheatMode.h"
#include "support/ContentPicture.h"
#include "support/DialogRun.h"
#include "support/ScreenRunTest.h"
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every speaker of a chapter's opening dialog is named over each of its lines, its first one too
// (the chapter's first speaker was once shown without a name), and the professor's portrait is
// labelled with the name his lines show.
namespace {

using Core::THolder;
using testing::IsEmpty;

class SpeakersNamedTest : public gamescreentest::DialogRun, public testing::WithParamInterface<int> {};

TEST_P(SpeakersNamedTest, EverySpeakerIsNamedOverEachOfItsLines)
{
    PlayChapterByCheat(GetParam());
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    const auto dialog = Dialog();
    int lines = 0;
    for (int line = 0; line < 10 && !dialog->Finished; ++line) {
        if (!RunUntil([&] { return !dialog->Busy && ShownScroll(*dialog); }, 200)) break;
        const std::wstring speaker = dialog->GetCurrentSpeaker();
        const auto scroll = ShownScroll(*dialog);
        SavePngIfAsked("chapter" + std::to_string(GetParam()) + "-line" + std::to_string(line));
        ++lines;
        const std::wstring name = speaker == L"PLAYER" ? Profile().displayName : Core::GetText(speaker, L"Characters");
        ASSERT_FALSE(name.empty()) << Core::WideToUtf8(speaker);
        EXPECT_EQ(scroll->GetNameLabel()->GetText(), name) << "line " << line << " of " << Core::WideToUtf8(speaker);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        EXPECT_THAT(check.CheckTextInside(Core::WideToUtf8(name), THolder<Core::CComponent>(scroll->GetNameLabel())),
                    IsEmpty())
            << "line " << line << " of " << Core::WideToUtf8(speaker);
        ClickAt(512, 300);
    }
    EXPECT_GT(lines, 1);
}

INSTANTIATE_TEST_SUITE_P(Chapters, SpeakersNamedTest, testing::Range(1, 7),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param); });

// The placeholder picture of a portrait is labelled with its file's name unless the marks file
// names it otherwise.
class PortraitLabelTest : public gamescreentest::ScreenRunTest {};

TEST_F(PortraitLabelTest, TheProfessorsPortraitIsLabelledWithTheNameHisLinesShow)
{
    StartProgram();
    const std::string picture = "images/Dialogs/Characters/Professor_Jacob_Brenlow.png";
    std::string label = "Professor Jacob Brenlow";
    std::ifstream marks(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/ArtMarks.csv");
    ASSERT_TRUE(marks);
    for (std::string line; std::getline(marks, line);)
        if (line.rfind("name," + picture + ",", 0) == 0) label = line.substr(picture.size() + 6);
    EXPECT_EQ(Core::Utf8ToWide(label), Core::GetText(L"PROFESSORKELLGARD", L"Characters"));
}

} // namespace

// A speaker's name shows over its lines only once it has been introduced, after its first line:
// so each character's first line of the campaign says its name in its words (the professor, met in
// the prologue's own dialog, aside).
namespace {

class FirstLinesSayWhoTest : public gamescreentest::ScreenRunTest {};

TEST_F(FirstLinesSayWhoTest, EachCharactersFirstLineNamesIt)
{
    StartProgram();
    std::ifstream file(testsupport::kDemoContent + "/data/Dialogs.xml");
    ASSERT_TRUE(file);
    std::stringstream all;
    all << file.rdbuf();
    const std::string xml = all.str();
    const std::regex line("speaker=\"([A-Z]+)\" text=\"(Dialogs\\.ch[0-9]_[A-Za-z]+_[0-9]+)\"");
    std::set<std::string> met;
    int checked = 0;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), line); it != std::sregex_iterator(); ++it) {
        const std::string speaker = (*it)[1];
        if (speaker == "PLAYER" || !met.insert(speaker).second) continue;
        const std::wstring name = Core::GetText(Core::Utf8ToWide(speaker), L"Characters");
        const std::wstring said = Core::GetTextByKey(Core::Utf8ToWide((*it)[2]));
        ASSERT_FALSE(name.empty()) << speaker << " has no name";
        EXPECT_NE(said.find(name), std::wstring::npos) << speaker << ": " << Core::WideToUtf8(said);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

} // namespace

// The portraits that the dialog draws mirrored (a negative width in their looks) are made mirrored
// in the build's content: on the screen they show as the placeholder maker draws an unmirrored
// picture, their names reading left to right.
namespace {

struct MirroredPortrait {
    const char* path;
    int width;
    const char* name; // the name written on it, that of its speaker's lines
};

constexpr MirroredPortrait kMirrored[] = {
    {"images/Dialogs/Characters/First_Officer_Talbrook.png", 334, "Officer Talbrook"},
    {"images/Dialogs/Characters/Fenwold_wireless_operator.png", 324, "Fenwold"},
};
constexpr int kHeight = 578;

// The maker's picture of that path and size with its name and no mirroring: what the player should see.
platform::ArgbImage PlainPicture(const testsupport::TempDir& dir, const MirroredPortrait& portrait)
{
    const std::string folder = dir.Str();
    std::ofstream(folder + "/manifest.csv")
        << portrait.path << "," << portrait.width << "," << kHeight << ",sized,stated,1\n";
    std::ofstream(folder + "/marks.csv") << "name," << portrait.path << "," << portrait.name << "\n";
    const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
    EXPECT_EQ(run.status, 0) << run.out;
    std::ifstream in(folder + "/out/" + portrait.path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    platform::ArgbImage image;
    EXPECT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), image));
    return image;
}

class MirroredPortraitsReadTest : public testing::TestWithParam<MirroredPortrait> {};

TEST_P(MirroredPortraitsReadTest, DrawnMirroredTheyShowThePlainPicture)
{
    const testsupport::TempDir dir;
    const platform::ArgbImage plain = PlainPicture(dir, GetParam());
    const platform::ArgbImage content = testsupport::ContentPicture(GetParam().path);
    ASSERT_EQ(content.width, plain.width);
    ASSERT_EQ(content.height, plain.height);
    ASSERT_GT(plain.width, 0);
    int differing = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (content.pixels[static_cast<size_t>(y) * plain.width + (plain.width - 1 - x)] !=
                plain.pixels[static_cast<size_t>(y) * plain.width + x])
                ++differing;
    EXPECT_EQ(differing, 0) << "drawn mirrored, the portrait does not show as made: its name reads backwards";
}

INSTANTIATE_TEST_SUITE_P(Portraits, MirroredPortraitsReadTest, testing::ValuesIn(kMirrored), [](const auto& info) {
    const std::string path = info.param.path;
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.find('_'));
});

} // namespace

// A speaker's placeholder portrait in the build's content is the picture drawn with the name its
// dialog lines show over it, and that name changes the picture: a player never reads another name
// on the figure than over its words. Richard's portrait, whose file's name holds spaces, once kept
// its whole file name, too long to read at the dialog's size.
namespace {

struct Portrait {
    const char* path;
    int width;
    const wchar_t* speaker;
    const char* fileName; // the words the picture carries without a name mark
};

constexpr Portrait kPortraits[] = {
    {"images/Dialogs/Characters/Professor_Jacob_Brenlow.png", 302, L"PROFESSORKELLGARD", "Professor Jacob Brenlow"},
    {"images/Dialogs/Characters/Richard Bartholomew Ashcombe III.png", 382, L"RICHARDBARTHOLOMEW",
     "Richard Bartholomew Ashcombe III"},
};

class PortraitPictureNameTest : public gamescreentest::ScreenRunTest, public testing::WithParamInterface<Portrait> {
protected:
    // The placeholder maker's portrait, with the name written on it that the marks file gives.
    std::string PortraitNamed(const std::string& name)
    {
        const Portrait& portrait = GetParam();
        const std::string folder = m_dir.Str() + "/art-" + std::to_string(++m_made);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/manifest.csv") << portrait.path << "," << portrait.width << ",578,sized,stated,1\n";
        std::ofstream(folder + "/marks.csv") << "name," << portrait.path << "," << name << "\n";
        const testsupport::ToolRun run = blindplay::MakePlaceholderArt(folder);
        EXPECT_EQ(run.status, 0) << run.out;
        return blindplay::FileBytes(folder + "/out/" + portrait.path);
    }
    int m_made = 0;
};

TEST_P(PortraitPictureNameTest, TheFigureReadsTheNameOverItsLines)
{
    StartProgram();
    const Portrait& portrait = GetParam();
    const std::string shown = Core::WideToUtf8(Core::GetText(portrait.speaker, L"Characters"));
    ASSERT_FALSE(shown.empty());
    const std::string named = PortraitNamed(shown);
    ASSERT_FALSE(named.empty());
    EXPECT_NE(named, PortraitNamed(portrait.fileName)) << "the figure's words do not follow its name";
    EXPECT_EQ(blindplay::FileBytes(std::string(QUENLITH_BINARY_DIR) + "/content/" + portrait.path), named)
        << "the content's portrait does not read " << shown;
}

INSTANTIATE_TEST_SUITE_P(Speakers, PortraitPictureNameTest, testing::ValuesIn(kPortraits),
                         [](const auto& info) { return Core::WideToUtf8(info.param.speaker); });

} // namespace
