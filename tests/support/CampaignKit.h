#pragma once
// The real program over a copy of the build's demo content that a test may change (a scene taken
// away or spoilt), started as a new player starts it; cheat mode is left off at the end.
#include "support/CheatMode.h"
#include "core2/TextTable.h"
#include "game/screens/MapScreen.h"
#include "support/GameRunKit.h"
#include "core2/KeyedMap.h"
#include "core2/Rect.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace campaigntest {

class CampaignRunTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        m_content = m_dir.Str() + "/content";
        fs::copy(testsupport::kDemoContent, m_content, fs::copy_options::recursive);
        StartFullScreenEngine();
        clickFrames = kQuickClick;
    }
    void TearDown() override
    {
        testsupport::SetCheatMode(false);
        GameRunTest::TearDown();
    }

    // The program closed and started again over the same per-user folders, as a player restarts it.
    void Restart()
    {
        Application::Instance().Shutdown();
        m_started = false;
        m_earlierLog.insert(m_earlierLog.end(), engine->LogLines().begin(), engine->LogLines().end());
        State::CGameData::Instance() = State::CGameData{};
        Core::GetTextTable().Clear();
        StartFullScreenEngine();
        StartProgram();
    }
    // The engine over the copy, its screen as large as the program asks for: a piece drawn past the
    // headless default would lie outside the frame the pixel check reads.
    void StartFullScreenEngine()
    {
        StartEngine(m_content);
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
    }
    // The room of the current profile entered from the title, its opening dialog seen.
    Core::THolder<Screens::CGameScreen> EnterRoom()
    {
        Profile().pendingDialogId.clear();
        State::SceneState& room =
            Core::InsertKeyed(Profile().scenes, Profile().location + "_" + std::to_string(Profile().chapter));
        room.stateChanged = 0;
        room.stateName.clear();
        return PressPlay();
    }
    static const State::ObjectState& ObjectOf(const std::string& scene, const std::string& name)
    {
        return Profile().scenes.at(scene).objects.at(name);
    }

    void RemoveScene(const std::string& key) { std::filesystem::remove_all(m_content + "/Scenes/" + key); }
    void SpoilScene(const std::string& key)
    {
        std::ofstream(m_content + "/Scenes/" + key + "/" + key + "_1.xml", std::ios::trunc) << "<document><scene";
    }

    int LogCount(const std::string& text) const
    {
        const auto& lines = engine->LogLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Frames with no input until no change runs and that screen is on top; false when it never is.
    template <class T>
    bool StaysOn(int frames)
    {
        RunFrames(frames);
        return Settle() && bool(TopAs<T>());
    }

    // The engine log of the whole run, the programs before a restart included.
    std::vector<std::string> WholeLog() const
    {
        std::vector<std::string> lines = m_earlierLog;
        lines.insert(lines.end(), engine->LogLines().begin(), engine->LogLines().end());
        return lines;
    }

    std::string m_content;
    std::vector<std::string> m_earlierLog; // the engine log of the programs closed by Restart
};

} // namespace campaigntest
