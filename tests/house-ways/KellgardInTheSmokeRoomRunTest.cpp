// Professor Kellgard's chapter 6 line is spoken by him as he stands in the smoke room (the in-scene
// speaker, whose portrait holds only the place of its mouth): the room shows him there, so that
// his scroll, like every other person's, ends at someone. Once the scroll stood beside no one.
#include "support/DialogRun.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KellgardInTheSmokeRoomRunTest : public gamescreentest::DialogRun {
protected:
    // Pixels of the coat of a person drawn into a room, in the square of this side just under the
    // point (below the scroll that ends there), centred on it.
    int FigurePixels(const Core::Vector2& point, int side)
    {
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        const int left = static_cast<int>(point.x) - side / 2, top = static_cast<int>(point.y) + 20;
        int coat = 0;
        for (int y = top; y < top + side; ++y)
            for (int x = left; x < left + side; ++x) {
                const blindplay::Colour c = frame.At(x, y);
                const auto near = [](float v, float want) { return v > want - 14 && v < want + 14; };
                coat += near(c.r, 0x6E) && near(c.g, 0x4A) && near(c.b, 0x2E) ? 1 : 0;
            }
        return coat;
    }
};

TEST_F(KellgardInTheSmokeRoomRunTest, HisLineEndsAtHimStandingInTheRoom)
{
    PlayChapterByCheat(6);
    ASSERT_TRUE(RunUntil([] { return bool(Dialog()); }, 400));
    const auto dialog = Dialog();
    int lines = 0;
    for (int line = 0; line < 12 && !dialog->Finished; ++line) {
        if (!RunUntil([&] { return !dialog->Busy && ShownScroll(*dialog); }, 200)) break;
        const auto scroll = ShownScroll(*dialog);
        if (scroll->GetNameLabel()->GetText() == L"Professor Kellgard") {
            ++lines;
            RunFrames(10);
            SavePngIfAsked("kellgard-chapter6-line" + std::to_string(line));
            const auto speaker = dialog->Portraits.find(L"PROFESSORKELLGARDSCENE");
            ASSERT_NE(speaker, dialog->Portraits.end()) << "the line is no longer spoken from the room";
            EXPECT_FALSE(speaker->second->Hidden);
            // The scroll's origin is the speaker's mouth: his head and coat stand just under it.
            const Core::Vector2 mouth = scroll->LocalToWorld(Core::Vector2{0, 0});
            EXPECT_GT(FigurePixels(mouth, 200), 1500) << "line " << line << " ends at no one in the room";
        }
        ClickAt(512, 300);
    }
    EXPECT_EQ(lines, 1);
}

} // namespace
