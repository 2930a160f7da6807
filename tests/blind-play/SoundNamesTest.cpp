// Every sound the program or its game data can play is made by the demo content: a name without a
// file leaves its feedback silent and writes a missing-sound line each time it plays. The names are
// read where they are written (SoundNameScan.h) and looked up as the game looks them up.
#include "SoundNameScan.h"
#include "support/DemoContent.h"
#include "game/scene/ScriptVerb.h"
#include "core2/DataInputStream.h"
#include "core2/GameSound.h"
#include "core2/StringUtils.h"
#include "platform/ContentResolver.h"
#include "platform/DebugOutput.h"
#include "platform/FakeSoundLayer.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using blindplay::SoundName;

namespace {

// Scanned names go through Unmade, which tries to load each with a Core::CGameSound over a fake
// sound layer, and each name it returns becomes a test failure. Unmade swaps the content root and
// the debug output sink for its own while it works and puts the old ones back before it returns.
// The scan tests below feed the scanner short sources and a small hand-built CGameData, and
// compare the names found, in order, with a fixed list.
const std::vector<std::string> kProgramFolders = {"app", "game", "core2", "state", "anims", "families", "catalogue"};

// The names whose file the game would not find in the demo content's sound folder, each once, with
// every place that names it.
std::vector<SoundName> Unmade(const std::vector<SoundName>& names)
{
    // The content root and the sink are set through free functions, so a value left behind here
    // would reach whatever runs next in the same process.
    const std::string oldRoot = platform::ContentRoot();
    platform::SetContentRoot(testsupport::kDemoContent);
    // Names that fail to load are an expected outcome here, so the debug lines are swallowed and
    // the tests report the failures themselves.
    auto oldSink = platform::SetDebugOutputSink([](const std::string&) {});
    std::vector<SoundName> unmade;
    {
        // The inner block ends the sound object's life before the sink and the root are restored,
        // so its destructor still runs under the demo settings.
        Core::CGameSound sound(std::make_unique<platform::CFakeSoundLayer>());
        sound.SetSoundFolder("Sounds");
        for (const SoundName& n : names) {
            // Only names that failed are remembered. A name that loaded is simply tried again when
            // it recurs, while a failed one just gains a place: a missing "bell" named in a.cpp
            // and then b.h gives one entry with where "a.cpp, b.h".
            auto same =
                std::find_if(unmade.begin(), unmade.end(), [&](const SoundName& u) { return u.name == n.name; });
            if (same != unmade.end())
                same->where += ", " + n.where;
            else if (sound.LoadSample(n.name) < 0)
                unmade.push_back(n);
        }
        sound.Shutdown();
    }
    platform::SetDebugOutputSink(oldSink);
    platform::SetContentRoot(oldRoot);
    return unmade;
}

// Order and repeats are kept, so a comparison with the result checks both.
std::vector<std::string> Names(const std::vector<SoundName>& found)
{
    std::vector<std::string> names;
    for (const SoundName& n : found)
        names.push_back(n.name);
    return names;
}

TEST(SoundNames, EverySoundTheProgramNamesIsMadeByTheDemoContent)
{
    // An empty list would pass through Unmade without a failure, so the count is checked before
    // the names are.
    const auto names = blindplay::SoundNamesInTree(QUENLITH_SOURCE_DIR, kProgramFolders);
    // The program names some fifty sounds; far fewer means the scan lost its way.
    ASSERT_GE(names.size(), 50u) << "the scan found too few sound names";
    // ADD_FAILURE does not end the test, so one run lists all the missing names.
    for (const SoundName& n : Unmade(names))
        ADD_FAILURE() << "no sound file for \"" << n.name << "\", named in " << n.where;
}

TEST(SoundNames, EverySoundTheDemoGameDataNamesIsMadeByTheDemoContent)
{
    State::CGameData data;
    auto file = Core::CDataInputStream::Create();
    ASSERT_TRUE(file->Open(Core::Utf8ToWide(testsupport::kDemoContent + "/gamedata.bin")));
    ASSERT_TRUE(State::LoadGameData(*file, data));
    ASSERT_FALSE(data.scenes.empty());
    for (const SoundName& n : Unmade(blindplay::SoundNamesInGameData(data)))
        ADD_FAILURE() << "no sound file for \"" << n.name << "\", named by " << n.where;
}

struct ScanCase {
    const char* source;
    std::vector<std::string> names;
};

// GoogleTest finds this operator through the namespace of ScanCase and prints a failing case as
// its source text.
std::ostream& operator<<(std::ostream& out, const ScanCase& c) { return out << c.source; }

// The sources are mostly raw strings, so the scan sees the backslashes as a program file holds
// them: "minigames\\puzzle_move" in the source must come out with a single backslash. An empty
// list means nothing may be found, as for a literal joined to a variable, a commented-out call, or
// a quote mark inside a character literal.
const ScanCase kScanCases[] = {
    {R"(PlaySoundByName("Hint used", false, 0.0f);)", {"Hint used"}},
    {R"(Play("hint_used"); StopMusicByName("music/a", 1.0f);)", {"hint_used", "music/a"}},
    {R"(PlayAmbientByName("ambient/" + name, true, 2.0f);)", {}},
    {R"(constexpr char kMoveSound[] = "minigames\\puzzle_move";)", {"minigames\\puzzle_move"}},
    {"static constexpr char kNoiseSound[] =\n    \"radio, \" /* joined */ \"signal\";", {"radio, signal"}},
    {R"(std::string m_overSound = "btnOver"; constexpr const char* kAlarm = "Cut_alarm";)", {"btnOver", "Cut_alarm"}},
    {R"(constexpr const char* kStoppedCues[] = {"waves", "waves2"};)", {"waves", "waves2"}},
    {R"(struct PageCue { const wchar_t* page; const char* sound; };
        constexpr PageCue kPageCues[] = {{L"Comix5_page1", "Cut_alarm"}, {L"Comix9_page1", "shuddering"}};)",
     {"Cut_alarm", "shuddering"}},
    {R"(struct CutSceneAmbient { const char* cutScene; const char* sound = nullptr; };
        constexpr CutSceneAmbient kAmbients[] = {{"CutScene0606", "ambient/171"}};)",
     {"ambient/171"}},
    {R"(#include "game/Sounds.h"
        // PlaySoundByName("commented out");
        const char* kTitle = "not a sound"; ShowText("Play"); char quote = '"';)",
     {}},
};

class SoundNameScanCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(SoundNameScanCases, FindsTheNamesInEachWayOfWritingThem)
{
    EXPECT_EQ(Names(blindplay::SoundNamesInSource(GetParam().source, "case")), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Sources, SoundNameScanCases, ::testing::ValuesIn(kScanCases));

// A room script item holds its verb as an index into the kRoom table, so the index is looked up
// here instead of written as a number. A verb absent from the table would give the table's size,
// which is no entry's index.
std::int32_t RoomKind(ISpy::ScriptVerb verb)
{
    const auto& table = ISpy::ScriptVerbTables::kRoom;
    return static_cast<std::int32_t>(std::find(table.begin(), table.end(), verb) - table.begin());
}

TEST(SoundNames, TheGameDataNamesTheScenesAmbienceAndTheirScriptsSounds)
{
    using ISpy::ScriptVerb;
    State::CGameData data;
    State::SceneDef& scene = Core::InsertKeyed(data.scenes, "Deck_0");
    Core::InsertKeyed(scene.ambients, "wind");
    Core::InsertKeyed(scene.groups, "entry").items = {
        {1, 0, "bell", RoomKind(ScriptVerb::PlaySound)},
        {0, 0, "bell", RoomKind(ScriptVerb::StopSound)},
        {1, 0, "gulls", RoomKind(ScriptVerb::SetAmbient)},
        {0, 0, "REMARK_1", RoomKind(ScriptVerb::ShowRemark)},
    };
    // The scene's own ambience comes first, then the script items in their order. "bell" stands
    // twice because playing and stopping each name it, "gulls" gains the "ambient/" prefix, and
    // the remark gives no name.
    EXPECT_EQ(Names(blindplay::SoundNamesInGameData(data)),
              (std::vector<std::string>{"ambient/wind", "bell", "bell", "ambient/gulls"}));
}

} // namespace
