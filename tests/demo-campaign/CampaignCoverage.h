/*
 * Holds two compile-time tables that sort registered classes by whether the campaign run is
 * expected to meet them. A row in either is identified by folder and key together, and no such
 * pair stands in both tables. The first table adds the moment of the run that reaches the class;
 * the second gives its reasons as comments over groups of rows. The walk supplies the other side
 * of the comparison: as it goes it records names such as "InsetsAnim/insetSafe", folder and key
 * joined by a slash, so the strings here have to match what the run records.
 */
#pragma once
// What the campaign run meets: every inset, puzzle, cut scene, chapter map, portrait and Backs class
// that a step of CampaignRun reaches (met rows), and the registered classes no step reaches yet,
// each group with the reason. CoverageTest fails when a registered class of those folders is in
// neither list; CampaignRun fails when a met row is not met by its run.
#include <string_view>

namespace campaigntest {

// One class the run has to meet. Rows are filled by position and the three members share one type,
// so swapping folder and key still compiles and gives a pair that matches nothing. The members are
// plain pointers to string literals, which live as long as the program, so a row owns nothing and
// can be copied freely. Compare them by their text: == on two of them compares addresses, and
// equal literals need not share one.
struct CoverageRow {
    // The first half of the identity, and the part before the slash in a recorded name: the inset
    // walk writes "InsetsAnim/" and then the inset's name. A folder spelled differently here from
    // there would leave its rows unmatched however well the run went.
    const char* folder;
    // The second half of the identity, to be compared whole and never by its beginning, because
    // some keys start with another key. PROFESSORKELLGARD belongs to the prologue's opening dialog
    // while PROFESSORKELLGARDSCENE comes in chapter 6, and insetWoodenPanel is a row of this table
    // while insetWoodenPanel1 is a row of the other.
    const char* key;
    // Words for a reader, telling where in the run to look when the row is not met. It is not a
    // scene name: the walk knows the Verandah of chapter 3 as "Verandah_3", while the rows of its
    // lights say "chapter 3: Verandah".
    const char* step;
};

// Rows are grouped by folder, not by the order in which the run meets them: CutScene3 of chapter 2
// stands above CutScene0001 of the prologue. A class has one row however often it is met, so
// pipespuzzle names its three rooms in a single step text. Room lights have a row each, so the
// five CR_Light rows of the control room are five separate things to meet. The array takes its
// size from its rows, so adding one needs no count changed, and being inline it can be included
// from several sources without a clash.
inline constexpr CoverageRow kCoverage[] = {
    {"CutScenes", "CutScene3", "chapter 2: the trunk prised open"},
    {"CutScenes", "CutScene2", "chapter 1: the valve opened with the wrench"},
    {"CutScenes", "CutScene1", "prologue: the door out to the ship (chapter 1 opens)"},
    {"CutScenes", "CutScene0606", "chapter 6: the screwdriver taken in the smoke room"},
    {"CutScenes", "CutScene0607", "chapter 6: the wireless set opened (the end)"},
    {"CutScenes", "CutScene0605", "chapter 6: first travel to the wireless room"},
    {"CutScenes", "CutScene0505", "chapter 5: the cabinet unlocked"},
    {"CutScenes", "CutScene0403", "chapter 4: the mail slot unlocked"},
    {"CutScenes", "CutScene0302", "chapter 3: the hatch lit with the lantern"},
    {"CutScenes", "CutScene0001", "prologue: Play on the title"},
    {"Chapters", "chapter6", "chapter 6: travel by the map"},
    {"Chapters", "chapter5", "chapter 5: travel by the map"},
    {"Chapters", "chapter4", "chapter 4: travel by the map"},
    {"Chapters", "chapter3", "chapter 3: travel by the map"},
    {"Chapters", "chapter2", "chapter 2: travel by the map"},
    {"Chapters", "chapter1", "chapter 1: travel by the map"},
    {"InsetsAnim", "insetWoodenPanel", "prologue: the key used on the box"},
    {"InsetsAnim", "insetSafe", "prologue: the safe clicked, its dial turned"},
    {"MinigamesList", "tubepuzzle", "prologue: the crate clicked, its tube lock solved"},
    {"MinigamesList", "raletters", "chapter 2: the letters in the third-class cabin"},
    {"MinigamesList", "mailsorting", "chapter 4: the sorting rack in the mail room"},
    {"MinigamesList", "pipespuzzle", "chapter 1: the pipes in the turbine room (level 1) and the boiler room (level 0); chapter 5: in the steam baths (level 2)"},
    {"MinigamesList", "coinpuzzle", "chapter 2: the coins in the third-class general room"},
    {"MinigamesList", "trunklockpuzzle", "chapter 2: the trunk lock in the third-class cabin"},
    {"MinigamesList", "slidepuzzle", "chapter 3: the sliding tiles on the first-class staircase"},
    {"MinigamesList", "rushhourpuzzle", "chapter 3: the ships on the wheelhouse bridge"},
    {"MinigamesList", "hatfishing", "chapter 4: the hat on the forecastle well deck"},
    {"MinigamesList", "findthecounterfeit", "chapter 4: the scales in the mail room"},
    {"MinigamesList", "pianolockpuzzle", "chapter 5: the piano lock in the first-class parlor suite"},
    {"MinigamesList", "photopuzzle", "chapter 5: the photograph in the first-class parlor suite"},
    {"MinigamesList", "firstaidfitpuzzle", "chapter 5: the first-aid kit in the steam baths"},
    {"MinigamesList", "matchstickpuzzle", "chapter 6: the matches in the smoke room"},
    {"MinigamesList", "dividewine", "chapter 6: the wine in the smoke room"},
    {"MinigamesList", "cryptographicsequenser", "chapter 6: the radio in the wireless room"},
    {"MinigamesList", "doorhandle", "chapter 6: the door handle in the wireless room"},
    {"Characters", "WILLIAMTULLIMER", "chapter 6: the dialog of its first room"},
    {"Characters", "SOPHIAASHCOMBE", "chapter 3: the dialog of its first room"},
    {"Characters", "RICHARDBARTHOLOMEW", "chapter 3: the dialog of its first room"},
    {"Characters", "PURSERDUNSTERY", "chapter 5: the dialog of its first room"},
    {"Characters", "PROFESSORKELLGARDSCENE", "chapter 6: the dialog of its first room"},
    {"Characters", "PROFESSORKELLGARD", "prologue: the opening dialog"},
    {"Characters", "PLAYER", "prologue: the opening dialog"},
    {"Characters", "OFFICERTALBROOK", "chapter 1: the dialog of its first room"},
    {"Characters", "OFFICERWENDLOW", "chapter 4: the dialog of its first room"},
    {"Characters", "MRSAMBERLINE", "chapter 5: the dialog of its first room"},
    {"Characters", "MILESPETTIGROVE", "chapter 4: the dialog of its first room"},
    {"Characters", "JIMMYBRACKNEYSCENE", "chapter 2: the dialog of its first room"},
    {"Characters", "JIMMYBRACKNEY", "chapter 2: the dialog of its first room"},
    {"Characters", "FENWOLD", "chapter 6: the dialog of its first room"},
    {"Characters", "DAISYVENSTRY", "chapter 2: the dialog of its first room"},
    {"Characters", "CHARLESQUARRIN", "chapter 5: the dialog of its first room"},
    {"Characters", "CAPTAINPENRICK", "chapter 6: the dialog of its first room"},
    {"Characters", "TIBERIOSCENE", "chapter 6: the dialog of its first room"},
    {"Characters", "TIBERIO", "chapter 6: the dialog of its first room"},
    {"Backs", "WR_Spark", "chapter 6: WirelessRoom"},
    {"Backs", "WirelessRoom_light", "chapter 6: WirelessRoom"},
    {"Backs", "WHB_Back", "chapter 3: WheelhouseBridge"},
    {"Backs", "TR_yellow", "chapter 1: TurbineEngineRoom"},
    {"Backs", "TR_Steam", "chapter 1: TurbineEngineRoom"},
    {"Backs", "TR_Dust", "chapter 1: TurbineEngineRoom"},
    {"Backs", "TR_blue", "chapter 1: TurbineEngineRoom"},
    {"Backs", "TCGR_Light_4", "chapter 2: ThirdClassGeneralRoom"},
    {"Backs", "TCGR_Light_3", "chapter 2: ThirdClassGeneralRoom"},
    {"Backs", "TCGR_Light_2", "chapter 2: ThirdClassGeneralRoom"},
    {"Backs", "TCGR_Light_1", "chapter 2: ThirdClassGeneralRoom"},
    {"Backs", "TCGR_Dog", "chapter 2: ThirdClassGeneralRoom"},
    {"Backs", "SB_Steam", "chapter 5: Steambaths"},
    {"Backs", "SB_light", "chapter 5: Steambaths"},
    {"Backs", "SB_doorslight", "chapter 5: Steambaths"},
    {"Backs", "MR_tablelight", "chapter 4: MailRoom"},
    {"Backs", "MR_lamplight", "chapter 4: MailRoom"},
    {"Backs", "MR_candlelight", "chapter 4: MailRoom"},
    {"Backs", "MR_candlefair", "chapter 4: MailRoom"},
    {"Backs", "FWD_light", "chapter 4: ForecastleWellDeck"},
    {"Backs", "FCS_light_3", "chapter 3: FirstClassStaircase"},
    {"Backs", "FCS_light_2", "chapter 3: FirstClassStaircase"},
    {"Backs", "FCS_light_1", "chapter 3: FirstClassStaircase"},
    {"Backs", "FCPS_light", "chapter 5: FirstClassParlorSuite"},
    {"Backs", "Verandah_light_1", "chapter 3: Verandah"},
    {"Backs", "Verandah_light_2", "chapter 3: Verandah"},
    {"Backs", "PO_Bell", "chapter 3: PursersOffice"},
    {"Backs", "FCLounge_Main", "chapter 3: FirstClassLounge"},
    {"Backs", "FCLounge_Fire", "chapter 3: FirstClassLounge"},
    {"Backs", "FCLounge_Candles", "chapter 3: FirstClassLounge"},
    {"Backs", "CompassPlatform_light", "chapter 4: CompassPlatform"},
    {"Backs", "FirstClassBaggage_light", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_stayrack", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_sculpture", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_par", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_light", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_lantern", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_floor", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_fallingrack", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCB_fabric", "chapter 4: FirstClassBaggage"},
    {"Backs", "FCG_Fire1", "chapter 5: FirstClassGalley"},
    {"Backs", "FCG_Fire2", "chapter 5: FirstClassGalley"},
    {"Backs", "FCG_Fire3", "chapter 5: FirstClassGalley"},
    {"Backs", "FCG_Fire4", "chapter 5: FirstClassGalley"},
    {"Backs", "RAWR_Light", "chapter 5: ReadingAndWritingRoom"},
    {"Backs", "FCG6_light", "chapter 6: FirstClassGalley6"},
    {"Backs", "FCB6_light", "chapter 6: FirstClassBaggage6"},
    {"Backs", "FCB6_BackLight", "chapter 6: FirstClassBaggage6"},
    {"Backs", "BD_light", "chapter 6: BoatDeck"},
    {"Backs", "PR_walllight", "chapter 6: ProfessorsRoom"},
    {"Backs", "PR_tablelight", "chapter 6: ProfessorsRoom"},
    {"Backs", "CR_Steam", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_5", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_4", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_3", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_2", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_1", "chapter 1: ControlRoom"},
};

// One class that is registered but not expected of the run. It has no step, since the reason is
// written once above each group of rows. When a step of the run comes to reach such a class, its
// row moves to the table above and gains the step text there; a new row here belongs under the
// comment whose reason fits it.
struct NotMetRow {
    // Spelled as in CoverageRow, so that one lookup by folder and key can serve both tables.
    const char* folder;
    // Unique within its folder across both tables; chapter0 is here while chapter1 to chapter6 are
    // above, so a key has to be looked up in full.
    const char* key;
};

// Not met yet by the campaign run (the lead's list of what is left).
inline constexpr NotMetRow kNotMetYet[] = {
    // chapter 0's map: the prologue unlocks the map only on the ship
    {"Chapters", "chapter0"},
    // insets: no scene object of the chapters opens them yet
    {"InsetsAnim", "insetWoodenPanel1"}, {"InsetsAnim", "insetWhiskeyBox"},
    {"InsetsAnim", "insetWardrobeLock"}, {"InsetsAnim", "insetWardrobe"},
    {"InsetsAnim", "insetVerandahLetter"}, {"InsetsAnim", "insetTrunk"}, {"InsetsAnim", "insetThirdDrawer"},
    {"InsetsAnim", "insetSliderBar"}, {"InsetsAnim", "insetSecondDrawer"},
    {"InsetsAnim", "insetPiano"}, {"InsetsAnim", "insetNoteOnTable"}, {"InsetsAnim", "insetNauticalLockA"},
    {"InsetsAnim", "insetNauticalLock"}, {"InsetsAnim", "insetMedallion"},
    {"InsetsAnim", "insetLetterFromGML"}, {"InsetsAnim", "insetLastJournalsPage"},
    {"InsetsAnim", "insetLargeCandle"}, {"InsetsAnim", "insetHandPrint"}, {"InsetsAnim", "insetFourthDrawer"},
    {"InsetsAnim", "insetFountain"}, {"InsetsAnim", "insetFloorGrate"}, {"InsetsAnim", "insetFirePlace"},
    {"InsetsAnim", "insetCaptainPhoto"}, {"InsetsAnim", "insetBusWheel"}, {"InsetsAnim", "insetBlueprints2"},
    {"InsetsAnim", "insetBlueprints"}, {"InsetsAnim", "insetBarrels"}, {"InsetsAnim", "insetAttache"},
    // Backs: the journal's object lights (it_b_*), which belong to no room, and the baggage room's
    // lights of its opened control box, which no object of the room opens yet
    {"Backs", "it_b_9"}, {"Backs", "it_b_8"}, {"Backs", "it_b_7"}, {"Backs", "it_b_6"}, {"Backs", "it_b_5"},
    {"Backs", "it_b_3"}, {"Backs", "it_b_2"}, {"Backs", "it_b_1"}, {"Backs", "FirstClassBaggage_lightoff"},
    {"Backs", "FirstClassBaggage_light2"},
    // the reciprocating engine room is chapter 1's dark scene: seen only by the lantern, which comes in chapter 3
    {"Backs", "REC_Light3"}, {"Backs", "REC_Light2"}, {"Backs", "REC_Light1"}, {"Backs", "REC_Lamp"},
};

} // namespace campaigntest
