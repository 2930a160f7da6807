#pragma once
// The running application over the demo texts, fonts and pictures with a recording sound layer, a
// title to push dialogs over, and the window windowed unless a test says otherwise.
#include "support/DialogFixture.h"
#include "core2/GameSound.h"
#include "core2/TextTable.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/DialogPattern.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/EngineInterface.h"

class OptionsFixture : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        SetWindowed(true);
    }
    void SetWindowed(bool windowed) { engine->System_SetStateBool(Windowed, windowed); }
    static State::ProfileRecord& Profile() { return State::CProfileManager::Instance().GetCurrentProfile(); }
    bool Settle()
    {
        return RunUntil([] { return TransitionQueue().GetRunningActions().empty(); });
    }
    static int MusicGroupVolume() { return Core::GetGameSound().GetGroupVolume(Core::CGameSound::MusicGroup); }
};

// As the player's click does: the box flips and tells its listeners.
inline void Toggle(const Core::THolder<Core::UI::CCheckBox>& box)
{
    ASSERT_TRUE(box);
    box->OnClick(Core::Vector2{}, Core::Input::Key{});
}
