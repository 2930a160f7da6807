#pragma once
// The bonus screen in the real program at the game's own screen size: opened from the title as a
// player opens it, and how live its arrows look in a frame drawn now.
#include "core2/Sprite.h"
#include "game/screens/BonusScreen.h"
#include "support/GameRunKit.h"
#include "support/ScreenPixels.h"

#include <algorithm>

namespace blindplay {

class BonusRunTest : public gamescreentest::GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        GameScreenSize(*engine);
    }

    // Back to the title, then its Bonus, pressed as a player presses it.
    Core::THolder<Screens::CBonusScreen> OpenBonusFromTitle()
    {
        if (!TopAs<Screens::CMainMenuScreen>())
            ::ChangeScreen(Top(), Screens::MainMenuScreenFactory(), ::CreateFadeEffect(), true);
        const Core::THolder<Screens::CMainMenuScreen> menu = WaitFor<Screens::CMainMenuScreen>();
        if (!menu) return nullptr;
        const auto bonus = menu->GetRole<Core::CComponent>(L"ButtonBonus");
        if (!bonus) return nullptr;
        ClickAt(bonus->LocalToWorld({0, 0}));
        const Core::THolder<Screens::CBonusScreen> screen = WaitFor<Screens::CBonusScreen>();
        RunFrames(12);
        return screen;
    }

    // Share of the arrow picture's pixels that are bright and strongly coloured, in a frame drawn now.
    float BrightShare(const Core::THolder<Core::UI::CButton>& button)
    {
        Core::THolder<Core::CComponent> arrow;
        for (const auto& child : button->GetChildren())
            if (Core::DynamicCast<Core::CSprite>(child)) arrow = child;
        if (!arrow) return -1.0f;
        const ScreenPixels frame(*engine, [&] { RunFrames(1); });
        const Core::Rect box = arrow->GetBounds();
        int all = 0, bright = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all) {
                const Colour c = frame.At(x, y);
                bright += c.Brightness() > 140 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90;
            }
        return all ? static_cast<float>(bright) / static_cast<float>(all) : 0.0f;
    }
};

} // namespace blindplay
