#pragma once
// The real program over the build's demo content with a player in a chapter and location that the
// test sets, a sound layer that records what plays, and the ship map opened over the top screen.
#include "state/CheatClass.h"
#include "core2/GameSound.h"
#include "core2/Sprite.h"
#include "support/GameRunKit.h"
#include "anims/controls/Buttons.h"
#include "game/screens/MapScreen.h"
#include "game/screens/NextScreens.h"
#include "platform/FakeSoundLayer.h"
#include <memory>
#include <string>
#include <vector>

namespace shipmaptest {

class MapRunTest : public gamescreentest::GameRunTest {
protected:
    void TearDown() override
    {
        if (State::CCheatClass::Instance().IsCheatMode())
            for (wchar_t c : std::wstring(L"QUIMBEX"))
                State::CCheatClass::Instance().OnChar(c);
        GameRunTest::TearDown();
    }

    // The program on its title, a new player in that chapter and location, and sounds recorded.
    void StartWith(std::int32_t chapter, const std::string& location)
    {
        StartProgram();
        State::CProfileManager::Instance().CreateProfile(L"Sailor", false);
        State::CProfileManager::Instance().SelectProfile(L"Sailor", false);
        Profile().pendingDialogId.clear();
        Profile().chapter = chapter;
        Profile().location = location;
        auto layer = std::make_unique<platform::CFakeSoundLayer>();
        m_sound = layer.get();
        Core::GetGameSound().Restart(std::move(layer));
    }

    // The map in place of the top screen, its fade run out.
    Core::THolder<Screens::CMapScreen> OpenMap(Core::THolder<Core::IContainerR> factory = Screens::MapScreenFactory())
    {
        ChangeScreen(Top(), std::move(factory), CreateFadeEffect(), true);
        Core::THolder<Screens::CMapScreen> map = RunUntilTop<Screens::CMapScreen>();
        Settle();
        return map;
    }

    static Core::THolder<Screens::CMapButton> Room(const Screens::CMapScreen& map, const std::string& name)
    {
        if (!map.GetChapterMap()) return nullptr;
        auto& rooms = map.GetChapterMap()->GetRoomButtons();
        auto it = rooms.find(name);
        return it == rooms.end() ? nullptr : it->second;
    }

    // What a room shows: "On" or "Off", then the white and the green light ("On -G").
    static std::string Look(Screens::CMapButton& button)
    {
        Core::THolder<Core::CSprite> on, off, white, green;
        Core::THolder<Anims::CButtonAnim> anim;
        button.GetOn(on);
        button.GetOff(off);
        button.GetButtonAnim(anim);
        anim->GetWhiteLight(white);
        anim->GetGreenLight(green);
        std::string look = on->IsVisible() && !off->IsVisible()   ? "On "
                           : !on->IsVisible() && off->IsVisible() ? "Off "
                                                                  : "? ";
        return look + (white->IsVisible() ? "W" : "-") + (green->IsVisible() ? "G" : "-");
    }

    void ClickRoom(Screens::CMapButton& button) { ClickAt(button.LocalToWorld({0, 0})); }

    // The sounds started since the mark, by file name without folder and extension; the buttons'
    // own hover and press sounds are left out.
    std::vector<std::string> PlayedSince(std::size_t mark) const
    {
        std::vector<std::string> played;
        const auto& log = m_sound->Log();
        for (std::size_t i = mark; i < log.size(); ++i) {
            if (log[i].rfind("play ", 0) != 0) continue;
            const std::size_t sample = std::stoul(log[i].substr(5));
            std::string path = m_sound->Samples().at(sample - 1);
            path = path.substr(path.find_last_of("\\/") + 1);
            path = path.substr(0, path.rfind('.'));
            if (path.rfind("btn", 0) != 0) played.push_back(path);
        }
        return played;
    }
    std::size_t Mark() const { return m_sound->Log().size(); }

    platform::CFakeSoundLayer* m_sound = nullptr;
};

} // namespace shipmaptest
