// Every speaker of a chapter's opening dialog is named over each of its lines, its first one too
// (the chapter's first speaker was once shown without a name), and the professor's portrait is
// labelled with the name his lines show.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/DialogContainer.h"
#include "game/scene/DialogStrategy.h"
#include "support/CheatMode.h"
#include "support/DialogRun.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string>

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
