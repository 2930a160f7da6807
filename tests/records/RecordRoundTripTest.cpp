/*
 * Instantiates the shared round-trip tests for the save records, then pins the byte layout and the
 * map rules that a symmetric round trip cannot prove. A writer and reader that both changed in the
 * same way would still agree with each other, so the RecordBytes tests compare against literal
 * offsets and bytes. The RecordMaps tests cover duplicate keys, merging into a filled map, and key
 * fields.
 */
#include "RecordRoundTrip.h"
#include <cstring>

using namespace State;

namespace recordtrip {

// The profile and what it holds; the data records are in RecordRoundTripDataTest.cpp.
using SaveRecords =
    ::testing::Types<ObjectState, InsetState, NamedFlag, SceneState, ShownTutorial, InventoryEntry, MinigameRecord,
                     FrameSequence, FrameRect, FramedAnimationDescription, MailSortingLevelState, CoinPuzzleLevelState,
                     CryptographicSequencerLevelState, DivideWineLevelState, DoorHandleLevelState,
                     FindTheCounterfeitLevelState, FirstAidLevelState, MatchstickLevelState, PhotoLevelState,
                     PianoLevelState, PipeMiniGameLevelState, RALettersLevelState, RushHourLevelState,
                     SlidePuzzleLevelState, TrunkLockPuzzleLevelState, TubePuzzleLevelState, GameStateRecord,
                     ProfileRecord>;
INSTANTIATE_TYPED_TEST_SUITE_P(Save, RecordRoundTrip, SaveRecords);

} // namespace recordtrip

namespace {

using recordtrip::Image;
using recordtrip::ReadBack;

TEST(RecordBytes, EmptyProfileIsAllZeroCountsAndFields)
{
    const auto bytes = Image(ProfileRecord{});
    // 15 counts and float/int fields before the game state, 76 bytes of game state, then the rest.
    ASSERT_EQ(bytes.size(), 160u);
    // ASSERT stops at the first nonzero byte instead of reporting up to 160 failures.
    for (std::uint8_t b : bytes)
        ASSERT_EQ(b, 0);

    ProfileRecord back;
    ASSERT_TRUE(ReadBack(bytes, back));
    EXPECT_TRUE(back == ProfileRecord{});
}

TEST(RecordBytes, FieldsLandInStreamOrder)
{
    ProfileRecord p;
    p.displayName = L"Hi";
    p.wideScreen = 1;
    p.confirmExit = 9;
    const auto bytes = Image(p);
    // The empty image has 160 bytes, and the two characters of the name add two bytes each, giving
    // 164. The length prefix is already present for an empty string.
    ASSERT_EQ(bytes.size(), 164u);
    EXPECT_EQ(bytes[20], 9); // confirmExit after insets, scenes, ambientVolume, idSet, knownCharacters
    // The prefix counts characters, not bytes: 2, then H and i as 16-bit units with the low byte
    // first.
    const std::vector<std::uint8_t> name(bytes.begin() + 145, bytes.begin() + 150);
    EXPECT_EQ(name, (std::vector<std::uint8_t>{0x02, 0x48, 0x00, 0x69, 0x00}));
    EXPECT_EQ(bytes.back(), 1);

    ObjectState o{-2, 1, "abc", 1};
    // -2 is stored as four bytes, low byte first, followed by a one-byte field, the length 3 with
    // its three characters, and the last one-byte field.
    EXPECT_EQ(Image(o), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x03, 'a', 'b', 'c', 0x01}));

    SceneState s;
    s.sceneKey = "K";
    s.status = 2;
    // The sizes listed below add up to 28, so the key's length byte is at 28 and its text starts
    // at 29. The status is checked through the low byte of the last four.
    const auto sb = Image(s);
    // 4 (list) + 1 + 4 + 4 + 4 + 1 + 1 + 1 + 4 + 4, then the key.
    EXPECT_EQ(sb[28], 1);
    EXPECT_EQ(sb[29], 'K');
    EXPECT_EQ(sb[sb.size() - 4], 2);
}

TEST(RecordBytes, PointRecordDropsItsLeadingByte)
{
    const float x = 1.5f, y = -3.0f;
    std::vector<std::uint8_t> bytes(9);
    // A nonzero lead byte shows that reading ignores it; the image written afterwards must have 0
    // there.
    bytes[0] = 0x7F;
    std::memcpy(&bytes[1], &x, 4);
    std::memcpy(&bytes[5], &y, 4);
    PointRecord p;
    ASSERT_TRUE(ReadBack(bytes, p));
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    bytes[0] = 0;
    EXPECT_EQ(Image(p), bytes);
}

// Builds by hand a map image that holds the same key twice, which a map could not produce by being
// written. The entries carry level 1 with 10.0 and level 2 with 20.0, so each field tells which
// one survived.
std::vector<std::uint8_t> MinigameMapImage()
{
    Core::CMemoryOutputStream out;
    out.WriteUInt32(2);
    for (int level : {1, 2}) {
        out.WriteString("coinpuzzle");
        out.WriteInt32(level);
        out.WriteFloat(level * 10.0f);
    }
    return out.Bytes();
}

TEST(RecordMaps, DuplicateMinigameKeyTheSecondWins)
{
    Core::TKeyedMap<MinigameRecord, &MinigameRecord::name> games;
    ASSERT_TRUE(ReadBack(MinigameMapImage(), games));
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games["coinpuzzle"].level, 2);
    EXPECT_EQ(games["coinpuzzle"].skipSeconds, 20.0f);
}

// Reading does not clear the target map: TIBERIO, absent from the stream, stays, while PLAYER goes
// from 0 to 1.
TEST(RecordMaps, KnownCharactersAreMergedIntoWhatTheRecordHolds)
{
    Core::CMemoryOutputStream out;
    out.WriteUInt32(1);
    out.WriteWString(L"PLAYER");
    out.WriteByte(1);
    Core::TOrderedMap<std::wstring, std::uint8_t> known{{L"TIBERIO", 0}, {L"PLAYER", 0}};
    ASSERT_TRUE(ReadBack(out.Bytes(), known));
    EXPECT_EQ(known.size(), 2u);
    EXPECT_EQ(known[L"PLAYER"], 1);
}

TEST(RecordMaps, InsertKeyedSetsTheEntrysKeyField)
{
    ProfileRecord p;
    Core::InsertKeyed(p.scenes, "Deck_1").visited = 1;
    Core::InsertKeyed(p.insets, "Safe").state = 3;
    Core::InsertKeyed(p.gameState.minigames, "tubepuzzle").level = 2;
    Core::InsertKeyed(p.inventory, "key").count = 1;
    EXPECT_EQ(p.scenes["Deck_1"].sceneKey, "Deck_1");
    EXPECT_EQ(p.insets["Safe"].name, "Safe");
    EXPECT_EQ(p.gameState.minigames["tubepuzzle"].name, "tubepuzzle");

    ProfileRecord back;
    ASSERT_TRUE(ReadBack(Image(p), back));
    EXPECT_EQ(back.scenes["Deck_1"].visited, 1);
    EXPECT_EQ(back.insets["Safe"].state, 3);
    EXPECT_EQ(back.gameState.minigames["tubepuzzle"].level, 2);
    EXPECT_EQ(back.inventory["key"].count, 1);
}

TEST(RecordMaps, AnEntryWhoseKeyFieldWasClearedStillComesBackUnderItsKey)
{
    ProfileRecord p;
    Core::InsertKeyed(p.scenes, "Hold_2").completed = 1;
    // Going through find changes the field in place, so the map key and the entry's field now
    // disagree.
    p.scenes.find("Hold_2")->second.sceneKey.clear();
    ProfileRecord back;
    ASSERT_TRUE(ReadBack(Image(p), back));
    // This has to come before the subscript below, which would create a missing entry.
    ASSERT_TRUE(back.scenes.contains("Hold_2"));
    EXPECT_EQ(back.scenes["Hold_2"].completed, 1);
}

} // namespace
