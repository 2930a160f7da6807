#pragma once
// A room's remark bubble as a player meets it: its words, and (where a test asks) those words
// checked on the screen, whole and uncovered.
#include "core2/KeyedMap.h"
#include "core2/Label.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/SafeLock.h"
#include "support/ScreenRunTest.h"

#include <gmock/gmock.h>
#include <cmath>
#include <string>

namespace blindplay {

class RemarkRunTest : public gamescreentest::ScreenRunTest {
protected:
    enum class Seen { NotChecked, Inside, InsideAndUncovered };

    // A close-up opened in a room: its own working part, and the point on it a player works at.
    template <class T>
    struct OpenCloseUp {
        Core::THolder<Screens::CGameScreen> room;
        Core::THolder<ISpy::CInsetStrategy> inset;
        Core::THolder<T> special;
        Core::Vector2 centre;
    };

    // The words of the remark bubble shown; empty when none shows. With `seen`, one more frame is
    // drawn and the words are checked to stand whole (and uncovered) on the screen.
    std::wstring Said(const Screens::CGameScreen& room, Seen seen = Seen::NotChecked)
    {
        const auto label = RemarkLabel(room);
        if (!label) return {};
        if (seen != Seen::NotChecked) ExpectReadable(label, seen);
        return label->GetText();
    }

    // The room the profile names, entered by Play past its dialogs once any words it opens with are
    // read out; null when it did not show.
    Core::THolder<Screens::CGameScreen> EnterRoomPastItsWords()
    {
        const auto room = PressPlay();
        if (!room || !PressThroughRoomDialogs(*room)) return {};
        RunFrames(120);
        return room;
    }

    using SafeDial = OpenCloseUp<ISpy::CSafeLock>;
    // The room's safe opened in close-up on a seasoned player's first look, its dial ready to take.
    void OpenSafeDial(SafeDial& safe)
    {
        StartSeasonedPlayer();
        Core::InsertKeyed(Profile().scenes, Profile().location + "_" + std::to_string(Profile().chapter)).stateChanged =
            0;
        safe.room = PressPlay();
        ASSERT_TRUE(safe.room && PressThroughRoomDialogs(*safe.room));
        ClickObject(*safe.room, "it_safe");
        RunFrames(30);
        safe.inset = Strategy<ISpy::CInsetStrategy>(*safe.room);
        ASSERT_TRUE(safe.inset && safe.inset->GetInset()) << "the safe's close-up did not open";
        safe.special = Core::DynamicCast<ISpy::CSafeLock>(safe.inset->GetHelperSpecial());
        ASSERT_TRUE(safe.special);
        RunFrames(20); // the dial's rules come half a second after it opens
        ISpy::CSafeLock::PartHolder lock;
        ASSERT_TRUE(safe.special->GetLock(lock));
        safe.centre = lock->LocalToWorld({0, 0});
    }
    // Pressed on the safe's ring at `from` (radians, clockwise from the right), turned by `turn` in
    // `steps` frames, held `hold` frames, let go.
    void DragRing(SafeDial& safe, float turn, float from = 4.71f, int steps = 12, int hold = 2)
    {
        const auto at = [&](float a, bool press, bool release) {
            Pointer(safe.centre.x + 60 * std::cos(a), safe.centre.y + 60 * std::sin(a), 1, press, release);
        };
        at(from, true, false);
        for (int i = 1; i <= steps; ++i)
            at(from + turn * static_cast<float>(i) / static_cast<float>(steps), false, false);
        for (int i = 0; i < hold; ++i)
            at(from + turn, false, false);
        at(from + turn, false, true);
    }

private:
    static Core::THolder<Core::CLabel> RemarkLabel(const Screens::CGameScreen& room)
    {
        const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(room);
        if (!items || !items->Tip) return {};
        return Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
    }
    void ExpectReadable(const Core::THolder<Core::CLabel>& label, Seen seen)
    {
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        const Core::THolder<Core::CComponent> words(label);
        EXPECT_THAT(check.CheckTextInside("the remark", words), testing::IsEmpty());
        if (seen == Seen::InsideAndUncovered)
            EXPECT_THAT(check.CheckUncovered("the remark", words), testing::IsEmpty());
    }
};

} // namespace blindplay
