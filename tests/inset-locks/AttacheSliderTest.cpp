// The attaché-case slider: the track read from the look's timeline, the drag, the report at the
// track start, the cursor lost left of x 300 and the scene clicks blocked while it is held.
#include "LockFixture.h"

using namespace ISpy;

namespace insetlocks {

namespace {

// Drives one slider through the host control frame by frame, while the scene behind it is pressed
// directly on the player. That way a test can tell what the slider does from what it blocks.
class AttacheSliderTest : public LockTest {
protected:
    // Where the cursor stands on screen at a value, for a slider at x.
    static float ScreenX(float sliderX, float value)
    {
        // For a slider at 600, value 0 is x 430, value 50 is x 535 and value 100 is x 640.
        return sliderX + CSliderDouble::kStartX + value / 100.0f * (CSliderDouble::kEndX - CSliderDouble::kStartX);
    }
    CSliderDouble& Open(float x)
    {
        // The scene comes first, because Host hands its player to the slider.
        StartScene();
        slider = Host(Core::THolder<CSliderDouble>(new CSliderDouble(x)));
        reports = 0;
        CountReports(*slider);
        return *slider;
    }
    bool Held() { return Player().TestFlags(CAttacheSlider::kHeldFlag); }
    // A press on the scene behind the inset, as the game screen forwards it.
    bool SceneTakesPress()
    {
        // Events left from earlier steps would otherwise count as this press getting through.
        Recorder().Clear();
        Player().OnMouseDown(100, 100);
        Player().OnMouseUp(100, 100);
        for (int type : Recorder().Types())
            if (type == ISpy::SceneMouseDown) return true;
        return false;
    }

    Core::THolder<CSliderDouble> slider;
};

TEST_F(AttacheSliderTest, TheTrackComesFromTheTimelineAndTheCursorStartsAtItsEnd)
{
    // The constants are local to the slider, so its own x of 600 does not show in these positions.
    CSliderDouble& s = Open(600);
    EXPECT_FLOAT_EQ(s.GetTrackStartX(), CSliderDouble::kStartX);
    EXPECT_FLOAT_EQ(s.GetTrackEndX(), CSliderDouble::kEndX);
    EXPECT_FLOAT_EQ(s.GetValue(), 100.0f);
    EXPECT_FLOAT_EQ(s.cursor->GetPosition().x, CSliderDouble::kEndX);
    EXPECT_FLOAT_EQ(s.bottom->GetPosition().x, CSliderDouble::kEndX);
}

TEST_F(AttacheSliderTest, DraggedOntoTheStartItIsSolvedInThatUpdateAndReportsOnce)
{
    CSliderDouble& s = Open(600);
    Step(ScreenX(600, 100), CSliderDouble::kY, true);
    EXPECT_TRUE(s.IsDragging());
    EXPECT_TRUE(Held());
    // Half of the 210 wide track from -170 is -65, and the bottom piece has to follow the cursor
    // there.
    Step(ScreenX(600, 50), CSliderDouble::kY);
    EXPECT_NEAR(s.GetValue(), 50.0f, 1e-3f);
    EXPECT_NEAR(s.cursor->GetPosition().x, -65.0f, 1e-3f);
    EXPECT_NEAR(s.bottom->GetPosition().x, -65.0f, 1e-3f);
    EXPECT_EQ(reports, 0);
    // The pointer goes to x 410, 20 past the start but still right of 300, so only the track's
    // limit acts here and not the loss of the cursor.
    Step(ScreenX(600, 0) - 20, CSliderDouble::kY);
    EXPECT_EQ(s.GetValue(), 0.0f) << "held onto the track's start";
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(s.IsSolvedNow());
    // Solving ends the hold by itself, although the button has not been released yet.
    EXPECT_FALSE(Held());
    Step(ScreenX(600, 80), CSliderDouble::kY);
    Step(ScreenX(600, 80), CSliderDouble::kY, false, true);
    EXPECT_EQ(s.GetValue(), 0.0f) << "a solved slider stays";
    EXPECT_EQ(reports, 1);
}

TEST_F(AttacheSliderTest, BackAndForthReportsNothingUntilZero)
{
    CSliderDouble& s = Open(600);
    // The press lands 5 right of the cursor's centre, inside its half width of 15. That offset
    // must last for the whole drag, so each pointer position below carries the same 5.
    Step(ScreenX(600, 100) + 5, CSliderDouble::kY, true);
    // The third entry overshoots the end by 75 more than the grip and must stay at 100. The fourth
    // then gives exactly 2, which shows that the overshoot did not shift the grip. Value 2 also
    // shows that being near the start is not enough for a report.
    const struct {
        float mouseX, value;
    } path[] = {{ScreenX(600, 10) + 5, 10},
                {ScreenX(600, 100) + 5, 100},
                {ScreenX(600, 100) + 80, 100},
                {ScreenX(600, 2) + 5, 2},
                {ScreenX(600, 60) + 5, 60}};
    for (const auto& step : path) {
        Step(step.mouseX, CSliderDouble::kY);
        EXPECT_NEAR(s.GetValue(), step.value, 1e-3f) << step.mouseX;
        EXPECT_EQ(reports, 0);
    }
    Step(ScreenX(600, 0) + 5, CSliderDouble::kY);
    EXPECT_EQ(reports, 1);
}

TEST_F(AttacheSliderTest, LeftOfX300TheCursorIsLostThoughTheButtonIsHeld)
{
    CSliderDouble& s = Open(400); // the track runs from x 230 to 440
    Step(ScreenX(400, 100), CSliderDouble::kY, true);
    // The frame that crosses 300 still moves the slider before letting go: x 290 is 60 into the
    // 210 wide track, so the value stays near 28.57.
    Step(290, CSliderDouble::kY);
    const float lostAt = s.GetValue();
    EXPECT_NEAR(lostAt, (290.0f - 230.0f) / 210.0f * 100.0f, 1e-3f);
    EXPECT_FALSE(s.IsDragging());
    Step(ScreenX(400, 80), CSliderDouble::kY);
    EXPECT_EQ(s.GetValue(), lostAt) << "the held button no longer moves it";
    EXPECT_TRUE(Held()) << "the flag waits for the button";
    // The flag outlives the release by one frame: it is still set in the frame of the release and
    // gone in the next. Scene clicks are blocked by it for that long.
    Step(ScreenX(400, 80), CSliderDouble::kY, false, true);
    EXPECT_TRUE(Held());
    Step(ScreenX(400, 80), CSliderDouble::kY);
    EXPECT_FALSE(Held());
    // The cursor now rests at x 290, itself left of 300, so the limit must not stop a fresh press
    // from taking it.
    Step(ScreenX(400, lostAt), CSliderDouble::kY, true);
    EXPECT_TRUE(s.IsDragging()) << "a new press on the cursor takes it again";
    EXPECT_EQ(reports, 0);
}

TEST_F(AttacheSliderTest, WhileHeldSceneClicksAreBlockedAndAfterReleaseTheyWorkAtOnce)
{
    Open(600);
    // Without this check the blocked press below could pass merely because the scene never reacts
    // at all.
    EXPECT_TRUE(SceneTakesPress());
    Step(ScreenX(600, 100), CSliderDouble::kY, true);
    Step(ScreenX(600, 70), CSliderDouble::kY);
    EXPECT_FALSE(SceneTakesPress());
    // An ordinary release clears the flag in its own frame, unlike the release after a lost
    // cursor.
    Step(ScreenX(600, 70), CSliderDouble::kY, false, true);
    EXPECT_TRUE(SceneTakesPress());
}

TEST_F(AttacheSliderTest, APressBesideTheCursorDoesNothingAlsoWhenMovedOntoIt)
{
    CSliderDouble& s = Open(600);
    // The cursor covers x 625 to 655 here and the press is at 600. The button then stays down
    // while the pointer crosses the cursor, so only the place of the press may decide whether a
    // drag begins.
    Step(ScreenX(600, 100) - 40, CSliderDouble::kY, true);
    EXPECT_FALSE(s.IsDragging());
    EXPECT_FALSE(Held());
    Step(ScreenX(600, 100), CSliderDouble::kY);
    Step(ScreenX(600, 30), CSliderDouble::kY);
    EXPECT_FALSE(s.IsDragging());
    EXPECT_FLOAT_EQ(s.GetValue(), 100.0f);
    EXPECT_FALSE(Held());
}

TEST_F(AttacheSliderTest, ABareSliderHasNoPartsAndNeverBreaks)
{
    StartScene();
    auto bare = Host(Core::THolder<CAttacheSlider>(new CAttacheSlider()));
    CAttacheSlider::ControlHolder cursor;
    CAttacheSlider::PartHolder part;
    CAttacheSlider::AnimationHolder progress;
    // The base class has no look, so its getters must leave the holders empty, and the steps below
    // run the whole press, drag and release with nothing to grab.
    EXPECT_FALSE(bare->GetCursor(cursor));
    EXPECT_FALSE(bare->GetBottom(part));
    EXPECT_FALSE(bare->GetTop(part));
    EXPECT_FALSE(bare->GetProgressAnimation(progress));
    Step(500, 400, true);
    Step(100, 400);
    Step(100, 400, false, true);
    EXPECT_FALSE(bare->IsDragging());
    EXPECT_FLOAT_EQ(bare->GetValue(), 100.0f);
}

} // namespace

} // namespace insetlocks
