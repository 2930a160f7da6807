#pragma once
// A close-up's red cross in the professor's room as a player meets it: found in the close-up's
// frame, checked to show whole on the screen, and clicked to close the close-up.
#include "core2/Container.h"
#include "game/scene/InsetStrategy.h"
#include "support/PixelCheck.h"
#include "support/ProfessorsRoomRun.h"

#include <gmock/gmock.h>
#include <string>

namespace gamescreentest {

class CloseCrossRun : public ProfessorsRoomRun {
protected:
    static Core::THolder<Core::UI::CControlBase> CloseCross(const ISpy::CInsetStrategy& inset)
    {
        Core::THolder<Core::CComponent> frame;
        if (inset.GetInset()) inset.GetInset()->GetFrame(frame);
        const auto container = Core::DynamicCast<Core::CContainer>(frame);
        return container ? Core::DynamicCast<Core::UI::CControlBase>(container->FindChild(L"InsetCloseBtn")) : nullptr;
    }

    // The close-up `name`'s cross seen on the next frame (saved as `png` when asked): in sight, and
    // whole, each edge's middle a few pixels in showing the cross itself.
    void ExpectCrossWhole(const char* name, const Core::THolder<Core::UI::CControlBase>& cross, const std::string& png)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        SavePngIfAsked(png);
        EXPECT_THAT(check.CheckVisible(name, Core::THolder<Core::CComponent>(cross)), testing::IsEmpty());
        const Core::Rect c = cross->GetBounds();
        const float midX = (c.left + c.right) / 2, midY = (c.top + c.bottom) / 2;
        for (const Core::Vector2 p : {Core::Vector2{midX, c.top + 4}, Core::Vector2{c.left + 4, midY},
                                      Core::Vector2{c.right - 4, midY}, Core::Vector2{midX, c.bottom - 4}})
            EXPECT_TRUE(check.ShowsAt(*cross, p))
                << name << ": at " << p.x << "," << p.y << " the cross lies under " << check.ShownAt(p);
    }

    // A click on the cross's middle, checked to close the close-up `name`; whether it closed.
    bool CloseByCross(const ISpy::CInsetStrategy& inset, const Core::THolder<Core::UI::CControlBase>& cross,
                      const char* name)
    {
        const Core::Rect b = cross->GetBounds();
        ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        RunFrames(30);
        EXPECT_FALSE(inset.GetInset()) << "the click on the cross left " << name << " open";
        return !inset.GetInset();
    }
};

} // namespace gamescreentest
