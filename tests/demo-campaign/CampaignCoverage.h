#pragma once
// What the campaign run meets: every inset, puzzle, cut scene, chapter map, portrait and Backs class
// that a step of CampaignRun reaches (met rows), and the registered classes no step reaches yet,
// each group with the reason. CoverageTest fails when a registered class of those folders is in
// neither list; CampaignRun fails when a met row is not met by its run.
#include <string_view>

namespace campaigntest {

struct CoverageRow {
    const char* folder;
    const char* key;
    const char* step;
};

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
    {"InsetsAnim", "insetBusWheel", "chapter 1: the control room's wheel lock opened"},
    {"InsetsAnim", "insetBlueprints", "chapter 1: the control room's plans read"},
    {"InsetsAnim", "insetBlueprints2", "chapter 1: the turbine room's plans read"},
    {"InsetsAnim", "insetFloorGrate", "chapter 1: the turbine room's floor grate lifted"},
    {"InsetsAnim", "insetBarrels", "chapter 1: the coin taken from the boiler room's barrel"},
    {"InsetsAnim", "insetTrunk", "chapter 2: the suitcase in the general room opened, its wallet found"},
    {"InsetsAnim", "insetSecondDrawer", "chapter 3: the binoculars taken from the bridge's second drawer"},
    {"InsetsAnim", "insetThirdDrawer", "chapter 3: the tweezers and the knife taken from the bridge's third drawer"},
    {"InsetsAnim", "insetFourthDrawer", "chapter 3: the bridge's fourth drawer looked into"},
    {"InsetsAnim", "insetCaptainPhoto", "chapter 3: the captain's photo on the bridge looked at"},
    {"InsetsAnim", "insetNauticalLock", "chapter 4: the well deck's tile lock set to its pattern"},
    {"InsetsAnim", "insetNauticalLockA", "chapter 4: the well deck's second tile lock turned open"},
    {"InsetsAnim", "insetLargeCandle", "chapter 4: the wax key pulled from the mail room's candle with the tweezers"},
    {"InsetsAnim", "insetVerandahLetter", "chapter 4: the unposted letter in the mail room read"},
    {"InsetsAnim", "insetMedallion", "chapter 5: the parlor's whale cut open with the knife"},
    {"InsetsAnim", "insetLetterFromGML", "chapter 5: the shipping line's letter in the parlor read"},
    {"InsetsAnim", "insetSliderBar", "chapter 5: the attache case's catch slid open"},
    {"InsetsAnim", "insetAttache", "chapter 5: the professor's journal found in the attache case"},
    {"InsetsAnim", "insetPiano", "chapter 5: the piano unlocked with the wax key"},
    {"InsetsAnim", "insetFountain", "chapter 5: the valve handle taken from the steam baths' fountain"},
    {"InsetsAnim", "insetWoodenPanel1", "chapter 5: the steam baths' panel looked at"},
    {"InsetsAnim", "insetWardrobeLock", "chapter 6: the smoke room's wardrobe dial turned"},
    {"InsetsAnim", "insetWardrobe", "chapter 6: the papers in the unlocked wardrobe searched"},
    {"InsetsAnim", "insetNoteOnTable", "chapter 6: the note on the smoke room's table read"},
    {"InsetsAnim", "insetLastJournalsPage", "chapter 6: the journal's last page read in the smoke room"},
    {"InsetsAnim", "insetWhiskeyBox", "chapter 6: the smoke room's whiskey box searched"},
    {"InsetsAnim", "insetFirePlace", "chapter 6: the smoke room's fireplace opened, its note read"},
    {"InsetsAnim", "insetHandPrint", "chapter 6: the hand print in the wireless room dusted"},
    {"InsetsAnim", "insetWoodenPanel", "prologue: the key used on the box"},
    {"InsetsAnim", "insetSafe", "prologue: the safe clicked, its dial turned"},
    {"MinigamesList", "tubepuzzle", "prologue: the crate clicked, its tube lock solved"},
    {"MinigamesList", "raletters", "chapter 2: the letters in the third-class cabin"},
    {"MinigamesList", "mailsorting", "chapter 4: the sorting rack in the mail room"},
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
    {"Backs", "CR_Steam", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_5", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_4", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_3", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_2", "chapter 1: ControlRoom"},
    {"Backs", "CR_Light_1", "chapter 1: ControlRoom"},
};

struct NotMetRow {
    const char* folder;
    const char* key;
};

// Not met yet by the campaign run (the lead's list of what is left).
inline constexpr NotMetRow kNotMetYet[] = {
    // chapter 0's map: the prologue unlocks the map only on the ship
    {"Chapters", "chapter0"},
    // puzzles: no scene object of the chapters starts them yet
    {"MinigamesList", "trunklockpuzzle"}, {"MinigamesList", "slidepuzzle"},
    {"MinigamesList", "rushhourpuzzle"}, {"MinigamesList", "pipespuzzle"},
    {"MinigamesList", "pianolockpuzzle"}, {"MinigamesList", "photopuzzle"},
    {"MinigamesList", "matchstickpuzzle"}, {"MinigamesList", "hatfishing"},
    {"MinigamesList", "firstaidfitpuzzle"}, {"MinigamesList", "findthecounterfeit"},
    {"MinigamesList", "doorhandle"}, {"MinigamesList", "dividewine"},
    {"MinigamesList", "cryptographicsequenser"}, {"MinigamesList", "coinpuzzle"},
    // Backs of rooms the spine does not script yet, and the object lights (it_b_*)
    {"Backs", "Verandah_light_2"}, {"Backs", "Verandah_light_1"}, {"Backs", "REC_Light3"},
    {"Backs", "REC_Light2"}, {"Backs", "REC_Light1"}, {"Backs", "REC_Lamp"}, {"Backs", "RAWR_Light"},
    {"Backs", "PR_walllight"}, {"Backs", "PR_tablelight"}, {"Backs", "PO_Bell"}, {"Backs", "it_b_9"},
    {"Backs", "it_b_8"}, {"Backs", "it_b_7"}, {"Backs", "it_b_6"}, {"Backs", "it_b_5"}, {"Backs", "it_b_3"},
    {"Backs", "it_b_2"}, {"Backs", "it_b_1"}, {"Backs", "FirstClassBaggage_lightoff"},
    {"Backs", "FirstClassBaggage_light2"}, {"Backs", "FirstClassBaggage_light"}, {"Backs", "FCLounge_Main"},
    {"Backs", "FCLounge_Fire"}, {"Backs", "FCLounge_Candles"}, {"Backs", "FCG6_light"},
    {"Backs", "FCG_Fire4"}, {"Backs", "FCG_Fire3"}, {"Backs", "FCG_Fire2"}, {"Backs", "FCG_Fire1"},
    {"Backs", "FCB6_light"}, {"Backs", "FCB6_BackLight"}, {"Backs", "FCB_stayrack"},
    {"Backs", "FCB_sculpture"}, {"Backs", "FCB_par"}, {"Backs", "FCB_light"}, {"Backs", "FCB_lantern"},
    {"Backs", "FCB_floor"}, {"Backs", "FCB_fallingrack"}, {"Backs", "FCB_fabric"},
    {"Backs", "CompassPlatform_light"}, {"Backs", "BD_light"},
};

} // namespace campaigntest
