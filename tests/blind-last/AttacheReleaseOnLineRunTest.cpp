// The attache case's catch let go where a player sees its handle: a handle drawn on the line at the
// frame's left end has opened the catch, and every handle let go short of the line is told so, the
// second time as the first.
#include "support/WordsRun.h"
#include "support/AttacheCatchRun.h"
#include "support/PartRunKit.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

class AttacheReleaseOnLineRunTest : public blindplay::AttacheCatchRun<blindlast::RemarkRun> {
protected:
    struct Columns {
        int left = 0, right = 0;
    };

    void SetUp() override
    {
        AttacheCatchRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenCatch());
        const Core::Rect h = handle->GetBounds();
        y = (h.top + h.bottom) / 2;
        pointerX = (h.left + h.right) / 2;
        Pointer(pointerX, y, 10);
    }

    // The drawn line, read from the pixels of the slot's row above the handle: the dark columns
    // between the frame's left edge and the track's start, as a player sees them.
    std::optional<Columns> DrawnLine()
    {
        ISpy::CAttacheSlider::PartHolder frame;
        if (!slider->GetTop(frame)) return std::nullopt;
        const Core::Rect f = frame->GetBounds();
        const Core::Rect h = handle->GetBounds();
        const int row = static_cast<int>(h.top) - 12;
        const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
        const int goal = static_cast<int>(std::lround(slider->LocalToWorld({slider->GetTrackStartX(), 0}).x));
        // The slot's own colour, well right of any mark.
        const blindplay::Colour slot = shot.At(goal + 40, row);
        std::optional<Columns> line;
        for (int x = static_cast<int>(f.left) + 8; x < goal + 20; ++x) {
            const blindplay::Colour c = shot.At(x, row);
            if (slot.Brightness() - c.Brightness() < 80) continue;
            if (!line) line = Columns{x, x};
            line->right = x;
        }
        return line;
    }

    // The handle held at its middle and carried so that its middle comes to `toX`, then let go.
    void DragHandleTo(float toX, int steps = 24)
    {
        const Core::Rect h = handle->GetBounds();
        const float from = (h.left + h.right) / 2;
        Pointer(from, y, 1, true);
        for (int i = 1; i <= steps; ++i)
            Pointer(from + (toX - from) * static_cast<float>(i) / static_cast<float>(steps), y, 1);
        Pointer(toX, y, 1, false, true);
        pointerX = toX;
    }

    std::wstring SaidAfterRelease(const std::string& look)
    {
        const std::wstring said = WaitForRemark(*room, L"all the way", 60);
        SavePngIfAsked(look);
        return said;
    }

    float y = 0, pointerX = 0;
};

// The handle's left edge carried onto the line's right column: drawn on the line, it has opened.
TEST_F(AttacheReleaseOnLineRunTest, AHandleDrawnOnTheLineHasOpenedTheCatch)
{
    const std::optional<Columns> line = DrawnLine();
    ASSERT_TRUE(line) << "no line is drawn at the frame's left end";
    EXPECT_LE(line->right - line->left, 10) << "the mark read is no line";
    const Core::Rect h = handle->GetBounds();
    const float middleToLeft = (h.left + h.right) / 2 - h.left;
    DragHandleTo(static_cast<float>(line->right) + middleToLeft);
    RunFrames(2);
    SavePngIfAsked("attache-let-go-on-line");
    EXPECT_TRUE(slider->IsSolvedNow()) << "the handle was let go drawn on the line (its left edge at "
                                       << handle->GetBounds().left << ", the line's columns " << line->left << " to "
                                       << line->right << ") and the catch stayed shut";
    // The handle never stands past the line: where it stops, the line still shows left of it.
    EXPECT_GE(handle->GetBounds().left, static_cast<float>(line->right) - 1.0f)
        << "the handle stops over the line, not at it";
}

// Let go short of the line twice, the second time from where the first left it: each time the
// remark says the handle must go all the way.
TEST_F(AttacheReleaseOnLineRunTest, EveryReleaseShortOfTheLineIsTold)
{
    const std::optional<Columns> line = DrawnLine();
    ASSERT_TRUE(line);
    const Core::Rect h = handle->GetBounds();
    const float middleToLeft = (h.left + h.right) / 2 - h.left;
    const float shortOfLine[] = {450.0f, static_cast<float>(line->right) + middleToLeft + 14.0f,
                                 static_cast<float>(line->right) + middleToLeft + 5.0f};
    int n = 0;
    for (const float x : shortOfLine) {
        ++n;
        // The first drag slow, the later ones quick, as a player goes on from where the first stopped.
        DragHandleTo(x, n == 1 ? 24 : 2);
        ASSERT_FALSE(slider->IsSolvedNow()) << "release " << n << " opened the catch short of the line";
        const std::wstring said = SaidAfterRelease("attache-short-" + std::to_string(n));
        EXPECT_NE(said.find(L"all the way"), std::wstring::npos)
            << "release " << n << " short of the line (handle at " << handle->GetBounds().left << ") said nothing";
        // The first remark read out whole and gone before the next try; the later ones at once.
        RunFrames(n == 1 ? 140 : 1);
    }
}

// Let go short again while the words of the last release still show: they stay up, renewed, on
// every frame after, not gone as the handle is let go (a player looking then sees nothing said).
TEST_F(AttacheReleaseOnLineRunTest, ReleasedShortAgainTheWordsStayUp)
{
    DragHandleTo(450);
    ASSERT_NE(SaidAfterRelease("attache-short-first").find(L"all the way"), std::wstring::npos);
    RunFrames(20);
    DragHandleTo(420, 6);
    int gone = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const auto label = testsupport::RemarkLabel(*room);
        const bool shown =
            label && label->GetWorldAlpha() > 0.9f && label->GetText().find(L"all the way") != std::wstring::npos;
        gone += shown ? 0 : 1;
        RunFrames(1);
    }
    SavePngIfAsked("attache-short-again");
    EXPECT_EQ(gone, 0) << "the words were gone for " << gone << " of 30 frames after the second release";
    // And they stay their time from the second release on, not only what was left of the first's.
    RunFrames(static_cast<int>(2.0f / kFrame));
    const auto label = testsupport::RemarkLabel(*room);
    EXPECT_TRUE(label && label->GetWorldAlpha() > 0.9f) << "the renewed words went with the first release's time";
}

} // namespace
