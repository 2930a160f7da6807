// The well deck's two tile locks keep nothing shut: once opened each goes from the room, as a solved
// puzzle does, and stays gone after a restart; a click where it stood opens nothing.
#include "SceneRoomRun.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/SceneRecords.h"

namespace {

using Core::THolder;

constexpr const char* kScene = "ForecastleWellDeck_4";

struct TileLock {
    const char* object;
    const char* openedEvent; // what the lock's inset posts when it opens
};

constexpr TileLock kTileLocks[] = {
    {"it_tilelock", "ins_tilelock"},
    {"it_tilelockA", "ins_tilelockA"},
};

class OpenedTileLocksTest : public playpolish::SceneRoomRun {
protected:
    THolder<Screens::CGameScreen> EnterWellDeck() { return EnterAt("ForecastleWellDeck", 4); }
};

TEST_F(OpenedTileLocksTest, EachOpenedLockIsGoneFromTheRoomAlsoAfterARestart)
{
    THolder<Screens::CGameScreen> room = EnterWellDeck();
    ASSERT_TRUE(room && room->GetPlayer());
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("welldeck-locks-shut")));
    for (const TileLock& lock : kTileLocks) {
        SCOPED_TRACE(lock.object);
        const auto object = room->GetPlayer()->FindGameObject(lock.object);
        ASSERT_TRUE(object && object->IsVisible());
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string(lock.openedEvent)));
        RunFrames(20);
        EXPECT_FALSE(object->IsVisible()) << "the opened lock stays drawn";
        const State::ObjectState& state = ObjectOf(kScene, lock.object);
        EXPECT_EQ(state.enabled, 0);
        EXPECT_EQ(state.present, 0);
    }
    EXPECT_TRUE(testsupport::SaveFramePng(
        *engine, [&] { RunFrames(1); }, playpolish::FramePath("welldeck-locks-opened")));

    Restart();
    room = EnterRoom();
    ASSERT_TRUE(room && room->GetPlayer());
    for (const TileLock& lock : kTileLocks) {
        SCOPED_TRACE(lock.object);
        const auto again = room->GetPlayer()->FindGameObject(lock.object);
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->IsVisible()) << "the lock is back after a restart";
        ClickObject(*room, lock.object);
        RunFrames(30);
        EXPECT_FALSE(Strategy<ISpy::CInsetStrategy>(*room)->GetInset()) << "a click where it stood opens it";
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace
