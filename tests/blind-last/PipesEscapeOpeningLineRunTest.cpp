// Escape while the pipes' opening line shows, or is about to, cuts the line short and brings the
// buttons: it never leaves the puzzle, and a line still to come is never said after it. Escape
// again, the buttons up, leaves as Exit does.
#include "game/scene/InteractiveItemsStrategy.h"
#include "platform/EngineKeys.h"
#include "support/BoilerRoomRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;

class PipesEscapeOpeningLineRunTest : public testsupport::BoilerRoomRun {
protected:
    std::wstring Said() const
    {
        const auto label = items->Tip ? Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"))
                                      : Core::THolder<Core::CLabel>();
        return label && items->Tip->GetParent() ? label->GetText() : std::wstring();
    }
    static std::wstring Line() { return Core::GetTextByKey(L"Texts.pipespuzzle_hint_0"); }
    // Escape; the puzzle must stay, its line go and its frame come in whole with its Exit.
    void ExpectEscapeCutsTheLine(const Core::THolder<Minigames::CMiniGameCoreBase>& core, const char* when)
    {
        PressKey(KeyEscape);
        RunFrames(2);
        EXPECT_EQ(host->GetCore(), core) << "Escape " << when << " left the puzzle";
        bool lineCame = false;
        RunUntil(
            [&] {
                lineCame = lineCame || Said() == Line();
                return core->GetFrameState() == FrameState::In && core->ShownWayOut() && Said().empty();
            },
            200);
        EXPECT_FALSE(lineCame) << "the line came after Escape " << when;
        EXPECT_EQ(core->GetFrameState(), FrameState::In) << "the frame did not come after Escape " << when;
        EXPECT_TRUE(core->ShownWayOut()) << "no Exit after Escape " << when;
        // With the buttons up, Escape leaves.
        PressKey(KeyEscape);
        EXPECT_TRUE(RunUntil([&] { return !host->GetCore(); }, 200)) << "Escape with the buttons up does not leave";
    }
};

// Opened, the line not yet said: Escape means it is never said.
TEST_F(PipesEscapeOpeningLineRunTest, EscapeBeforeTheLineComes)
{
    const auto core = StartPuzzle(*room, "pipespuzzle-test-0");
    ASSERT_TRUE(core);
    RunFrames(1);
    ASSERT_TRUE(Said().empty());
    ExpectEscapeCutsTheLine(core, "before the line");
}

// The line shows while the frame has already come in under it (it fades out): Escape cuts it.
TEST_F(PipesEscapeOpeningLineRunTest, EscapeWhileTheLineLingersOverTheFrame)
{
    const auto core = StartPuzzle(*room, "pipespuzzle-test-0");
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return Said() == Line(); }, 100)) << "the line never came";
    RunFrames(20);
    core->FrameAnim()->SetAlpha(1.0f); // come in under the line
    RunFrames(2);
    ASSERT_EQ(core->GetFrameState(), FrameState::In);
    ASSERT_EQ(Said(), Line());
    ExpectEscapeCutsTheLine(core, "while the line lingers");
}

// The line shows, the frame still out: as before, Escape cuts it.
TEST_F(PipesEscapeOpeningLineRunTest, EscapeWhileTheLineShows)
{
    const auto core = StartPuzzle(*room, "pipespuzzle-test-0");
    ASSERT_TRUE(core);
    ASSERT_TRUE(RunUntil([&] { return Said() == Line(); }, 100)) << "the line never came";
    ExpectEscapeCutsTheLine(core, "while the line shows");
}

} // namespace
