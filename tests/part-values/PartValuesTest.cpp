// The worked values the puzzles, the host, the hand print, the texture table and two looks are built
// to: each row names the value and checks it where the program keeps it, or by what it does.
#include "anims/pieces/CoinPianoPieces.h"
#include "anims/pieces/MailLettersMatchPieces.h"
#include "anims/registry/Catalogue.h"
#include "anims/registry/TextureTable.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/UI/CheckBox.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/DivideWineCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/GameRand.h"
#include "game/minigames/HatFishingCore.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "game/minigames/TubePuzzleCore.h"
#include "game/scene/HandPrint.h"
#include "game/scene/TutorialBox.h"
#include "support/minigame/MinigameChecklist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace Minigames;
using namespace State;

namespace {

using namespace testsupport::minigame;
using Core::Vector2;

// ---- Values held in the program's tables and looks.

struct TableValue {
    const char* what;
    double expected;
    double (*read)();
};

double TextureEntries() { return static_cast<double>(Anims::TextureEntryCount); }
double EntriesOfHitMode1()
{
    int count = 0;
    for (std::size_t i = 0; i < Anims::TextureEntryCount; ++i)
        count += Anims::GetTextureEntryData(static_cast<Anims::TextureId>(i)).hitMode == 1;
    return count;
}
double TexturePaths()
{
    std::set<std::string> paths;
    for (std::size_t i = 0; i < Anims::TextureEntryCount; ++i)
        paths.insert(Anims::GetTextureEntryData(static_cast<Anims::TextureId>(i)).path);
    return static_cast<double>(paths.size());
}
// The tutorial box as the game makes it: where its "Don't show" row stands.
double DontShowY(bool words)
{
    const auto box = Anims::CreateCatalogued<ISpy::CTutorialBox>(L"CTutBoxSmall");
    if (!box) return -1000;
    double y = -1000;
    if (words) {
        if (const auto label = box->GetDontShowLabel()) y = label->GetPosition().y;
    } else if (const auto check = box->GetDontShowCheckBox()) {
        y = check->GetPosition().y;
    }
    box->Remove(false);
    return y;
}
double DontShowBoxY() { return DontShowY(false); }
double DontShowWordsY() { return DontShowY(true); }
// The mail rack's key bar: the back's second picture.
double KeyBarX()
{
    const auto back = Anims::CMailSortingBack::Create();
    const double x = back->GetChildren().size() > 1 ? back->GetChildren()[1]->GetPosition().x : -1000;
    back->Remove(false);
    return x;
}
double HandPrintMaximum() { return ISpy::CHandPrint::kMaximum; }

const TableValue kTableValues[] = {
    {"texture table entries", 967, TextureEntries},
    {"texture entries of hit mode 1", 727, EntriesOfHitMode1},
    {"texture paths", 964, TexturePaths},
    {"tutorial box: the Don't show check box's y", 16, DontShowBoxY},
    {"tutorial box: the Don't show words' y", 16, DontShowWordsY},
    {"mail rack: the key bar's x", -223, KeyBarX},
    {"hand print: the dusting that reveals it (px)", 700, HandPrintMaximum},
};

class PartTableValue : public MinigameChecklist, public testing::WithParamInterface<TableValue> {};

TEST_P(PartTableValue, IsTheWorkedValue)
{
    const TableValue& v = GetParam();
    EXPECT_NEAR(v.read(), v.expected, 1e-7) << v.what;
}

INSTANTIATE_TEST_SUITE_P(Values, PartTableValue, testing::ValuesIn(kTableValues),
                         [](const testing::TestParamInfo<TableValue>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(PartLooks, TheCaptainsPhotoHasNoPictureOfItsOwn)
{
    for (std::size_t i = 0; i < Anims::TextureEntryCount; ++i)
        EXPECT_EQ(std::string(Anims::GetTextureEntryData(static_cast<Anims::TextureId>(i)).path).find("CaptainPhoto"),
                  std::string::npos);
}

// ---- Values seen in what the puzzles do.

class PartPuzzleValues : public MinigameChecklist {
protected:
    const std::string& LastRemarkText()
    {
        static const std::string none;
        const auto* remark = Recorder().Last(ISpy::PlayerRemark);
        return remark ? remark->data.Text : none;
    }
};

// Reset deals a new random board: one tube on every side, whatever the board the level started from.
TEST_F(PartPuzzleValues, TubeResetIsANewRandomPermutation)
{
    const TubePuzzleLevelState start{.solved = 0, .columnRows = {1, 1, 1, 1, 2}};
    Levels(&GameStateRecord::tubepuzzleLevels, {start});
    Record("tubepuzzle").level = 0;
    auto& core = dynamic_cast<CTubePuzzleCore&>(Host("tubepuzzle"));
    Wait(0.9f);
    ASSERT_EQ(core.ColumnRows(), start.columnRows);
    std::set<std::vector<std::int32_t>> boards;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SeedGameRand(seed);
        core.Reset();
        std::vector<std::int32_t> rows = core.ColumnRows();
        boards.insert(rows);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<std::int32_t>{0, 1, 2, 3, 4})) << "seed " << seed;
    }
    EXPECT_GT(boards.size(), 1u) << "Reset deals one board only";
}

// The balance tilts by 0.06544985 rad, its pans moving 2 px inwards and 6 px up or down.
TEST_F(PartPuzzleValues, BalanceTiltAndPanShifts)
{
    auto& core = dynamic_cast<CFindTheCounterfeitCore&>(Host("findthecounterfeit"));
    EXPECT_FLOAT_EQ(core.TiltAngle(), 0.06544985f);
    EXPECT_FLOAT_EQ(core.CupShiftX(), 2.0f);
    EXPECT_FLOAT_EQ(core.CupShiftY(), 6.0f);
}

// A catch finishes the game with 1 at once: no "Solved!", no Continue.
TEST_F(PartPuzzleValues, HatCatchFinishesAtOnce)
{
    auto& hat = dynamic_cast<CHatFishingCore&>(Host("hatfishing"));
    hat.Init();
    Wait(0.9f);
    Click(kOrigin + Vector2{25, -180} - hat.Drift());
    EXPECT_TRUE(hat.Caught());
    EXPECT_EQ(Finishes(), std::vector<int>{1});
    EXPECT_FALSE(hat.HasWinBanner());
}

// A pour from an empty bottle moves nothing and keeps the selection.
TEST_F(PartPuzzleValues, WineRefusedPourKeepsTheSelection)
{
    Levels(&GameStateRecord::dividewineLevels, {DivideWineLevelState{}});
    Record("dividewine").level = 0;
    auto& wine = dynamic_cast<CDivideWineCore&>(Host("dividewine"));
    Wait(0.9f);
    wine.FrameAnim()->SetAlpha(1);
    Click(kOrigin + Vector2{64, 82});  // bottle 1, empty
    Click(kOrigin + Vector2{-124, 7}); // into bottle 0
    Wait(0.6f);
    EXPECT_EQ(wine.Selected(), 1);
    EXPECT_EQ(wine.Amounts()[0], 8);
}

// The first-aid kit opens with its first hint line, the pipes with the hint line of their level.
TEST_F(PartPuzzleValues, FirstAidAndPipesOpenWithTheirHintLines)
{
    Record("firstaidfitpuzzle").level = 1;
    EXPECT_EQ(Host("firstaidfitpuzzle").EntryLine(), "firstaidfitpuzzle_hint_0");
    Unhost();
    Record("pipespuzzle").level = 1;
    EXPECT_EQ(Host("pipespuzzle").EntryLine(), "pipespuzzle_hint_1");
}

// Each slot's marker is a face-0 coin whose picture is tinted 0x0FF00FF0, unseen at rest.
TEST_F(PartPuzzleValues, CoinRowMarkersAreTintedFaceZeroCoins)
{
    CoinPuzzleLevelState level;
    for (int i = 0; i < 6; ++i)
        level.coins.push_back({.homeSlot = 2 + i,
                               .targetBit = static_cast<std::uint8_t>(i >= 3),
                               .slot = 2 + i,
                               .kind = static_cast<std::uint8_t>(i % 2 == 0)});
    Levels(&GameStateRecord::coinpuzzleLevels, {level});
    Record("coinpuzzle").level = 0;
    auto& coins = dynamic_cast<CCoinPuzzleCore&>(Host("coinpuzzle"));
    Wait(0.9f);
    ASSERT_EQ(coins.Markers().size(), 10u);
    for (std::size_t k = 0; k < coins.Markers().size(); ++k) {
        SCOPED_TRACE(k);
        const Core::THolder<Core::CComponent> marker(coins.Markers()[k]);
        ASSERT_TRUE(Core::DynamicCast<Anims::CPuzzleCoin0>(marker)) << "not a face-0 coin";
        const auto face = Core::DynamicCast<Core::CSprite>(coins.Markers()[k]->GetChildren().front());
        ASSERT_TRUE(face);
        EXPECT_EQ(face->GetColor(), 0x0FF00FF0u);
        EXPECT_EQ(marker->GetAlpha(), 0.0f);
        EXPECT_EQ(marker->GetLayer(), coins.Coins().front()->picture->GetLayer() - 1);
    }
}

} // namespace
