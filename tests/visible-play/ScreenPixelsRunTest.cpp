// The pixel check over the real program: it names a picture laid over a clickable control and a
// control pushed off the screen, and the screens of a new player's walk pass it.
#include "core2/Sprite.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace gamescreentest;
using Core::THolder;
using testing::IsEmpty;

class ScreenPixelsRunTest : public GameRunTest {
protected:
    // The faults of the top screen in the next frame drawn.
    std::vector<std::string> CheckTop()
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        return check.CheckScreen(Top());
    }

    static THolder<Core::CComponent> FindNamed(const THolder<Core::CComponent>& part, const std::wstring& name)
    {
        if (part->GetName() == name)
            return part;
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (auto found = FindNamed(child, name))
                    return found;
        return nullptr;
    }

    // The largest sprite of the tree: an opaque placeholder picture.
    static THolder<Core::CSprite> LargestSprite(const THolder<Core::CComponent>& part)
    {
        THolder<Core::CSprite> best = Core::DynamicCast<Core::CSprite>(part);
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (auto found = LargestSprite(child); found && (!best || Area(*found) > Area(*best)))
                    best = found;
        return best;
    }
    static float Area(Core::CSprite& sprite)
    {
        const Core::Rect b = sprite.GetBounds();
        return (b.right - b.left) * (b.bottom - b.top);
    }
    static bool Names(const std::vector<std::string>& faults, const std::string& a, const std::string& b)
    {
        for (const auto& fault : faults)
            if (fault.find(a) != std::string::npos && fault.find(b) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ScreenPixelsRunTest, ItNamesAPictureOverAButtonAndAButtonOffTheScreen)
{
    StartProgram();
    const THolder<Core::CComponent> menu(Top());
    ASSERT_TRUE(menu);
    EXPECT_THAT(CheckTop(), IsEmpty());

    const THolder<Core::CComponent> play = FindNamed(menu, L"ButtonPlay");
    ASSERT_TRUE(play);
    // An opaque picture laid over Play, drawn above everything.
    auto cover = Core::DynamicCast<Core::CSprite>(LargestSprite(menu)->Clone());
    ASSERT_TRUE(cover);
    const Core::Rect b = play->GetBounds();
    cover->SetPositionXY((b.left + b.right) / 2 - 512, (b.top + b.bottom) / 2 - 384);
    cover->SetScaleXY(b.right - b.left + 40, b.bottom - b.top + 40);
    cover->SetName(L"Cover");
    cover->SetLayer(1000000);
    Core::DynamicCast<Core::CContainer>(menu)->AddChild(THolder<Core::CComponent>(cover));
    // A tutorial box hung half off the right edge.
    const THolder<CTutorialCore> box = CTutorialCore::Create();
    box->Show(L"NoSuchTutorial");
    box->SetName(L"StrayBox");
    box->SetPositionXY(400, 0);
    const auto screen = Core::DynamicCast<Core::UI::CControlBase>(menu);
    screen->AddChild(THolder<Core::CComponent>(box));
    screen->AddControl(THolder<Core::UI::CControlBase>(box));

    const auto faults = CheckTop();
    EXPECT_TRUE(Names(faults, "ButtonPlay cannot be seen", "Cover")) << testing::PrintToString(faults);
    EXPECT_TRUE(Names(faults, "StrayBox", "outside the screen")) << testing::PrintToString(faults);
}

} // namespace
