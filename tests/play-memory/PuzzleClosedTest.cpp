// A puzzle or a close-up closed in a room lets go of its pictures there and then, as a screen does
// when it leaves: the live textures and the loaded pictures come back to the count they had
// before it opened, though the room stays. Kept until the room is left, each puzzle a player opens
// adds its pictures to the memory of the whole room's stay.
#include "core2/LoadedSheets.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "LivePictures.h"
#include "support/GameRunKit.h"

#include <ostream>
#include <string>

namespace {

using Core::THolder;
using namespace Screens;
using playmemory::Live;

class PuzzleClosedTest : public gamescreentest::GameRunTest {
protected:
    Live Now() const { return playmemory::LiveNow(*engine); }

    // The room of that chapter, entered and settled (its greeting and help page gone).
    THolder<CGameScreen> Room(const std::string& location, int chapter)
    {
        THolder<CGameScreen> room = PlayRoom(location, chapter);
        if (!room || !PressThroughHelp()) return nullptr;
        Settle();
        RunFrames(30);
        return room;
    }

    // The room's puzzle behind that object opened and left by its exit button; false when it did
    // not open or did not close.
    bool OpenAndExit(const CGameScreen& room, const std::string& object, Live& open)
    {
        ClickObject(room, object);
        const auto host = Strategy<ISpy::CMinigameStrategy>(room);
        RunFrames(40);
        {
            const THolder<Minigames::CMiniGameCoreBase> core = host ? host->GetCore() : nullptr;
            if (!core) return false;
            // Its buttons come once the frame has faded in (and an entry message has gone).
            const auto live = [&] { return core->ExitButton() && core->ExitButton()->GetWorldAlpha() >= 1.0f; };
            for (int i = 0; i < 10 && !live(); ++i) {
                ClickAt(512, 384);
                RunFrames(20);
            }
            open = Now();
            core->OnExitButton(core->ExitButton(), Core::Vector2{}, Core::Input::Key{});
        }
        RunUntil([&] { return !host->GetCore(); }, 80);
        RunFrames(10);
        return !host->GetCore();
    }

    // The room's close-up behind that object opened and closed by its cross; false when it did
    // not open or did not close.
    bool OpenAndCloseCloseUp(const CGameScreen& room, const std::string& object, Live& open)
    {
        ClickObject(room, object);
        RunFrames(40);
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        if (!inset || !inset->GetInset()) return false;
        open = Now();
        inset->RequestClose(inset->GetCloseButton(), Core::Vector2{}, Core::Input::Key{});
        RunUntil([&] { return !inset->GetInset(); }, 80);
        RunFrames(10);
        return !inset->GetInset();
    }

    void ExpectPicturesGoWith(const std::string& location, int chapter, const std::string& object)
    {
        const THolder<CGameScreen> room = Room(location, chapter);
        ASSERT_TRUE(room);
        // The first opening loads what stays for the run as well (the puzzles' frame, its font):
        // once closed, the puzzle's own pictures have gone; the second round is back to the same.
        Live open;
        ASSERT_TRUE(OpenAndExit(*room, object, open));
        const Live before = Now();
        EXPECT_LT(before.textures, open.textures) << "the closed puzzle's pictures stay";
        ASSERT_TRUE(OpenAndExit(*room, object, open));
        EXPECT_EQ(Now(), before);
    }
};

TEST_F(PuzzleClosedTest, ThePianoLockLeftInTheParlorLetsGoOfItsPictures)
{
    ExpectPicturesGoWith("FirstClassParlorSuite", 5, "it_pianolock");
}

TEST_F(PuzzleClosedTest, TheFirstAidKitLeftInTheSteamBathsLetsGoOfItsPictures)
{
    ExpectPicturesGoWith("Steambaths", 5, "it_firstaid");
}

TEST_F(PuzzleClosedTest, TheSafesCloseUpClosedLetsGoOfItsPictures)
{
    const THolder<CGameScreen> room = Room("ProfessorsRoom", 0);
    ASSERT_TRUE(room);
    Live open;
    ASSERT_TRUE(OpenAndCloseCloseUp(*room, "it_safe", open));
    const Live before = Now();
    EXPECT_LT(before.textures, open.textures) << "the closed close-up's pictures stay";
    ASSERT_TRUE(OpenAndCloseCloseUp(*room, "it_safe", open));
    EXPECT_EQ(Now(), before);
}

} // namespace
