#pragma once
// A puzzle's entry line on the developer route, read before its buttons come: the level opened at
// the game's screen size, the line waited for, and its bubble's box measured.
#include "ScreenPixels.h"
#include "app/DevAttributes.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <gmock/gmock.h>
#include <string>

namespace blindplay {

class EntryLineRun : public testsupport::DevRouteTest {
protected:
    // The entry line once shown, and the box of the bubble it stands in.
    struct ShownLine {
        Core::THolder<Core::CLabel> label;
        Core::Rect box;
    };

    // The level, started on the developer route in a screen of the game's size.
    Core::THolder<Minigames::CMiniGameCoreBase> OpenLevel(const std::string& level)
    {
        GameScreenSize(*engine);
        DevAttributes()["DevMinigame"] = level;
        return RunToPuzzle();
    }

    // Waits for the line of the text `key`, then saves a picture named `look` when asked.
    void ReadEntryLine(const wchar_t* key, const std::string& look, ShownLine& line)
    {
        const std::wstring text = Core::GetText(key, L"TEXTS");
        Core::THolder<Core::CLabel> shown;
        for (int i = 0; i < 200 && !shown; ++i) {
            RunFrames(1);
            shown = testsupport::PixelCheck::ShownLabel(Core::THolder<Core::CComponent>(Top()),
                                                        [&](const std::wstring& words) { return words == text; });
        }
        ASSERT_TRUE(shown) << "the entry line never showed";
        RunFrames(10);
        SaveForLook(
            *engine, [&] { RunFrames(1); }, look);
        const auto bubble = Core::DynamicCast<Core::CContainer>(shown->GetParent());
        ASSERT_TRUE(bubble);
        const auto box = bubble->FindChild(L"tempComponent0");
        ASSERT_TRUE(box);
        line = {shown, box->GetBounds()};
    }

    // Nothing is drawn over the line.
    void ExpectUncovered(const ShownLine& line)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        EXPECT_THAT(check.CheckUncovered("entry line", Core::THolder<Core::CComponent>(line.label)),
                    testing::IsEmpty());
    }
};

} // namespace blindplay
