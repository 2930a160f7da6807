#pragma once
// A room's dialog as a player reads it in the real program: its window, and the scroll in full view.
#include "game/scene/DialogContainer.h"
#include "game/scene/DialogStrategy.h"
#include "support/CheatMode.h"
#include "support/ScreenRunTest.h"

#include <string>

namespace gamescreentest {

class DialogRun : public ScreenRunTest {
protected:
    // The dialog window of the room on top; null when there is none.
    static Core::THolder<ISpy::CDialogContainer> Dialog()
    {
        const auto room = TopAs<Screens::CGameScreen>();
        if (!room || !room->GetPlayer()) return nullptr;
        const auto dialogs = Strategy<ISpy::CDialogStrategy>(*room);
        return dialogs ? dialogs->GetDialogWindow() : nullptr;
    }
    // The dialog's scroll shown in full; null while none is.
    static Core::THolder<ISpy::CDialogBubbleBase> ShownScroll(const ISpy::CDialogContainer& dialog)
    {
        for (const auto& scroll : {dialog.SmallScroll, dialog.BigScroll})
            if (scroll && scroll->GetWorldAlpha() > 0.99f) return scroll;
        return nullptr;
    }

    // The program started and the chapter's opening played by its cheat key, past its cut-scenes.
    void PlayChapterByCheat(int chapter)
    {
        StartProgram();
        Profile().pendingDialogId.clear();
        testsupport::SetCheatMode(true);
        Type(std::wstring(1, static_cast<wchar_t>(L'0' + chapter)));
        testsupport::SetCheatMode(false);
        ClickAt(kPlayX, kPlayY);
        SkipCutScenes();
    }
};

} // namespace gamescreentest
