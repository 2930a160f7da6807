// Each demo puzzle at each level of the game data, opened in the demo room: the remark it opens with
// and the hint wheel's remark inside it show words, never a text id.
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/MinigameStrategy.h"
#include "support/ProfessorsRoomRun.h"
#include "support/PixelCheck.h"
#include "support/TextIdCheck.h"
#include "support/ShownWords.h"

#include <gmock/gmock.h>

using namespace Minigames;
using namespace Screens;
using namespace State;

namespace {

using Core::THolder;
using testing::IsEmpty;

struct PuzzleLevels {
    const char* key;
    int levels;
};

// The levels of the demo's game data (the hat has none: its one level is 0).
constexpr PuzzleLevels kPuzzles[] = {
    {"tubepuzzle", 2},         {"cryptographicsequenser", 1},
    {"hatfishing", 1},         {"rushhourpuzzle", 2},
    {"coinpuzzle", 2},         {"dividewine", 2},
    {"findthecounterfeit", 1}, {"doorhandle", 2},
    {"firstaidfitpuzzle", 2},  {"mailsorting", 2},
    {"matchstickpuzzle", 2},   {"photopuzzle", 3},
    {"pianolockpuzzle", 2},    {"pipespuzzle", 3},
    {"raletters", 2},          {"slidepuzzle", 2},
    {"trunklockpuzzle", 2},
};

class PuzzleLinesRunTest : public gamescreentest::ProfessorsRoomRun {
protected:
    static float Shown(const Core::THolder<Core::CComponent>& part, const std::wstring& words)
    {
        return testsupport::ShownWordsAlpha(part, words);
    }
    void ExpectWordsShown(const std::string& what)
    {
        const THolder<Core::CComponent> top(Top());
        EXPECT_THAT(testsupport::CheckNoRawIds(top), IsEmpty()) << what;
    }
};

TEST_F(PuzzleLinesRunTest, EntryAndHintRemarksShowWords)
{
    const THolder<CGameScreen> room = EnterProfessorsRoom();
    ASSERT_TRUE(room);
    const auto host = Strategy<ISpy::CMinigameStrategy>(*room);
    ASSERT_TRUE(host);
    for (const PuzzleLevels& puzzle : kPuzzles)
        for (int level = 0; level < puzzle.levels; ++level) {
            const std::string name = std::string(puzzle.key) + "-" + std::to_string(level);
            room->GetPlayer()->SendValue(
                ISpy::StartMinigame,
                ISpy::CScreenValueData(std::string(puzzle.key) + "-linesdone-" + std::to_string(level)));
            ASSERT_TRUE(RunUntil([&] { return bool(host->GetCore()); })) << name;
            const THolder<CMiniGameCoreBase> core = host->GetCore();
            RunFrames(40); // the fade in and the entry remark
            ExpectWordsShown(name + " entry");
            SavePngIfAsked(name + "-entry");
            // The hint wheel answers once the frame is back and the entry's remark has gone.
            const std::wstring hint = Core::GetTextByKey(
                Core::Utf8ToWide("Texts." + std::string(puzzle.key) + "_hint_" + std::to_string(level)));
            const THolder<Core::CComponent> top(Top());
            ASSERT_TRUE(
                RunUntil([&] { return core->FrameAnim()->GetWorldAlpha() >= 0.99f && Shown(top, hint) == 0; }, 600))
                << name;
            room->GetPlayer()->SendValue(ISpy::HintRequested, ISpy::CScreenValueData());
            EXPECT_TRUE(RunUntil([&] { return Shown(top, hint) > 0.99f; }, 60))
                << name << ": " << Core::WideToUtf8(hint);
            ExpectWordsShown(name + " hint");
            SavePngIfAsked(name + "-hint");
            core->Finish();
            ASSERT_TRUE(RunUntil([&] { return !host->GetCore(); }, 600)) << name;
            RunFrames(5);
        }
}

} // namespace
