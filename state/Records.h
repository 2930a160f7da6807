/*
 * Holds the structs a saved profile is built from and a Fields() overload for each, through which
 * the visitors reach the members. A visitor calls Fields() on a ProfileRecord, receives its
 * members one by one and calls Fields() again for those that are records themselves, so the tree
 * is walked depth first. The files carry neither field names nor types, so the order and types of
 * these calls are the format, and reader and writer agree because both run the same function.
 * Numbers start at zero, which is also what a cut file leaves in fields it did not reach.
 */
#pragma once
// Player profile and game-state records: plain values, saved in "Setting" and carried by
// "gamedata.bin". Each record's Fields() names its fields once, in stream order; the same function
// drives writing, reading and comparing (state/RecordStream.h).
//
// Other names the same fields go by in the rest of the game (use the names declared here):
//
//   ProfileRecord             also ProfileRecord::...
//     insets                  InsetStates
//     scenes                  SceneRecords, sceneStates
//     chapter                 Chapter
//     visitedLocations        Locations
//     mapAvailable            MapAvailable, mapUnlocked, map-button-shown flag
//     journalAvailable        JournalAvailable, journalUnlocked, journal-button-shown flag
//     journalEntry            JournalPosition, journal record count
//     journalPage             JournalPage
//     pendingDialogId         PendingDialog
//     knownCharacters         IntroducedCharacters
//     displayName             DisplayName
//     itemListUnlimited       AllTaskCards, listLimitOff
//     gameCompleted           gameFinished
//     resetTime               creation time stamp
//     customCursorOption      cursor choice
//     hintRecharge            hint charge
//     inventory               Inventory, item map
//     showTutorials           tutorials option
//   SceneState                SceneRecord, SceneStateRecord
//     unlockedItems           Sounds (looping sounds restarted at every start of the scene)
//     visited                 cutSceneShown
//     ambientSounds           AmbientOn
//     triggerStates           BacksShown (background animations shown)
//     itemGroups              TaskLists
//     completed               Completed
//     stateChanged            PendingEvent (pending scripted-event flag)
//     stateName               PendingEventKey
//     insetParam              OpenInsetArg (open-inset argument)
//     sceneItems              FoundObjects
//     objects                 ObjectStates
//     insetName               OpenInsetName
//     kind                    HiddenObjectPart (hidden-object flag)
//     status                  MapState, mapState (0 never visited, 1 known, 2 open)
//   InsetState                InsetState
//     objects                 Parts
//   ObjectState               ObjectState, PartState
//     counter                 Counter (state number)
//     present                 Active
//     enabled                 Visible
//   GameStateRecord
//     pendingMinigame         start text of the last mini-game request
//     lastMinigame            current mini-game key
//     minigameOpen            mini-game-active flag
//     minigameScene           scene key where the last mini-game request came from
//     spareLevels ... tubepuzzleLevels: the puzzles' level-state vectors (types below)
//   MinigameRecord
//     skipSeconds             skip time
//   PuzzleLevelState          MailSortingLevelState (form A)
//
//   Game data (state/GameDataRecords.h)
//   CGameData                 also CGameData::...
//     scenes                  SceneTable, sceneTable
//     insets                  InsetTable
//     inventoryItems          item table
//     itemCombinations        recipe list
//     journalEntries          JournalEntries, JournalRecordList
//     dialogEndEvents         DialogEndEvents
//     newGameState            initial game-state record
//   SceneDef                  SceneDefinition, SceneInfo
//     ambients                Ambients
//     sceneTriggers           Backs (SceneTriggerDef = BackDef: flag, Layer, Name, RandomSpeed)
//     groups                  Events (GroupDef = event key with its SceneAction list)
//     triggers                Triggers (TriggerDef = SceneTrigger, InsetTrigger)
//     sceneKey                Name
//     objects                 Objects (SceneObjectDef = ObjectDef)
//     nextName                NextLocation, linkName
//     kind                    EndMode, linkIsLocation
//   GroupItem                 SceneAction, InsetAction (value, number/Time, name, kind)
//   TriggerDef                flag = Expected, event = Event, objects = Objects/Parts, kind = Kind
//   SceneObjectDef            makeMask = MakeMask, present = KeepCard, oneShot = OneShot
//   InsetDef                  InsetRecord; groups = Events, objects = PartDefs (InsetPartDef)
//   InventoryItemDef          countable = counted flag, requiredCount = total
//   ItemCombination           first ingredient, second ingredient, result
#include "state/RecordFields.h"
#include "core2/FramedAnimationDescription.h"
#include "core2/KeyedMap.h"
#include "core2/OrderedMap.h"
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Profile sub-records

namespace State {

// One object's saved state, keyed by name in an ObjectStateMap. On file it takes 7 bytes and the
// letters of the name: with "key", 4 for the counter, 1 for present, 1 + 3 for the name and 1 for
// enabled make 10.
struct ObjectState {
    std::int32_t counter = 0;
    std::uint8_t present = 0;
    std::string name;
    std::uint8_t enabled = 0;
};
using ObjectStateMap = Core::TKeyedMap<ObjectState, &ObjectState::name>;

// Keyed by name in ProfileRecord::insets. The objects belong to this inset alone, so the same
// object name may occur in another inset or scene.
struct InsetState {
    std::uint8_t state = 0;
    std::string name;
    ObjectStateMap objects;
};

// A byte filed under a name. SceneState keeps two separate maps of these, so one name can have a
// different flag in each.
struct NamedFlag {
    std::uint8_t flag = 0;
    std::string name;
};
using NamedFlagMap = Core::TKeyedMap<NamedFlag, &NamedFlag::name>;

// Keyed by sceneKey in ProfileRecord::scenes. The key is the eleventh of fifteen fields on file,
// so a reader has most of the scene in hand before it knows which scene it is; ReadKeyedMap
// therefore stores the element only after reading it whole.
struct SceneState {
    std::vector<std::string> unlockedItems;
    std::uint8_t visited = 0;
    NamedFlagMap ambientSounds;
    NamedFlagMap triggerStates;
    // A list of lists, each with its own count on file. The groups {"a", "b"} and {} take 4 bytes
    // for the outer count, 4 + 2 + 2 for the first group and 4 for the empty one, 16 in all. An
    // empty group keeps its place, so the indexes of later groups do not move.
    std::vector<std::vector<std::string>> itemGroups;
    std::uint8_t completed = 0;
    std::uint8_t stateChanged = 0;
    std::string stateName;
    std::int32_t insetParam = 0;
    // A list, not a set: order and repeated names survive saving and loading.
    std::vector<std::string> sceneItems;
    std::string sceneKey;
    ObjectStateMap objects;
    std::string insetName;
    std::int32_t kind = 0;
    std::int32_t status = 0;
};

// Records how a tutorial box was dealt with, keyed by the tutorial's name. The two constants are
// values of the shown byte on file, so changing one changes the meaning of profiles already saved.
struct ShownTutorial {
    // A box the player saw, or one the hint made needless before it came (never seen).
    static constexpr std::uint8_t kBoxSeen = 1;
    static constexpr std::uint8_t kAnsweredByHint = 2;
    // Zero is neither constant. Testing for non-zero covers both ways of being done with the box;
    // whether the player really saw it needs a comparison with kBoxSeen.
    std::uint8_t shown = 0;
    std::string name;
};

// Keyed by name, so several pieces of one item share an entry and are told by count, not by
// repeated entries.
struct InventoryEntry {
    std::int32_t count = 0;
    std::string name;
};

// Keyed by name in GameStateRecord::minigames. The puzzle's own board is not here but in the
// level-state vectors beside that map.
struct MinigameRecord {
    std::string name;
    std::int32_t level = 0;
    // Zeroed by MendProfileRanges when it is infinite or no number. Its range is not checked
    // there, so a negative finite value passes through.
    float skipSeconds = 0.0f;
};

// ---------------------------------------------------------------------------------------------
// Puzzle level states: one vector per puzzle, element i for level i. Fields the puzzles do not
// use are kept (reserved...) so that the files keep their layout.

struct MailSortingItemState {
    // Four int32 values, 16 bytes on file. All four have the same type, so swapping two in
    // Fields() would compile and quietly exchange their meaning in saved files.
    std::int32_t homeColumn = 0, homeRow = 0, column = 0, row = 0;
};
// The alias below names this same type, so one Fields() serves both mailsortingLevels and
// spareLevels, and a change of layout here changes both lists on file.
struct MailSortingLevelState { // form A: also the spare levels
    std::int32_t solved = 0;
    std::vector<MailSortingItemState> items;
};
using PuzzleLevelState = MailSortingLevelState;

// Takes 10 bytes on file (4 + 1 + 4 + 1) but usually 16 in memory because of padding, so it has to
// go through Fields() and cannot be copied to the stream as a block.
struct CoinPuzzleCoinState {
    std::int32_t homeSlot = 0;
    std::uint8_t targetBit = 0;
    std::int32_t slot = 0;
    std::uint8_t kind = 0;
};
// With no coins a level takes 25 bytes: one flag byte, five int32 values and the count of the
// empty list. The reserved fields are part of that sum, and leaving one out would shift what is
// read after it.
struct CoinPuzzleLevelState {
    std::uint8_t reservedFlag = 0;
    std::int32_t reserved0 = 0, reserved1 = 0;
    std::int32_t solved = 0;
    std::int32_t moves = 0;
    std::vector<CoinPuzzleCoinState> coins;
    std::int32_t reserved2 = 0;
};

// Twelve fields of 4 bytes, 48 on file. Player and target values alternate irregularly, and an
// int32 read as a float raises no error, so the order needs care. The seven floats are each mended
// to zero on their own when they are not finite.
struct CryptographicSequencerLevelState {
    std::int32_t targetPhase = 0;
    std::int32_t solved = 0;
    float targetAmplitude = 0.0f;
    std::int32_t playerPhase = 0;
    float playerAmplitude = 0.0f;
    std::int32_t playerSpeed = 0;
    float playerStep = 0.0f;
    std::int32_t targetSpeed = 0;
    float targetStep = 0.0f;
    float leftWheelAngle = 0.0f, rightWheelAngle = 0.0f, middleWheelAngle = 0.0f;
};

// The used value lies between two reserved ones, so it starts 4 bytes into the 12 of this record.
struct DivideWineLevelState {
    std::int32_t reserved0 = 0, solved = 0, reserved1 = 0;
};

// Takes 21 bytes on file: five int32 values and the flag byte, which follows the first of them.
struct DoorHandleScrewState {
    std::int32_t reserved0 = 0;
    std::uint8_t reservedFlag = 0;
    std::int32_t state = 0, hole = 0, x = 0, y = 0;
};
// Four screws give 4 + 4 + 4 * 21 + 4 = 96 bytes.
struct DoorHandleLevelState {
    std::int32_t solved = 0;
    std::vector<DoorHandleScrewState> screws;
    // A value of its own on file, after the list. Reading does not compare it with screws.size(),
    // so bound an index by the vector's size.
    std::int32_t screwCount = 0;
};

struct FindTheCounterfeitPlaceState {
    std::int32_t coinCount = 0, x = 0, y = 0;
};
// Each place adds three int32 values, so a level with 8 places takes 4 + 4 + 8 * 12 = 104 bytes.
struct FindTheCounterfeitLevelState {
    std::int32_t solved = 0;
    std::vector<FindTheCounterfeitPlaceState> placeStates;
};

// The list and the name make the length vary from piece to piece, so a piece can be found on file
// only by reading those before it. With no cells and an empty name it takes 26 bytes.
struct FirstAidPieceState {
    std::int32_t reserved0 = 0;
    std::vector<std::int32_t> cells;
    std::string name;
    std::int32_t id = 0;
    std::int32_t reserved1 = 0;
    std::uint8_t placed = 0;
    std::int32_t x = 0, y = 0;
};
// Holds two kinds of cell list: one inside each piece and one for the level, which comes last on
// file.
struct FirstAidLevelState {
    std::int32_t originX = 0, originY = 0, solved = 0;
    std::vector<FirstAidPieceState> pieces;
    // Stored apart from cells. Reading does not check that columns times rows equals cells.size().
    std::int32_t columns = 0, rows = 0;
    std::vector<std::int32_t> cells;
};

struct MatchstickPlacement {
    std::int32_t slot = 0, direction = 0;
};
// Takes 17 bytes and 8 for each placement: with three placements, 17 + 24 = 41.
struct MatchstickLevelState {
    std::uint8_t reservedFlag = 0;
    std::int32_t centreX = 0, centreY = 0, solved = 0;
    std::vector<MatchstickPlacement> placements;
};

// Width and height are not neighbours on file: order, placed, name and reserved0 come between
// them. An empty name gives the shortest form, 34 bytes.
struct PhotoPieceState {
    std::int32_t x = 0, y = 0, height = 0, order = 0;
    std::uint8_t placed = 0;
    std::string name;
    std::int32_t reserved0 = 0;
    // The saved pair is stored beside x and y, not in place of them, so both positions survive a
    // save.
    std::int32_t width = 0, savedX = 0, savedY = 0;
};
// The height comes before the pieces and the width after them, so both are known only once the
// whole level has been read.
struct PhotoLevelState {
    std::int32_t solved = 0, pictureHeight = 0;
    std::vector<PhotoPieceState> pieceStates;
    std::int32_t pictureWidth = 0;
};

// The name is not a map key here: points are kept in a list, which allows repeated names and
// preserves their order.
struct PianoPointState {
    std::string name;
    std::int32_t state = 0;
};
struct PianoLevelState {
    std::int32_t solved = 0;
    std::vector<PianoPointState> points;
    std::int32_t lastRing = 0, previousRing = 0;
};

// The number of links may differ from valve to valve. A valve with four links takes 4 + 16 + 1 =
// 21 bytes.
struct PipeValveState {
    std::vector<std::int32_t> links;
    std::uint8_t open = 0;
};
// The three lists have separate counts on file, and nothing in reading ties their lengths to each
// other or to sourceCount and outletCount.
struct PipeMiniGameLevelState {
    std::int32_t solved = 0, sourceCount = 0, outletCount = 0;
    std::vector<PipeValveState> valves;
    std::int32_t minFilledOutlets = 0;
    std::vector<std::int32_t> steamNodes;
    std::vector<std::int32_t> stuckValves;
};

// Wide strings go out as a length and 2 bytes for each unit. A tile with one unit in each string
// takes 3 + 3 + 8 = 14 bytes.
struct RALettersTileState {
    std::wstring correct, letter;
    std::int32_t x = 0, y = 0;
};
struct RALettersLevelState {
    std::int32_t solved = 0;
    std::vector<RALettersTileState> tiles;
    // Stored beside the tiles, not worked out from them, so code that changes one has to keep the
    // other in step.
    std::wstring word;
};

// A piece with a four-letter name takes 5 + 16 = 21 bytes. Pieces are told apart by their place in
// the list; reading does not demand different names.
struct RushHourPieceState {
    std::string name;
    std::int32_t length = 0, column = 0, row = 0, direction = 0;
};
// The rows come before the pieces and the columns after them, unlike SlidePuzzleLevelState, where
// the paired numbers are neighbours.
struct RushHourLevelState {
    std::int32_t solved = 0, rows = 0;
    std::vector<RushHourPieceState> pieces;
    std::int32_t columns = 0;
};

// With an empty prefix a level takes 34 bytes and 4 for each cell, so nine cells make 34 + 36 =
// 70.
struct SlidePuzzleLevelState {
    std::int32_t solved = 0, holeColumn = 0, holeRow = 0;
    std::vector<std::int32_t> cells;
    std::string picturePrefix;
    std::int32_t centreX = 0, centreY = 0, resetRequest = 0;
    // A single byte between int32 values; reading it as four would swallow three bytes of mode.
    std::uint8_t puzzlePieceFlag = 0; // set by the scripted take of "puzzle_piece" (level 0)
    std::int32_t mode = 0;
};

// Takes 5 bytes on file, with no padding after kind.
struct TrunkLockCoinState {
    std::int32_t place = 0;
    std::uint8_t kind = 0;
};
// Two coins give 25 + 2 * 5 = 35 bytes. Like screwCount in DoorHandleLevelState, coinCount is not
// compared with the length of its list.
struct TrunkLockPuzzleLevelState {
    std::int32_t coinCount = 0, solved = 0;
    std::vector<TrunkLockCoinState> coinStates;
    std::int32_t reserved0 = 0;
    std::uint8_t coinsArrived = 0;
    std::int32_t reserved1 = 0, reserved2 = 0;
};

// Five entries in columnRows give 4 + 4 + 5 * 4 = 28 bytes.
struct TubePuzzleLevelState {
    std::int32_t solved = 0;
    std::vector<std::int32_t> columnRows;
};

// ---------------------------------------------------------------------------------------------
// Game state and profile

struct GameStateRecord {
    // Starts the game state, whose default form takes 76 bytes: a count of 4 bytes for this map
    // and for each of the 17 vectors, 1 byte for each of the three empty strings and 1 for
    // minigameOpen.
    Core::TKeyedMap<MinigameRecord, &MinigameRecord::name> minigames;
    // A vector may be empty or shorter than the puzzle has levels, since its length comes from the
    // file, so check the size before taking element i.
    std::vector<PuzzleLevelState> spareLevels;
    std::vector<CoinPuzzleLevelState> coinpuzzleLevels;
    std::vector<CryptographicSequencerLevelState> cryptographicsequenserLevels;
    std::vector<DivideWineLevelState> dividewineLevels;
    std::vector<DoorHandleLevelState> doorhandleLevels;
    std::vector<FindTheCounterfeitLevelState> findthecounterfeitLevels;
    std::vector<FirstAidLevelState> firstaidfitpuzzleLevels;
    // The three strings of this record and its flag lie scattered among the vectors, in the order
    // the file has them.
    std::string pendingMinigame;
    std::vector<MailSortingLevelState> mailsortingLevels;
    std::vector<MatchstickLevelState> matchstickpuzzleLevels;
    std::string lastMinigame;
    std::uint8_t minigameOpen = 0;
    std::vector<PhotoLevelState> photopuzzleLevels;
    std::vector<PianoLevelState> pianolockpuzzleLevels;
    std::vector<PipeMiniGameLevelState> pipespuzzleLevels;
    std::vector<RALettersLevelState> ralettersLevels;
    std::vector<RushHourLevelState> rushhourpuzzleLevels;
    std::string minigameScene;
    std::vector<SlidePuzzleLevelState> slidepuzzleLevels;
    std::vector<TrunkLockPuzzleLevelState> trunklockpuzzleLevels;
    std::vector<TubePuzzleLevelState> tubepuzzleLevels;
};

// One player's whole state. It owns its maps, lists and nested game state by value. Code that
// builds one from a file should start from a fresh record, as ReadProfileListUpToTheCut does,
// because the reader leaves fields beyond a failure as they were.
struct ProfileRecord {
    Core::TKeyedMap<InsetState, &InsetState::name> insets;
    Core::TKeyedMap<SceneState, &SceneState::sceneKey> scenes;
    // This and the other two volumes are held to 0 to 100 by MendProfileRanges; 100 itself is
    // kept, while 100.5 becomes 0 and so silent.
    float ambientVolume = 0.0f;
    // Written as a list in ascending order. A number that occurs twice on file is kept once.
    std::set<std::int32_t> idSet;
    // The key is not a field of the value, so both are written. ReadPairMap merges into what is
    // already here instead of clearing it, one more reason to read into a fresh record.
    Core::TOrderedMap<std::wstring, std::uint8_t> knownCharacters;
    std::uint8_t confirmExit = 0;
    std::int64_t resetTime = 0; // seconds since 1970-01-01 UTC
    // Set to 0 on reading when outside 0 to kLastChapter, so -1 and 7 both come back as the first
    // chapter number.
    std::int32_t chapter = 0;
    std::string location;
    std::uint8_t customCursor = 0;
    std::int32_t customCursorOption = 0;
    std::uint8_t itemListUnlimited = 0;
    std::string pendingDialogId;
    Core::TKeyedMap<ShownTutorial, &ShownTutorial::name> shownTutorials;
    std::uint8_t showTutorials = 0;
    // Declared outside this header. Its type needs a form the visitors know, a container or a
    // Fields() of its own, or the reader and writer do not compile.
    FrameDescriptionCache frameAnimations;
    std::uint8_t fullScreen = 0;
    std::uint8_t gameCompleted = 0;
    // Held to 0 to 3600 on reading; 3601 becomes 0, not 3600.
    float hintRecharge = 0.0f;
    Core::TKeyedMap<InventoryEntry, &InventoryEntry::name> inventory;
    std::uint8_t journalAvailable = 0;
    // Kept within 0 to kMaxJournalIndex on reading, as is journalPage. That bound does not promise
    // that such an entry exists, so compare with the journal's real length before using it as an
    // index.
    std::int32_t journalEntry = 0;
    // Written in line, with no count or length before it. For the reader it is one more level of
    // nesting: profile, game state, puzzle level and item make four, against a limit of kMaxDepth.
    GameStateRecord gameState;
    float musicVolume = 0.0f;
    // The key in a ProfileMap and the 25th of 30 fields on file. A list cut before this point
    // leaves the profile nameless; a cut after it loses at most the five fields that follow.
    // Changing the name of a stored profile does not move it to a new key, and WriteKeyed writes
    // the old key.
    std::wstring displayName;
    std::int32_t journalPage = 0;
    std::uint8_t mapAvailable = 0;
    float soundVolume = 0.0f;
    std::vector<std::string> visitedLocations;
    std::uint8_t wideScreen = 0;
};

// The profile store: records by name (each record's displayName), in creation order.
using ProfileMap = Core::TKeyedMap<ProfileRecord, &ProfileRecord::displayName>;

// ---------------------------------------------------------------------------------------------
// Stream order of every record (f is called once per field; with two records, with both fields).

template <class F, class... R>
requires RecordsOf<ObjectState, R...>
void Fields(F&& f, R&... r)
{
    // The pack expands to one call for each field: with one record f("counter", a.counter), with
    // two f("counter", a.counter, b.counter). The name is not written to the file; it serves
    // visitors such as the one that reports mended floats.
    f("counter", r.counter...);
    f("present", r.present...);
    f("name", r.name...);
    f("enabled", r.enabled...);
}

// The requires clause selects the overload by record type. Const is ignored in that test, so the
// writer can pass a const record and the reader one it may fill.
template <class F, class... R>
requires RecordsOf<InsetState, R...>
void Fields(F&& f, R&... r)
{
    f("state", r.state...);
    f("name", r.name...);
    // The visitor goes through the whole map before this call returns, so the objects lie inside
    // the inset's bytes.
    f("objects", r.objects...);
}

template <class F, class... R>
requires RecordsOf<NamedFlag, R...>
void Fields(F&& f, R&... r)
{
    f("flag", r.flag...);
    f("name", r.name...);
}

// To add a field, a call has to be added here too: a member without one is neither saved, loaded
// nor compared, and nothing reports it. Doing so also changes the layout, and older files would
// then be read out of step.
template <class F, class... R>
requires RecordsOf<SceneState, R...>
void Fields(F&& f, R&... r)
{
    f("unlockedItems", r.unlockedItems...);
    f("visited", r.visited...);
    f("ambientSounds", r.ambientSounds...);
    f("triggerStates", r.triggerStates...);
    f("itemGroups", r.itemGroups...);
    f("completed", r.completed...);
    f("stateChanged", r.stateChanged...);
    f("stateName", r.stateName...);
    f("insetParam", r.insetParam...);
    f("sceneItems", r.sceneItems...);
    // The map key. It must be among the fields, since a keyed map writes no key of its own.
    f("sceneKey", r.sceneKey...);
    f("objects", r.objects...);
    f("insetName", r.insetName...);
    f("kind", r.kind...);
    f("status", r.status...);
}

template <class F, class... R>
requires RecordsOf<ShownTutorial, R...>
void Fields(F&& f, R&... r)
{
    f("shown", r.shown...);
    f("name", r.name...);
}

template <class F, class... R>
requires RecordsOf<InventoryEntry, R...>
void Fields(F&& f, R&... r)
{
    f("count", r.count...);
    f("name", r.name...);
}

template <class F, class... R>
requires RecordsOf<MinigameRecord, R...>
void Fields(F&& f, R&... r)
{
    // The key comes first here, while the other keyed records in this header have it later; the
    // place makes no difference to ReadKeyedMap, which stores only whole elements.
    f("name", r.name...);
    f("level", r.level...);
    f("skipSeconds", r.skipSeconds...);
}

template <class F, class... R>
requires RecordsOf<MailSortingItemState, R...>
void Fields(F&& f, R&... r)
{
    f("homeColumn", r.homeColumn...);
    f("homeRow", r.homeRow...);
    f("column", r.column...);
    f("row", r.row...);
}

// Also used for spareLevels through the alias. A second overload for PuzzleLevelState would define
// the same function twice.
template <class F, class... R>
requires RecordsOf<MailSortingLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("items", r.items...);
}

template <class F, class... R>
requires RecordsOf<CoinPuzzleCoinState, R...>
void Fields(F&& f, R&... r)
{
    f("homeSlot", r.homeSlot...);
    f("targetBit", r.targetBit...);
    f("slot", r.slot...);
    f("kind", r.kind...);
}

template <class F, class... R>
requires RecordsOf<CoinPuzzleLevelState, R...>
void Fields(F&& f, R&... r)
{
    // Reserved fields are visited like the others, so their values survive loading and saving and
    // count when two records are compared.
    f("reservedFlag", r.reservedFlag...);
    f("reserved0", r.reserved0...);
    f("reserved1", r.reserved1...);
    f("solved", r.solved...);
    f("moves", r.moves...);
    f("coins", r.coins...);
    f("reserved2", r.reserved2...);
}

template <class F, class... R>
requires RecordsOf<CryptographicSequencerLevelState, R...>
void Fields(F&& f, R&... r)
{
    // The calls follow the file, not the pairs of player and target values; grouping them by pair
    // would misread saved levels.
    f("targetPhase", r.targetPhase...);
    f("solved", r.solved...);
    f("targetAmplitude", r.targetAmplitude...);
    f("playerPhase", r.playerPhase...);
    f("playerAmplitude", r.playerAmplitude...);
    f("playerSpeed", r.playerSpeed...);
    f("playerStep", r.playerStep...);
    f("targetSpeed", r.targetSpeed...);
    f("targetStep", r.targetStep...);
    f("leftWheelAngle", r.leftWheelAngle...);
    f("rightWheelAngle", r.rightWheelAngle...);
    f("middleWheelAngle", r.middleWheelAngle...);
}

template <class F, class... R>
requires RecordsOf<DivideWineLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("reserved0", r.reserved0...);
    f("solved", r.solved...);
    f("reserved1", r.reserved1...);
}

template <class F, class... R>
requires RecordsOf<DoorHandleScrewState, R...>
void Fields(F&& f, R&... r)
{
    f("reserved0", r.reserved0...);
    f("reservedFlag", r.reservedFlag...);
    f("state", r.state...);
    f("hole", r.hole...);
    f("x", r.x...);
    f("y", r.y...);
}

template <class F, class... R>
requires RecordsOf<DoorHandleLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("screws", r.screws...);
    f("screwCount", r.screwCount...);
}

template <class F, class... R>
requires RecordsOf<FindTheCounterfeitPlaceState, R...>
void Fields(F&& f, R&... r)
{
    f("coinCount", r.coinCount...);
    f("x", r.x...);
    f("y", r.y...);
}

template <class F, class... R>
requires RecordsOf<FindTheCounterfeitLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("placeStates", r.placeStates...);
}

template <class F, class... R>
requires RecordsOf<FirstAidPieceState, R...>
void Fields(F&& f, R&... r)
{
    f("reserved0", r.reserved0...);
    // The list's count tells the reader where the name begins.
    f("cells", r.cells...);
    f("name", r.name...);
    f("id", r.id...);
    f("reserved1", r.reserved1...);
    f("placed", r.placed...);
    f("x", r.x...);
    f("y", r.y...);
}

template <class F, class... R>
requires RecordsOf<FirstAidLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("originX", r.originX...);
    f("originY", r.originY...);
    f("solved", r.solved...);
    f("pieces", r.pieces...);
    f("columns", r.columns...);
    f("rows", r.rows...);
    f("cells", r.cells...);
}

template <class F, class... R>
requires RecordsOf<MatchstickPlacement, R...>
void Fields(F&& f, R&... r)
{
    f("slot", r.slot...);
    f("direction", r.direction...);
}

template <class F, class... R>
requires RecordsOf<MatchstickLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("reservedFlag", r.reservedFlag...);
    f("centreX", r.centreX...);
    f("centreY", r.centreY...);
    f("solved", r.solved...);
    f("placements", r.placements...);
}

template <class F, class... R>
requires RecordsOf<PhotoPieceState, R...>
void Fields(F&& f, R&... r)
{
    f("x", r.x...);
    f("y", r.y...);
    f("height", r.height...);
    f("order", r.order...);
    f("placed", r.placed...);
    f("name", r.name...);
    // Keeps the 4 bytes between name and width in place.
    f("reserved0", r.reserved0...);
    f("width", r.width...);
    f("savedX", r.savedX...);
    f("savedY", r.savedY...);
}

template <class F, class... R>
requires RecordsOf<PhotoLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("pictureHeight", r.pictureHeight...);
    f("pieceStates", r.pieceStates...);
    f("pictureWidth", r.pictureWidth...);
}

template <class F, class... R>
requires RecordsOf<PianoPointState, R...>
void Fields(F&& f, R&... r)
{
    f("name", r.name...);
    f("state", r.state...);
}

template <class F, class... R>
requires RecordsOf<PianoLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("points", r.points...);
    f("lastRing", r.lastRing...);
    f("previousRing", r.previousRing...);
}

template <class F, class... R>
requires RecordsOf<PipeValveState, R...>
void Fields(F&& f, R&... r)
{
    f("links", r.links...);
    f("open", r.open...);
}

template <class F, class... R>
requires RecordsOf<PipeMiniGameLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("sourceCount", r.sourceCount...);
    f("outletCount", r.outletCount...);
    f("valves", r.valves...);
    f("minFilledOutlets", r.minFilledOutlets...);
    f("steamNodes", r.steamNodes...);
    f("stuckValves", r.stuckValves...);
}

template <class F, class... R>
requires RecordsOf<RALettersTileState, R...>
void Fields(F&& f, R&... r)
{
    // Both strings are wide, so each goes through ReadWide, which checks that twice the length in
    // bytes is still there before it reads the units.
    f("correct", r.correct...);
    f("letter", r.letter...);
    f("x", r.x...);
    f("y", r.y...);
}

template <class F, class... R>
requires RecordsOf<RALettersLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("tiles", r.tiles...);
    f("word", r.word...);
}

template <class F, class... R>
requires RecordsOf<RushHourPieceState, R...>
void Fields(F&& f, R&... r)
{
    f("name", r.name...);
    f("length", r.length...);
    f("column", r.column...);
    f("row", r.row...);
    f("direction", r.direction...);
}

template <class F, class... R>
requires RecordsOf<RushHourLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("rows", r.rows...);
    f("pieces", r.pieces...);
    f("columns", r.columns...);
}

template <class F, class... R>
requires RecordsOf<SlidePuzzleLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("holeColumn", r.holeColumn...);
    f("holeRow", r.holeRow...);
    f("cells", r.cells...);
    f("picturePrefix", r.picturePrefix...);
    f("centreX", r.centreX...);
    f("centreY", r.centreY...);
    f("resetRequest", r.resetRequest...);
    // The member's type, uint8, makes this one byte on file; widening the member would change the
    // layout without any change here.
    f("puzzlePieceFlag", r.puzzlePieceFlag...);
    f("mode", r.mode...);
}

template <class F, class... R>
requires RecordsOf<TrunkLockCoinState, R...>
void Fields(F&& f, R&... r)
{
    f("place", r.place...);
    f("kind", r.kind...);
}

template <class F, class... R>
requires RecordsOf<TrunkLockPuzzleLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("coinCount", r.coinCount...);
    f("solved", r.solved...);
    f("coinStates", r.coinStates...);
    f("reserved0", r.reserved0...);
    f("coinsArrived", r.coinsArrived...);
    f("reserved1", r.reserved1...);
    f("reserved2", r.reserved2...);
}

template <class F, class... R>
requires RecordsOf<TubePuzzleLevelState, R...>
void Fields(F&& f, R&... r)
{
    f("solved", r.solved...);
    f("columnRows", r.columnRows...);
}

// The members are mostly lists of other records. Their Fields() overloads are found when the
// visitor is instantiated, through the records' namespace.
template <class F, class... R>
requires RecordsOf<GameStateRecord, R...>
void Fields(F&& f, R&... r)
{
    f("minigames", r.minigames...);
    f("spareLevels", r.spareLevels...);
    f("coinpuzzleLevels", r.coinpuzzleLevels...);
    f("cryptographicsequenserLevels", r.cryptographicsequenserLevels...);
    f("dividewineLevels", r.dividewineLevels...);
    f("doorhandleLevels", r.doorhandleLevels...);
    f("findthecounterfeitLevels", r.findthecounterfeitLevels...);
    f("firstaidfitpuzzleLevels", r.firstaidfitpuzzleLevels...);
    // The string lies between two vectors on file. Moving it next to the other strings would make
    // its bytes be read as a list's count.
    f("pendingMinigame", r.pendingMinigame...);
    f("mailsortingLevels", r.mailsortingLevels...);
    f("matchstickpuzzleLevels", r.matchstickpuzzleLevels...);
    f("lastMinigame", r.lastMinigame...);
    f("minigameOpen", r.minigameOpen...);
    f("photopuzzleLevels", r.photopuzzleLevels...);
    f("pianolockpuzzleLevels", r.pianolockpuzzleLevels...);
    f("pipespuzzleLevels", r.pipespuzzleLevels...);
    f("ralettersLevels", r.ralettersLevels...);
    f("rushhourpuzzleLevels", r.rushhourpuzzleLevels...);
    f("minigameScene", r.minigameScene...);
    f("slidepuzzleLevels", r.slidepuzzleLevels...);
    f("trunklockpuzzleLevels", r.trunklockpuzzleLevels...);
    f("tubepuzzleLevels", r.tubepuzzleLevels...);
}

// The root of the walk for a saved profile. In a profile list these calls run once for each
// profile, with the next profile's bytes following directly after wideScreen.
template <class F, class... R>
requires RecordsOf<ProfileRecord, R...>
void Fields(F&& f, R&... r)
{
    f("insets", r.insets...);
    f("scenes", r.scenes...);
    f("ambientVolume", r.ambientVolume...);
    f("idSet", r.idSet...);
    f("knownCharacters", r.knownCharacters...);
    f("confirmExit", r.confirmExit...);
    f("resetTime", r.resetTime...);
    f("chapter", r.chapter...);
    f("location", r.location...);
    f("customCursor", r.customCursor...);
    f("customCursorOption", r.customCursorOption...);
    f("itemListUnlimited", r.itemListUnlimited...);
    f("pendingDialogId", r.pendingDialogId...);
    f("shownTutorials", r.shownTutorials...);
    f("showTutorials", r.showTutorials...);
    f("frameAnimations", r.frameAnimations...);
    f("fullScreen", r.fullScreen...);
    f("gameCompleted", r.gameCompleted...);
    f("hintRecharge", r.hintRecharge...);
    f("inventory", r.inventory...);
    f("journalAvailable", r.journalAvailable...);
    f("journalEntry", r.journalEntry...);
    // Runs the whole GameStateRecord walk here, before the fields below, so damage inside a puzzle
    // level also keeps the profile's name from being read.
    f("gameState", r.gameState...);
    f("musicVolume", r.musicVolume...);
    // From here on a cut profile has a name and can be kept; journalPage to wideScreen then hold
    // their defaults.
    f("displayName", r.displayName...);
    f("journalPage", r.journalPage...);
    f("mapAvailable", r.mapAvailable...);
    f("soundVolume", r.soundVolume...);
    f("visitedLocations", r.visitedLocations...);
    f("wideScreen", r.wideScreen...);
}

} // namespace State
