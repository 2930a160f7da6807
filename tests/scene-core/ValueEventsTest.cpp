/*
 * Checks two things about the value record sent with player events: which field each constructor
 * fills, and who keeps the referenced objects alive when a record is copied. The first two tests
 * work on records alone. The last sends one through a running player, whose recorder calls a
 * callback and stores a copy, and watches destruction through flags that the tracked objects set.
 * Those flags must outlive the recorder's copy.
 */
#include "core2/UI/ControlBase.h"
#include "game/scene/ScreenValueData.h"
#include "support/scene/SceneHarness.h"
#include <gtest/gtest.h>

namespace {

using namespace testsupport::scene;
using ISpy::CScreenValueData;

// Counts its own destruction.
struct Tracked : Core::CRefCount {
    // Keeps a reference, so the flag must live longer than the object; the destructor writes
    // through it.
    explicit Tracked(bool& gone) : gone(gone) {}
    ~Tracked() override { gone = true; }
    bool& gone;
};

TEST(ValueEvents, ConstructorsSetOneFieldEach)
{
    bool gone = false;
    Core::THolder<Core::CRefCount> object(new Tracked(gone));
    Core::THolder<Core::UI::CControlBase> control(new Core::UI::CControlBase());

    const CScreenValueData empty;
    EXPECT_EQ(empty.Int, 0);
    EXPECT_FALSE(empty.Object);
    EXPECT_FALSE(empty.Object2);
    EXPECT_TRUE(empty.Text.empty());
    EXPECT_FALSE(empty.Flag1 || empty.Flag2);
    EXPECT_TRUE(empty.Objects.empty());
    EXPECT_EQ(CScreenValueData(7).Int, 7);
    EXPECT_EQ(CScreenValueData(std::string("it_key")).Text, "it_key");
    // A generic counted holder goes to Object, a control holder to Object2; each check is paired
    // with one that the other field stays empty.
    EXPECT_EQ(CScreenValueData(object).Object, object);
    EXPECT_FALSE(CScreenValueData(object).Object2);
    EXPECT_EQ(CScreenValueData(control).Object2, control);
    EXPECT_FALSE(CScreenValueData(control).Object);
    const CScreenValueData at(3.5f, -2.0f);
    EXPECT_FLOAT_EQ(at.Position.x, 3.5f);
    EXPECT_FLOAT_EQ(at.Position.y, -2.0f);
}

TEST(ValueEvents, CopySharesTheRecordsOfItsList)
{
    CScreenValueData original(5);
    original.Objects.push_back(Core::THolder<CScreenValueData>(new CScreenValueData(9)));
    original.Flag1 = original.Flag2 = true;
    const CScreenValueData copy(original);
    ASSERT_EQ(copy.Objects.size(), 1u);
    EXPECT_EQ(copy.Objects.front(), original.Objects.front());
    // One count from each list: copying the record copies the holders, not the records behind
    // them.
    EXPECT_EQ(copy.Objects.front()->GetRefCount(), 2);
    EXPECT_TRUE(copy.Flag1 && copy.Flag2);
    EXPECT_EQ(copy.GetRefCount(), 0); // a copy starts uncounted
}

class ValuePostTest : public SceneTest {};

TEST_F(ValuePostTest, ACopiedRecordKeepsBothHoldersAliveThroughThePost)
{
    Folder("Deck_0").Write();
    StartPlayer("Deck_0");
    bool objectGone = false;
    bool controlGone = false;
    struct TrackedControl : Core::UI::CControlBase {
        explicit TrackedControl(bool& gone) : gone(gone) {}
        ~TrackedControl() override { gone = true; }
        bool& gone;
    };
    auto* data = new CScreenValueData(Core::THolder<Core::CRefCount>(new Tracked(objectGone)));
    data->Object2 = Core::THolder<Core::CComponent>(new TrackedControl(controlGone));
    Core::THolder<CScreenValueData> sender(data);
    // The receiver drops the sender's own record, and with it the sender's references.
    Recorder().onValue = [&](ISpy::ScreenValueType, const CScreenValueData& received) {
        // Frees the sent record in the middle of the post. The received record must hold its own
        // references, or both flags would be set here.
        sender = nullptr;
        EXPECT_FALSE(objectGone);
        EXPECT_FALSE(controlGone);
        EXPECT_TRUE(received.Object && received.Object2);
    };
    Player().SendValue(ISpy::ScriptEvent, *data);
    // The callback captures locals by reference, so it is taken off before they go out of scope.
    Recorder().onValue = nullptr;
    EXPECT_FALSE(objectGone); // the recorder still keeps its copy
    Recorder().Clear();
    EXPECT_TRUE(objectGone);
    EXPECT_TRUE(controlGone);
}

} // namespace
