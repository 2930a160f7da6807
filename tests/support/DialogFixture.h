#pragma once
// The running application over the demo texts, fonts and pictures, with a sound layer that records
// every sample asked for, and a title screen to push dialogs over.
#include "state/ProfileManager.h"
#include "core2/GameSound.h"
#include "core2/Label.h"
#include "core2/SoundByName.h"
#include "core2/UI/ScreenManager.h"
#include "core2/UI/ScreenTransitions.h"
#include "platform/FakeSoundLayer.h"
#include "support/ShellFixture.h"
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

class DialogFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        CopyTitleContent();
        StartApplication();
        // The loading screen drops sounds until it is done; then the opening fade of what follows it
        // runs on the transition queue ahead of any dialog's change.
        for (int i = 0; i < 2000 && (Core::SoundSuppressed || !TransitionQueue().GetRunningActions().empty()); ++i)
            RunFrames(1);
        // Sounds are counted from here on.
        auto layer = std::make_unique<platform::CFakeSoundLayer>();
        layer->AcceptAnyPath(true);
        m_sound = layer.get();
        Core::GetGameSound().Restart(std::move(layer));
    }

    Core::THolder<Core::UI::CScreenBase> Top() const { return Core::UI::CScreenManager::Instance().GetTopScreen(); }
    bool IsOpen(const Core::THolder<Core::UI::CScreenBase>& screen) const
    {
        const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
        return std::find(screens.begin(), screens.end(), screen) != screens.end();
    }
    // How many channels played a sample whose path holds the name.
    int PlaysOf(const std::string& name) const
    {
        int plays = 0;
        for (const auto& [id, channel] : m_sound->Channels())
            if (channel.sample > 0 && m_sound->Samples().at(channel.sample - 1).find(name) != std::string::npos)
                ++plays;
        return plays;
    }
    // The text on a button look (short or long); empty without a button or label.
    template <class Button>
    static std::wstring Caption(const Core::THolder<Button>& button)
    {
        Core::THolder<Core::CLabel> label;
        return button && button->GetLabel(label) && label ? label->GetText() : L"";
    }
    template <class T>
    static void Press(const Core::THolder<T>& button)
    {
        ASSERT_TRUE(button);
        button->GetClickEvent().Invoke(Core::THolder<Core::UI::CControlBase>(button), Core::Vector2{},
                                       Core::Input::Key{});
    }

    platform::CFakeSoundLayer* m_sound = nullptr;
};
