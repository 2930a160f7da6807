// While a puzzle's entry line is read its buttons are not yet in, so a player who wants out sees no
// Exit: Escape cuts the line short, the buttons come at once, and Escape again leaves as Exit does.
// The matches keep their Exit shut: there Escape brings the buttons and leaves nothing. Pressed late
// in the line, or as the frame has begun to fade in under it, Escape still only brings the buttons.
#include "core2/Animation.h"
#include "core2/TextTable.h"
#include "app/DevAttributes.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "platform/EngineKeys.h"
#include "support/DevRouteTest.h"
#include "support/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FrameState = Minigames::CMiniGameCoreBase::FrameState;

struct EntryCase {
    const char* startText;
    const wchar_t* line;
    bool exitShut;
    // How far into the line, by its shown frames, the late press comes.
    float lateShare;
};

class EntryLineEscapeRunTest : public testsupport::DevRouteTest, public testing::WithParamInterface<EntryCase> {
protected:
    float LineShown() const
    {
        return testsupport::ShownWordsAlpha(Core::THolder<Core::CComponent>(Top()),
                                            Core::GetTextByKey(GetParam().line));
    }
    // The frames the line's bubble stays for, from its first shown frame (frames of 0.05 s).
    int LineFrames() const
    {
        const auto bubble = Bubble(Core::THolder<Core::CComponent>(Top()), Core::GetTextByKey(GetParam().line));
        return bubble ? static_cast<int>(bubble->GetLength() / bubble->GetSpeed() / 0.05f) : 0;
    }
    static Core::THolder<Core::CAnimation> Bubble(const Core::THolder<Core::CComponent>& part,
                                                  const std::wstring& words)
    {
        if (const auto label = Core::DynamicCast<Core::CLabel>(part))
            return label->GetText() == words ? Core::DynamicCast<Core::CAnimation>(label->GetParent()) : nullptr;
        if (const auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (const auto found = Bubble(child, words)) return found;
        return nullptr;
    }
    // The case's puzzle on the developer route, run until its entry line shows above `shown`.
    void OpenToLine(Core::THolder<Minigames::CMiniGameCoreBase>& core, float shown)
    {
        DevAttributes()["DevMinigame"] = GetParam().startText;
        core = RunToPuzzle();
        ASSERT_TRUE(core) << GetParam().startText;
        ASSERT_TRUE(RunUntil([&] { return LineShown() > shown; }, 200)) << "the entry line never showed";
    }
    // After Escape pressed over the line: the line is gone, the buttons are in and the puzzle still
    // open; a second Escape leaves as Exit does, or, where Exit is shut, leaves nothing.
    void ExpectButtonsThenEscapeLeaves(const Core::THolder<Minigames::CMiniGameCoreBase>& core)
    {
        RunFrames(20);
        ASSERT_TRUE(DevScreen()) << "Escape left the puzzle while its line still showed";
        EXPECT_LT(LineShown(), 0.05f) << "the line still shows after Escape";
        EXPECT_EQ(core->GetFrameState(), FrameState::In) << "the puzzle's buttons did not come";
        if (GetParam().exitShut) {
            EXPECT_FALSE(core->ShownWayOut());
            PressKey(KeyEscape);
            RunFrames(20);
            EXPECT_TRUE(DevScreen()) << "Escape left a puzzle whose Exit is shut";
            return;
        }
        ASSERT_TRUE(core->ShownWayOut()) << "no Exit shows after Escape";
        PressKey(KeyEscape);
        EXPECT_TRUE(RunUntil([] { return !DevScreen(); }, 200)) << "Escape again does not leave";
        EXPECT_FALSE(core->IsSolved());
    }
};

TEST_P(EntryLineEscapeRunTest, EscapeCutsTheLineAndBringsTheWayOut)
{
    Core::THolder<Minigames::CMiniGameCoreBase> core;
    ASSERT_NO_FATAL_FAILURE(OpenToLine(core, 0.9f));
    ASSERT_EQ(core->GetFrameState(), FrameState::Out);
    ASSERT_FALSE(core->ShownWayOut());
    PressKey(KeyEscape);
    // Well before the line would have gone by itself (five seconds and more).
    ExpectButtonsThenEscapeLeaves(core);
}

TEST_P(EntryLineEscapeRunTest, EscapeLateInTheLineStillCutsIt)
{
    Core::THolder<Minigames::CMiniGameCoreBase> core;
    ASSERT_NO_FATAL_FAILURE(OpenToLine(core, 0.0f));
    const int frames = LineFrames();
    ASSERT_GT(frames, 0) << "no bubble holds the line";
    RunFrames(static_cast<int>(frames * GetParam().lateShare));
    ASSERT_GT(LineShown(), 0.9f) << "the line is already going";
    ASSERT_FALSE(core->ShownWayOut());
    PressKey(KeyEscape);
    ExpectButtonsThenEscapeLeaves(core);
}

// Once the line has been read the frame fades in: a press before it is all in brings it, as a press
// over the line does, and does not take the faint Exit's action.
TEST_P(EntryLineEscapeRunTest, EscapeAsTheFrameFadesInOnlyBringsIt)
{
    Core::THolder<Minigames::CMiniGameCoreBase> core;
    ASSERT_NO_FATAL_FAILURE(OpenToLine(core, 0.9f));
    ASSERT_TRUE(RunUntil([&] { return core->GetFrameState() != FrameState::Out; }, 400)) << "the frame never came";
    ASSERT_EQ(core->GetFrameState(), FrameState::ComingIn) << "the frame came in at once";
    PressKey(KeyEscape);
    ExpectButtonsThenEscapeLeaves(core);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, EntryLineEscapeRunTest,
    testing::Values(EntryCase{"tubepuzzle-devdone-0", L"Texts.tubepuzzle_entry", false, 0.7f},
                    EntryCase{"pipespuzzle-devdone-0", L"Texts.pipespuzzle_hint_0", false, 0.5f},
                    EntryCase{"dividewine-devdone-0", L"Texts.dividewine_entry", false, 0.7f},
                    EntryCase{"pianolockpuzzle-devdone-0", L"Texts.pianolockpuzzle_entry", false, 0.7f},
                    EntryCase{"trunklockpuzzle-devdone-0", L"Texts.trunklockpuzzle_entry", false, 0.6f},
                    EntryCase{"slidepuzzle-devdone-0", L"Texts.slidepuzzle_entry", false, 0.6f},
                    EntryCase{"matchstickpuzzle-devdone-0", L"Texts.matchstickpuzzle_entry", true, 0.7f}),
    [](const testing::TestParamInfo<EntryCase>& info) {
        const std::string text = info.param.startText;
        return text.substr(0, text.find('-'));
    });

} // namespace
