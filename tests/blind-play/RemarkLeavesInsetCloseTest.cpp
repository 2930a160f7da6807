// A remark said while a close-up is open leaves the close-up's cross in sight, and a click on the
// cross closes the close-up while the remark still shows.
#include "game/scene/InsetStrategy.h"
#include "support/CloseCrossRun.h"

#include <gmock/gmock.h>

namespace {

class RemarkLeavesInsetCloseTest : public gamescreentest::CloseCrossRun {
protected:
    // The professor's room after its opening dialog, without tutorials, the safe's close-up open.
    Core::THolder<Screens::CGameScreen> OpenSafe()
    {
        const auto room = EnterProfessorsRoom(Tutorials::Off);
        if (!room) return room;
        const auto safe = room->GetPlayer()->FindGameObject("it_safe");
        if (!safe) return {};
        const Core::Rect bounds = safe->GetBounds();
        ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        RunFrames(20);
        return room;
    }
};

// The demo's close-ups, each opened in the professor's room as its scene opens it.
const char* const kInsets[] = {
    "insetSafe",           "insetAttache",      "insetBarrels",          "insetBlueprints",    "insetBlueprints2",
    "insetBusWheel",       "insetCaptainPhoto", "insetFirePlace",        "insetFloorGrate",    "insetFountain",
    "insetFourthDrawer",   "insetLargeCandle",  "insetLastJournalsPage", "insetLetterFromGML", "insetMedallion",
    "insetNoteOnTable",    "insetPiano",        "insetSecondDrawer",     "insetThirdDrawer",   "insetTrunk",
    "insetVerandahLetter", "insetWardrobe",     "insetWardrobeLock",     "insetWhiskeyBox",    "insetWoodenPanel1",
};

TEST_F(RemarkLeavesInsetCloseTest, TheCrossShowsAndClosesTheInsetWhileARemarkShows)
{
    const auto room = OpenSafe();
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    for (const char* name : kInsets) {
        if (std::string(name) != "insetSafe") { // open already
            room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string(name)));
            RunFrames(20);
        }
        ASSERT_TRUE(inset->GetInset()) << name << " did not open";
        const auto cross = CloseCross(*inset);
        ASSERT_TRUE(cross) << name;
        room->GetPlayer()->Remark("incorrectspot");
        RunFrames(20); // the remark's fade-in
        ExpectCrossWhole(name, cross, std::string("remark-over-") + name);
        if (!CloseByCross(*inset, cross, name)) return;
    }
}

} // namespace
