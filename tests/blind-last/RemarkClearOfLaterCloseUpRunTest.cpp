// A remark already showing when a close-up opens under it (a "not yet" on the boiler room's valve,
// then at once the barrels) moves aside of the close-up's red cross as one said over an open
// close-up does: the cross shows whole and a click on it closes the close-up.
#include "game/scene/InsetStrategy.h"
#include "support/CloseCrossRun.h"

#include <gmock/gmock.h>
#include <string>

namespace {

class RemarkClearOfLaterCloseUpRunTest : public gamescreentest::CloseCrossRun {};

// Close-ups whose cross stands under the remark's bar where it first shows.
const char* const kInsets[] = {"insetBarrels", "insetSafe", "insetWardrobe", "insetPiano", "insetTrunk"};

TEST_F(RemarkClearOfLaterCloseUpRunTest, TheCrossOfACloseUpOpenedUnderARemarkShowsAndCloses)
{
    const auto room = EnterProfessorsRoom(Tutorials::Off);
    ASSERT_TRUE(room);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    for (const char* name : kInsets) {
        // A remark of two lines, as the valve's "not yet" is.
        room->GetPlayer()->Remark("hint_nothing_here");
        RunFrames(10);
        room->GetPlayer()->SendValue(ISpy::OpenInset, ISpy::CScreenValueData(std::string(name)));
        RunFrames(20);
        ASSERT_TRUE(inset->GetInset()) << name << " did not open";
        const auto cross = CloseCross(*inset);
        ASSERT_TRUE(cross) << name;
        ExpectCrossWhole(name, cross, std::string("close-up-under-remark-") + name);
        if (!CloseByCross(*inset, cross, name)) return;
        room->GetPlayer()->Remark("");
        RunFrames(10);
    }
}

} // namespace
