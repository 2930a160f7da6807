// The wardrobe's dial lock and its papers.
#include "blind-play/RemarkRunTest.h"
#include "blind-play/ScreenPixels.h"
#include "core2/KeyedMap.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/SafeLock.h"
#include "platform/EngineKeys.h"
#include "support/SmokeRoomRun.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <string>

// The wardrobe's dial lock as a new player meets it: figures stand round the dial and a pointer on
// the dial shows where it stands; as the lock opens, the player reads the combination scratched
// beside it, and the dial turned by those words alone opens the wardrobe.
namespace {

using Core::Vector2;
using ISpy::CSafeLock;

constexpr float kTurn = 6.2831855f;
constexpr float kFigureAngle = kTurn / 36; // a figure every 10 degrees, 0 at the top, clockwise
// Where the ticks and the figures' plates stand, from the dial's centre: just outside its grip ring.
constexpr float kFiguresRadius = 93;

class WardrobeDialReadsRunTest : public blindplay::RemarkRunTest {
protected:
    // The smoke room's wardrobe opened in close-up, its dial ready to take.
    void OpenWardrobe()
    {
        room = PlayRoom("SmokeRoom", 6);
        ASSERT_TRUE(room);
        ClickObject(*room, "it_wardrobe");
        RunFrames(30); // the close-up opens; the dial's rules come half a second later
        inset = Strategy<ISpy::CInsetStrategy>(*room);
        ASSERT_TRUE(inset && inset->GetInset()) << "the wardrobe's lock did not open";
        dial = Core::DynamicCast<CSafeLock>(inset->GetHelperSpecial());
        ASSERT_TRUE(dial && dial->GetLock(lock));
        centre = lock->LocalToWorld({0, 0});
    }

    // A point at that distance from the dial's centre in the direction of that dial angle.
    Vector2 At(float angle, float radius) const
    {
        return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
    }

    // The pointer reads against the dial's face: along it the dial is other than opposite it.
    void ExpectPointerAt(float angle, const std::string& when)
    {
        const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
        for (float radius : {25.0f, 35.0f, 45.0f}) {
            const Vector2 on = At(angle, radius), off = At(angle + kTurn / 2, radius);
            const float along = pixels.At(static_cast<int>(on.x), static_cast<int>(on.y)).Brightness();
            const float opposite = pixels.At(static_cast<int>(off.x), static_cast<int>(off.y)).Brightness();
            EXPECT_GT(std::fabs(along - opposite), 40.0f) << "no pointer on the dial " << radius << " px out, " << when;
        }
    }

    // One turn of the dial at a hand's pace (some 3 degrees a frame: slower, the dial's creep onto
    // its number outpaces the hand), taken by its ring below the middle; held still until it has
    // crept onto its number, then let go.
    void Turn(float by)
    {
        constexpr float kStep = 0.05f;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(by) / kStep)));
        float cursor = kTurn / 4;
        const auto at = [&](float angle) {
            return Vector2{centre.x + 60 * std::cos(angle), centre.y + 60 * std::sin(angle)};
        };
        Pointer(at(cursor).x, at(cursor).y, 1, true);
        for (int i = 0; i < steps; ++i) {
            cursor += by / static_cast<float>(steps);
            Pointer(at(cursor).x, at(cursor).y, 1);
        }
        Pointer(at(cursor).x, at(cursor).y, 30);
        Pointer(at(cursor).x, at(cursor).y, 1, false, true);
    }

    Core::THolder<Screens::CGameScreen> room;
    Core::THolder<ISpy::CInsetStrategy> inset;
    Core::THolder<CSafeLock> dial;
    CSafeLock::PartHolder lock;
    Vector2 centre;
};

TEST_F(WardrobeDialReadsRunTest, FiguresStandRoundTheDial)
{
    ASSERT_NO_FATAL_FAILURE(OpenWardrobe());
    const blindplay::ScreenPixels pixels(*engine, [&] { RunFrames(1); });
    SavePngIfAsked("wardrobe-dial-figures");
    // Round a circle just outside the grip ring, ticks and printed figures make light and dark
    // alternate many times; a plain plate gives none.
    int changes = 0;
    bool wasLight = false;
    for (int i = 0; i <= 1440; ++i) {
        const Vector2 p = At(static_cast<float>(i) * kTurn / 1440, kFiguresRadius);
        const bool light = pixels.At(static_cast<int>(p.x), static_cast<int>(p.y)).Brightness() > 128;
        if (i > 0 && light != wasLight) ++changes;
        wasLight = light;
    }
    EXPECT_GE(changes, 60) << "no figures round the dial";
}

TEST_F(WardrobeDialReadsRunTest, ThePointerShowsWhereTheDialStands)
{
    ASSERT_NO_FATAL_FAILURE(OpenWardrobe());
    ExpectPointerAt(lock->GetAngle(), "as it opens");
    Turn(-0.1651f); // to the first number: the dial stays where it was let go
    ASSERT_GT(std::fabs(lock->GetAngle()), 0.1f) << "the dial did not turn";
    ExpectPointerAt(lock->GetAngle(), "once turned");
    SavePngIfAsked("wardrobe-dial-turned");
}

// The words said as the lock opens name three figures, each with the way to turn; turned so, the
// pointer brought to each figure in turn, the dial opens the wardrobe.
TEST_F(WardrobeDialReadsRunTest, TheClueSaidAsItOpensOpensIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenWardrobe());
    const std::wstring said = Said(*room, Seen::Inside);
    const std::string words(said.begin(), said.end());
    const std::regex step("(left|right) to ([0-9]+)");
    int steps = 0;
    for (std::sregex_iterator it(words.begin(), words.end(), step), end; it != end; ++it, ++steps) {
        const bool left = (*it)[1] == "left"; // anticlockwise
        const float figure = static_cast<float>(std::stoi((*it)[2])) * kFigureAngle;
        const float from = lock->GetAngle();
        const float ahead = std::fmod(std::fmod(left ? from - figure : figure - from, kTurn) + kTurn, kTurn);
        Turn(left ? -ahead : ahead);
    }
    ASSERT_EQ(steps, 3) << "the wardrobe says no combination: \"" << words << "\"";
    EXPECT_TRUE(dial->IsOpened()) << "the dial turned to the figures said stays shut";
    EXPECT_TRUE(RunUntil([&] { return !inset->GetInset(); }, 120)) << "the wardrobe's lock did not open";
    RunFrames(10);
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.ins_wardrobe_unlocked"));
}

} // namespace

// The unlocked wardrobe's opening line speaks of its pile of papers only while the papers lie there:
// once the player has clicked the last one away, the wardrobe opened again says what is left.
namespace {

class WardrobeLineAfterPapersRunTest : public testsupport::SmokeRoomRun<blindplay::RemarkRunTest> {
protected:
    Core::THolder<ISpy::CInsetStrategy> OpenWardrobe(const Screens::CGameScreen& room)
    {
        ClickObject(room, "it_wardrobe");
        RunFrames(30);
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        return inset && inset->GetInset() ? inset : nullptr;
    }
    // The papers clicked away as a player does, the top one first.
    void TakeThePapers(const ISpy::CInsetStrategy& inset)
    {
        for (int paper = 8; paper >= 1; --paper) {
            const auto part = inset.GetInset()->FindChild(L"paper" + std::to_wstring(paper));
            ASSERT_TRUE(part) << "paper " << paper;
            const Core::Rect b = part->GetBounds();
            ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
            RunFrames(30);
        }
    }
};

TEST_F(WardrobeLineAfterPapersRunTest, OpenedAgainWithoutPapersItSaysWhatIsLeft)
{
    const auto room = EnterWithWardrobeUnlocked(); // any words the room opens with read out
    ASSERT_TRUE(room);
    auto inset = OpenWardrobe(*room);
    ASSERT_TRUE(inset) << "the wardrobe did not open";
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.ins_wardrobe_open"));
    RunFrames(60);
    ASSERT_NO_FATAL_FAILURE(TakeThePapers(*inset));
    EXPECT_EQ(Said(*room), Core::GetTextByKey(L"Texts.ins_wardrobe_papers"));

    PressKey(KeyEscape);
    ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); })) << "the close-up stays open";
    RunFrames(120);
    inset = OpenWardrobe(*room);
    ASSERT_TRUE(inset) << "the wardrobe did not open again";
    const std::wstring line = Said(*room, Seen::Inside);
    EXPECT_EQ(line, Core::GetTextByKey(L"Texts.ins_wardrobe_cleared"));
    EXPECT_EQ(line.find(L"piled"), std::wstring::npos) << Core::WideToUtf8(line) << ": no papers lie there now";
    SavePngIfAsked("wardrobe-opened-without-papers");
}

} // namespace
