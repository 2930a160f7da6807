// The journal's corner plate lights up under the pointer only on a page that turns: over a page
// that cannot turn, no plate shows in its corner to suggest a way that does nothing.
#include "blind-play/JournalScreenRun.h"
#include "support/PixelCheck.h"
#include <gtest/gtest.h>

using namespace Screens;

namespace {

using Core::THolder;

class JournalCornerGlowRunTest : public blindplay::JournalScreenRun {
protected:
    // The corner plates drawn after the pointer has rested over that page a while: "<" for the left
    // page's, ">" for the right page's.
    std::string PlatesWithPointerOver(const THolder<CJournalScreen>& journal, bool rightPage)
    {
        Pointer(rightPage ? 744.0f : 280.0f, 366.0f, 20);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        std::string drawn;
        for (const auto& [name, mark] : {std::pair{L"PrevGlow", "<"}, {L"NextGlow", ">"}})
            if (const THolder<Core::CComponent> glow = journal->GetRole(name);
                glow && testsupport::PixelCheck::Shown(*glow) && glow->GetWorldAlpha() > 0.05f &&
                check.ShowsAt(*glow, glow->LocalToWorld({0, 0})))
                drawn += mark;
        Pointer(512.0f, 740.0f, 20); // off both pages: any plate fades
        return drawn;
    }
};

TEST_F(JournalCornerGlowRunTest, APlateLightsOnlyOverAPageThatTurns)
{
    struct Case {
        std::int32_t records;
        bool turnNext;
        std::string overLeft, overRight;
    };
    const Case cases[] = {
        {1, false, "", ""},
        {4, false, "", ">"},
        {4, true, "<", ""},
        {10, true, "<", ">"},
    };
    StartWith(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records" + (c.turnNext ? ", turned once" : ""));
        THolder<CJournalScreen> journal = OpenWithRecords(c.records);
        ASSERT_TRUE(journal && journal->GetLeftPage() && journal->GetRightPage());
        if (c.turnNext) Turn(journal, true);
        EXPECT_EQ(PlatesWithPointerOver(journal, false), c.overLeft) << "pointer over the left page";
        EXPECT_EQ(PlatesWithPointerOver(journal, true), c.overRight) << "pointer over the right page";
        journal->OnClose(nullptr, Core::Vector2{}, Core::Input::Key{});
        RunFrames(2);
    }
}

} // namespace
