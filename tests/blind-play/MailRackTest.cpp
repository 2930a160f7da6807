// The mail room's sorting rack.
#include "ScreenPixels.h"
#include "blind-play/MailRackLetters.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Container.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <string>
#include <vector>

using namespace Minigames;

// The mail rack's key holder ("breloki") hangs over the rack's left edge, and its picture leaves the
// first column clear: drawn or hidden, no pixel of any letter changes, while the bar itself shows.
namespace {

class MailRackRunTest : public testsupport::DevRouteTest {};

int Apart(const blindplay::Colour& a, const blindplay::Colour& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(MailRackRunTest, TheKeyHolderCoversNoLetter)
{
    auto core = Core::DynamicCast<CMailSortingCore>(StartPuzzle("mailsorting-devdone-0"));
    ASSERT_TRUE(core && core->Background());
    ASSERT_EQ(core->Background()->GetChildren().size(), 2u);
    RunFrames(60);
    const auto holder = core->Background()->GetChildren()[1];
    const Core::Rect bar = holder->GetBounds();
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    const blindplay::ScreenPixels drawn(*engine, [&] { RunFrames(1); });
    holder->SetVisible(false);
    const blindplay::ScreenPixels hidden(*engine, [&] { RunFrames(1); });
    holder->SetVisible(true);
    int barShows = 0;
    for (int y = static_cast<int>(bar.top) + 1; y < static_cast<int>(bar.bottom) - 1; y += 2)
        for (int x = static_cast<int>(bar.left) + 1; x < static_cast<int>(bar.right) - 1; ++x) {
            const bool changed = Apart(drawn.At(x, y), hidden.At(x, y)) > 24;
            barShows += changed;
            if (!changed) continue;
            for (const Core::Rect& b : letters)
                EXPECT_FALSE(x >= b.left && x < b.right && y >= b.top && y < b.bottom)
                    << "the key holder is drawn over a letter at " << x << ", " << y;
        }
    EXPECT_GT(barShows, 500) << "the key holder is not drawn";
}

} // namespace

// The sorting rack names its places: "column c" over each column and "row r" beside each row, a
// dark plate with light words on the rack, so that "letter c r" reads as column c, row r. Each
// plate lies in line with the letters at home in its column or row, and no letter covers it.
namespace {

class MailRackPlacesRunTest : public testsupport::DevRouteTest {
protected:
    // The screen rectangle of the plate over column c or beside row r.
    static Core::Rect ColumnPlate(int c) { return {305.0f + 91 * c, 383.0f + 91 * c, 77, 99}; }
    static Core::Rect RowPlate(int r) { return {771, 851, 141.0f + 92 * r, 163.0f + 92 * r}; }

    // A plate: mostly dark, with light words in it.
    static void ExpectPlate(const blindplay::ScreenPixels& shot, const Core::Rect& r, const std::string& what)
    {
        int dark = 0, light = 0, all = 0;
        for (int y = static_cast<int>(r.top) + 1; y < static_cast<int>(r.bottom) - 1; ++y)
            for (int x = static_cast<int>(r.left) + 1; x < static_cast<int>(r.right) - 1; ++x, ++all) {
                const float v = shot.At(x, y).Brightness();
                dark += v < 50;
                light += v > 150;
            }
        EXPECT_GT(dark, all / 2) << what << ": no dark plate there";
        EXPECT_GT(light, 20) << what << ": no words on its plate";
    }
};

TEST_F(MailRackPlacesRunTest, TheRackNamesItsColumnsAndRows)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CMailSortingCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-0", 80));
    const blindplay::ScreenPixels shot(*engine, [&] { RunFrames(1); });
    blindplay::SaveForLook(
        *engine, [&] { RunFrames(1); }, "mail-rack-places");
    for (int k = 0; k < CMailSortingCore::kGridSize; ++k) {
        ExpectPlate(shot, ColumnPlate(k), "column " + std::to_string(k));
        ExpectPlate(shot, RowPlate(k), "row " + std::to_string(k));
    }
    int home = 0;
    for (const auto& column : core->Items())
        for (const auto& item : column) {
            ASSERT_TRUE(item && item->GetPicture());
            const Core::Rect b = item->GetPicture()->GetBounds();
            for (int k = 0; k < CMailSortingCore::kGridSize; ++k) {
                EXPECT_FALSE(b.Overlaps(ColumnPlate(k))) << item->name << " covers the plate of column " << k;
                EXPECT_FALSE(b.Overlaps(RowPlate(k))) << item->name << " covers the plate of row " << k;
            }
            // In its own place, its middle lies under its column's plate and level with its row's.
            const Core::Vector2 middle{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
            if (item->cell.x != item->homeCell.x || item->cell.y != item->homeCell.y) continue;
            ++home;
            const Core::Rect col = ColumnPlate(static_cast<int>(item->homeCell.x));
            const Core::Rect row = RowPlate(static_cast<int>(item->homeCell.y));
            EXPECT_TRUE(middle.x > col.left && middle.x < col.right) << item->name << " lies off its column's name";
            EXPECT_TRUE(middle.y > row.top - 30 && middle.y < row.bottom + 30)
                << item->name << " lies off its row's name";
        }
    EXPECT_GE(home, 20) << "level 0 has all but two letters at home";
}

} // namespace

// A letter of the sorting rack chosen by a click looks chosen: a bright outline round it, and the
// letter itself lit, not turned dark; the other letters keep no outline.
namespace {

class MailChosenLetterRunTest : public testsupport::DevRouteTest {
protected:
    // The mean brightness along a rectangle `out` pixels outside the bounds.
    static float RingBrightness(const blindplay::ScreenPixels& shot, const Core::Rect& b, float out)
    {
        float sum = 0;
        int n = 0;
        const auto add = [&](float x, float y) {
            sum += shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
            ++n;
        };
        for (float x = b.left; x <= b.right; x += 4)
            add(x, b.top - out), add(x, b.bottom + out);
        for (float y = b.top; y <= b.bottom; y += 4)
            add(b.left - out, y), add(b.right + out, y);
        return sum / static_cast<float>(n);
    }
    // The mean brightness of the letter's middle half.
    static float MiddleBrightness(const blindplay::ScreenPixels& shot, const Core::Rect& b)
    {
        float sum = 0;
        int n = 0;
        for (float x = b.left + b.Width() / 4; x <= b.right - b.Width() / 4; x += 2)
            for (float y = b.top + b.Height() / 4; y <= b.bottom - b.Height() / 4; y += 2, ++n)
                sum += shot.At(static_cast<int>(x), static_cast<int>(y)).Brightness();
        return sum / static_cast<float>(n);
    }
};

TEST_F(MailChosenLetterRunTest, AChosenLetterIsOutlinedAndLit)
{
    blindplay::GameScreenSize(*engine);
    Core::THolder<CMailSortingCore> core;
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-0", 80));
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    // Letters of the middle row and column, the two kinds of neighbours round them.
    for (const std::size_t k : {std::size_t{6}, std::size_t{12}, std::size_t{18}}) {
        const Core::Rect b = letters[k];
        const blindplay::ScreenPixels before(*engine, [&] { RunFrames(1); });
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        RunFrames(2);
        ASSERT_GE(core->FirstPick().x, 0) << "the click chose no letter";
        const blindplay::ScreenPixels after(*engine, [&] { RunFrames(1); });
        blindplay::SaveForLook(
            *engine, [&] { RunFrames(1); }, "mail-chosen-" + std::to_string(k));
        EXPECT_GT(RingBrightness(after, b, 5), 170.0f) << "letter " << k << ": no bright outline round it";
        EXPECT_GT(RingBrightness(after, b, 5), RingBrightness(before, b, 5) + 60) << "letter " << k;
        EXPECT_GE(MiddleBrightness(after, b), 0.85f * MiddleBrightness(before, b))
            << "letter " << k << ": chosen, it turns dark";
        const Core::Rect other = letters[(k + 12) % letters.size()];
        EXPECT_LT(RingBrightness(after, other, 5), RingBrightness(before, other, 5) + 15)
            << "an unchosen letter is outlined too";
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2); // let go
        RunFrames(2);
        ASSERT_LT(core->FirstPick().x, 0);
        const blindplay::ScreenPixels released(*engine, [&] { RunFrames(1); });
        EXPECT_LT(RingBrightness(released, b, 5), RingBrightness(before, b, 5) + 15)
            << "letter " << k << ": let go, it keeps its outline";
    }
}

} // namespace

// A letter of the sorting rack is taken by a click anywhere on its drawn picture, its edges too: a
// narrow letter clicked just inside its left or right edge is selected, as one clicked at its middle.
namespace {

class MailLetterEdgeClickRunTest : public testsupport::DevRouteTest {
protected:
    Core::THolder<CMailSortingCore> core;
};

TEST_F(MailLetterEdgeClickRunTest, EveryLetterIsTakenAtItsEdges)
{
    ASSERT_NO_FATAL_FAILURE(OpenSettled(core, "mailsorting-devdone-0", 80));
    const std::vector<Core::Rect> letters = blindplay::ShownLetters(*core);
    ASSERT_GE(letters.size(), 20u);
    int missed = 0;
    for (const Core::Rect& b : letters) {
        const float y = (b.top + b.bottom) / 2;
        for (const float x : {b.left + 2, b.right - 2, (b.left + b.right) / 2}) {
            ASSERT_LT(core->FirstPick().x, 0) << "a letter left selected";
            Click(x, y);
            RunFrames(2);
            if (core->FirstPick().x < 0) {
                ++missed;
                ADD_FAILURE() << "a click at " << x << ", " << y << " inside a letter's picture took nothing";
                continue;
            }
            Click(x, y); // the same letter again: let go
            RunFrames(2);
        }
    }
    EXPECT_EQ(missed, 0);
}

} // namespace
