// Scripted over the build's demo content and a fresh per-user folder: the menu music is a real OGG
// tone of the content, closing the window asks the exit question, answered by its buttons' names,
// and the ticked box reaches the save file.
#include "state/GameData.h"
#include "app/ProgramEntry.h"
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/ConfirmScreen.h"
#include "platform/FakeSoundLayer.h"
#include "support/ProgramTest.h"
#include <memory>
#include <string>

using namespace Screens;
using namespace State;

namespace {

using Core::THolder;
using Core::UI::DialogResult;

class DemoExitRunTest : public testsupport::ProgramTest {
protected:
    void SetUp() override
    {
        StartEngine(testsupport::kDemoContent);
        // Samples load only when their file is in the content: the tones the build made.
        auto layer = std::make_unique<platform::CFakeSoundLayer>();
        m_sound = layer.get();
        Core::GetGameSound().Restart(std::move(layer));
    }

    // Channels of the music group whose sample's path holds the name.
    int MusicPlays(const std::string& name) const
    {
        int plays = 0;
        for (const auto& [id, channel] : m_sound->Channels())
            if (channel.group == Core::CGameSound::MusicGroup && channel.sample > 0 &&
                m_sound->Samples().at(channel.sample - 1).find(name) != std::string::npos)
                ++plays;
        return plays;
    }
    // Closing the window, as the window system asks: the program keeps running and asks.
    THolder<CConfirmScreen> CloseWindow()
    {
        EXPECT_FALSE(engine->SimulateExitRequest());
        return RunUntilTop<CConfirmScreen>(20);
    }

    platform::CFakeSoundLayer* m_sound = nullptr;
};

TEST_F(DemoExitRunTest, MenuTonePlaysThenClosingTheWindowAsksAndSavesTheTickedBox)
{
    StartApplication();
    engine->System_SetStateFunc(ExitFunc, OnEngineExit); // as the entry point hands it over
    EXPECT_TRUE(RunUntil([this] { return MusicPlays("music/KORVANE_1") > 0; }));
    RunUntil([] { return Top() && TransitionQueue().GetRunningActions().empty(); });
    const THolder<Core::UI::CScreenBase> under = Top();
    ASSERT_TRUE(under);
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 1);

    const THolder<CConfirmScreen> first = CloseWindow();
    ASSERT_TRUE(first);
    ASSERT_TRUE(ClickNamed(L"NoButton"));
    EXPECT_EQ(first->GetResult(), DialogResult::No);
    EXPECT_FALSE(Application::Instance().Frame()); // the game runs on
    EXPECT_EQ(Top(), under);

    const THolder<CConfirmScreen> second = CloseWindow();
    ASSERT_TRUE(second);
    ASSERT_TRUE(ClickNamed(L"DontShowCheckBox"));
    EXPECT_TRUE(second->GetCheckBox()->IsChecked());
    ASSERT_TRUE(ClickNamed(L"YesButton"));
    EXPECT_EQ(second->GetResult(), DialogResult::Yes);
    EXPECT_TRUE(Core::UI::CScreenManager::Instance().IsEmpty());
    EXPECT_TRUE(Application::Instance().Frame()); // the loop ends

    // As the entry point ends the program; then the save file read back.
    Application::Instance().Shutdown();
    m_started = false;
    CGameData::Instance() = CGameData{};
    CProfileManager::Instance().Load();
    EXPECT_EQ(CProfileManager::Instance().GetCurrentProfile().confirmExit, 0);
}

} // namespace
