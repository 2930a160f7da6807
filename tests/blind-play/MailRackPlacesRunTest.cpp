// The sorting rack names its places: "column c" over each column and "row r" beside each row, a
// dark plate with light words on the rack, so that "letter c r" reads as column c, row r. Each
// plate lies in line with the letters at home in its column or row, and no letter covers it.
#include "ScreenPixels.h"
#include "game/minigames/MailSortingCore.h"
#include "support/DevRouteTest.h"
#include "support/PixelCheck.h"

#include <string>
#include <vector>

using namespace Minigames;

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
