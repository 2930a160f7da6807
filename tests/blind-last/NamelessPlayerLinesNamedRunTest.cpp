// A player started by a developer route has no name; its own dialog lines once stood with nothing over
// them, so the player could not tell who spoke. They now carry "You".
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "state/GameData.h"
#include "support/DialogRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class NamelessPlayerLinesNamedRunTest : public gamescreentest::DialogRun {};

TEST_F(NamelessPlayerLinesNamedRunTest, ThePlayersOwnLineIsNamed)
{
    StartProgram();
    // As a developer route leaves it: the current player is the one with no name.
    State::CGameData::Instance().currentProfileName.clear();
    ASSERT_TRUE(Profile().displayName.empty());
    Profile().pendingDialogId.clear();
    testsupport::SetCheatMode(true);
    Type(L"4");
    testsupport::SetCheatMode(false);
    ClickAt(kPlayX, kPlayY);
    SkipCutScenes();
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    const auto dialog = Dialog();
    bool met = false;
    for (int line = 0; line < 10 && !dialog->Finished && !met; ++line) {
        if (!RunUntil([&] { return !dialog->Busy && ShownScroll(*dialog); }, 200)) break;
        if (dialog->GetCurrentSpeaker() == L"PLAYER") {
            met = true;
            const auto scroll = ShownScroll(*dialog);
            SavePngIfAsked("nameless-player-line");
            EXPECT_EQ(scroll->GetNameLabel()->GetText(), L"You");
            const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
            testsupport::PixelCheck check(*engine, quads);
            EXPECT_THAT(check.CheckTextInside("You", Core::THolder<Core::CComponent>(scroll->GetNameLabel())),
                        testing::IsEmpty());
        }
        ClickAt(512, 300);
    }
    EXPECT_TRUE(met) << "chapter 4's dialog gave the player no line";
}

} // namespace
