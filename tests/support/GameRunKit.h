#pragma once
// The real program over the build's demo content, headless, started on the title as a new player
// starts it; frames of 0.05 s with pointer moves, presses and waits.
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/GameScreen.h"
#include "game/screens/CutSceneScreen.h"
#include "game/screens/EditPlayerScreen.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/HelpScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/NextScreens.h"
#include "platform/EngineKeys.h"
#include "support/ProgramTest.h"
#include <algorithm>
#include <cstdint>
#include <string>

namespace gamescreentest {

class GameRunTest : public testsupport::ProgramTest {
protected:
    void SetUp() override
    {
        StartEngine(testsupport::kDemoContent);
        clickFrames = kQuickClick;
    }

    void TearDown() override
    {
        testsupport::ProgramTest::TearDown();
        Screens::CurrentCutSceneName().clear();
    }

    // A seasoned player on the title sent to the cut scene of that name as the map sends one; the
    // cut-scene screen once it is on top, or empty.
    Core::THolder<Screens::CCutSceneScreen> OpenCutScene(const std::string& name)
    {
        StartSeasonedPlayer();
        Profile().location = "ProfessorsRoom";
        Screens::CurrentCutSceneName() = name;
        ChangeScreen(Top(), Screens::CutSceneScreenFactory(), CreateFadeEffect(), true);
        return RunUntilTop<Screens::CCutSceneScreen>();
    }

    static constexpr float kPlayX = 512, kPlayY = 384 - 20;
    static constexpr float kSkipX = 982, kSkipY = 24;

    bool Settle()
    {
        return RunUntil([] { return TransitionQueue().GetRunningActions().empty(); });
    }

    // Until a screen of that class is on top and its opening change has run; that screen or empty.
    template <class T>
    Core::THolder<T> WaitFor()
    {
        RunUntilTop<T>();
        RunFrames(2); // a sub-dialog's change is queued a moment after it is pushed
        Settle();
        return TopAs<T>();
    }

    // Through the splash and the loading screen; at a first start the name editor that ends the
    // loading is answered with "Player", as a new player answers it.
    void StartProgram()
    {
        StartApplication();
        ASSERT_TRUE(
            RunUntil([] { return TopAs<Screens::CMainMenuScreen>() || TopAs<Screens::CEditPlayerScreen>(); }, 2000));
        if (TopAs<Screens::CEditPlayerScreen>()) {
            Settle();
            Type(L"Player");
            PressKey(KeyEnter);
            ASSERT_TRUE(RunUntil([] { return bool(TopAs<Screens::CMainMenuScreen>()); }));
        }
        Settle();
    }

    // The pointer rests there two frames, presses for one and releases for two.
    void ClickAt(float x, float y)
    {
        Pointer(x, y, 2);
        Pointer(x, y, 1, true);
        Pointer(x, y, 2, false, true);
    }
    void ClickAt(const Core::Vector2& p) { ClickAt(p.x, p.y); }
    // A click on the middle of the room's object of that name.
    void ClickObject(const Screens::CGameScreen& room, const std::string& name)
    {
        const auto object = room.GetPlayer()->FindGameObject(name);
        ASSERT_TRUE(object) << name;
        const Core::Rect bounds = object->GetBounds();
        ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    }

    // The program on its title with a player "Player" who has seen the room's opening dialog.
    void StartSeasonedPlayer()
    {
        StartProgram();
        State::CProfileManager::Instance().CreateProfile(L"Player", false);
        State::CProfileManager::Instance().SelectProfile(L"Player", false);
        Profile().pendingDialogId.clear();
    }

    // Play on the title, past the scene's opening cut scene, then frames until the game screen has
    // its scene.
    Core::THolder<Screens::CGameScreen> PressPlay()
    {
        ClickAt(kPlayX, kPlayY);
        SkipCutScenes();
        RunUntil([] {
            auto game = TopAs<Screens::CGameScreen>();
            return game && game->GetPlayer();
        });
        Settle();
        return TopAs<Screens::CGameScreen>();
    }

    // A seasoned player's Play into that room of that chapter, past the dialogs the room opens; the
    // game screen, or empty when it did not come with its scene.
    Core::THolder<Screens::CGameScreen> PlayRoom(const std::string& location, std::int32_t chapter)
    {
        StartSeasonedPlayer();
        Profile().location = location;
        Profile().chapter = chapter;
        Core::THolder<Screens::CGameScreen> room = PressPlay();
        if (!room || !room->GetPlayer()) return {};
        PressThroughRoomDialogs(*room);
        return room;
    }

    // A dialog that the room opens is pressed through first: it keeps the HUD inert. True once the
    // scene takes input.
    bool PressThroughRoomDialogs(const Screens::CGameScreen& room)
    {
        for (int i = 0; i < 60 && room.GetPlayer()->TestFlags(32); ++i) {
            RunFrames(20);
            ClickAt(512, 300);
        }
        return !room.GetPlayer()->TestFlags(32);
    }
    // The help page that a new player sees first is closed with its OK; true once the game screen
    // is on top.
    bool PressThroughHelp()
    {
        for (int i = 0; i < 5 && !TopAs<Screens::CGameScreen>(); ++i) {
            if (TopAs<Screens::CHelpScreen>()) ClickNamed(L"OkBtn");
            Settle();
            RunFrames(10);
        }
        return bool(TopAs<Screens::CGameScreen>());
    }

    // While a cut scene comes or plays: its skip button, comic after comic.
    void SkipCutScenes()
    {
        for (int i = 0; i < 10; ++i) {
            RunUntil([] { return TopAs<Screens::CCutSceneScreen>() || TopAs<Screens::CGameScreen>(); });
            if (!TopAs<Screens::CCutSceneScreen>()) return;
            Settle();
            ClickAt(kSkipX, kSkipY);
        }
    }

    template <class T>
    static Core::THolder<T> Strategy(const Screens::CGameScreen& screen)
    {
        if (!screen.GetPlayer()) return nullptr;
        for (const auto& strategy : screen.GetPlayer()->GetStrategies())
            if (auto found = Core::DynamicCast<T>(strategy)) return found;
        return nullptr;
    }

    bool Logged(const std::string& text) const
    {
        const auto& lines = engine->LogLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // Log lines that name an error, but those about sounds the demo lacks.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const auto& line : engine->LogLines())
            if ((line.find("rror") != std::string::npos || line.find("cannot") != std::string::npos) &&
                line.find("ound") == std::string::npos)
                errors.push_back(line);
        return errors;
    }
    // How many screens of that class are open.
    template <class T>
    static int Open()
    {
        int count = 0;
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            count += Core::DynamicCast<T>(screen) ? 1 : 0;
        return count;
    }
    static State::ProfileRecord& Profile() { return State::CProfileManager::Instance().GetCurrentProfile(); }
};

} // namespace gamescreentest
