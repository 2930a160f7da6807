#pragma once
// The 336 rows of the seventeen name folders: folder by folder in the order of their statics, and
// within a folder in registration order. Each row is ROW(state, folder, key, kind, core):
//   state  `live` registers class Anims::C<key> under <key>; `pending` registers nothing (the class
//          has not landed yet);
//   kind   what the creator hands out: Plain (a plain container), SelfPlaying (an animation that
//          plays when handed out), Animation (one that does not), Item, Portrait, Placeholder,
//          JournalPage, or the family of the large layouts: Minigame, Inset, ChapterMap, CutScene;
//   core   for MinigamesList, the puzzle core the layout derives from; `_` elsewhere.
//
// Landing a class of this table:
//   1. flip its row's `pending` to `live` (the one token);
//   2. include the class's declaration in anims/registry/folders/<folder>.cpp;
//   3. flip its entry in tests/registry-glue/ClassExpectations.cpp the same way (the class is
//      catalogued in anims/registry/Catalogue.cpp; accessor probes in AccessorProbes.cpp there).
// The registry-glue tests then hold the class to its row and its expected glue; they fail while a
// catalogued class's row or entry is still pending, and while a row and its entry disagree.
//
// No includes: this file is read by the folders' registration files and by the row table.

// CutScenes: 10 rows.
#define QUENLITH_ROWS_CutScenes(ROW) \
    ROW(live, CutScenes, CutScene3, CutScene, _) \
    ROW(live, CutScenes, CutScene2, CutScene, _) \
    ROW(live, CutScenes, CutScene1, CutScene, _) \
    ROW(live, CutScenes, CutScene0607, CutScene, _) \
    ROW(live, CutScenes, CutScene0606, CutScene, _) \
    ROW(live, CutScenes, CutScene0605, CutScene, _) \
    ROW(live, CutScenes, CutScene0505, CutScene, _) \
    ROW(live, CutScenes, CutScene0403, CutScene, _) \
    ROW(live, CutScenes, CutScene0302, CutScene, _) \
    ROW(live, CutScenes, CutScene0001, CutScene, _)

// JImages: 9 rows.
#define QUENLITH_ROWS_JImages(ROW) \
    ROW(live, JImages, j_wrench, Plain, _) \
    ROW(live, JImages, j_photo1, Plain, _) \
    ROW(live, JImages, j_note2, Plain, _) \
    ROW(live, JImages, j_note1, Plain, _) \
    ROW(live, JImages, j_medallion, Plain, _) \
    ROW(live, JImages, j_hz, Plain, _) \
    ROW(live, JImages, j_handprint, Plain, _) \
    ROW(live, JImages, j_case, Plain, _) \
    ROW(live, JImages, j_boxcode, Plain, _)

// Animations: 3 rows.
#define QUENLITH_ROWS_Animations(ROW) \
    ROW(live, Animations, rattle, Placeholder, _) \
    ROW(live, Animations, piano_rattle, Placeholder, _) \
    ROW(live, Animations, flyAway, Placeholder, _)

// AWD_NauticalLock: 6 rows.
#define QUENLITH_ROWS_AWD_NauticalLock(ROW) \
    ROW(live, AWD_NauticalLock, LockTile4, Animation, _) \
    ROW(live, AWD_NauticalLock, LockTile3, Animation, _) \
    ROW(live, AWD_NauticalLock, LockTile2, Animation, _) \
    ROW(live, AWD_NauticalLock, LockTile1, Animation, _) \
    ROW(live, AWD_NauticalLock, LockTile0, Animation, _) \
    ROW(live, AWD_NauticalLock, it_boxsheet, Plain, _)

// PianoButtons: 3 rows.
#define QUENLITH_ROWS_PianoButtons(ROW) \
    ROW(live, PianoButtons, pianobutton2, Plain, _) \
    ROW(live, PianoButtons, pianobutton1, Plain, _) \
    ROW(live, PianoButtons, pianobutton0, Plain, _)

// SlideButtons: 18 rows.
#define QUENLITH_ROWS_SlideButtons(ROW) \
    ROW(live, SlideButtons, slide2_2, Plain, _) \
    ROW(live, SlideButtons, slide2_1, Plain, _) \
    ROW(live, SlideButtons, slide2_0, Plain, _) \
    ROW(live, SlideButtons, slide1_2, Plain, _) \
    ROW(live, SlideButtons, slide1_1, Plain, _) \
    ROW(live, SlideButtons, slide1_0, Plain, _) \
    ROW(live, SlideButtons, slide0_2, Plain, _) \
    ROW(live, SlideButtons, slide0_1, Plain, _) \
    ROW(live, SlideButtons, slide0_0, Plain, _) \
    ROW(live, SlideButtons, orion2_2, Plain, _) \
    ROW(live, SlideButtons, orion2_1, Plain, _) \
    ROW(live, SlideButtons, orion2_0, Plain, _) \
    ROW(live, SlideButtons, orion1_2, Plain, _) \
    ROW(live, SlideButtons, orion1_1, Plain, _) \
    ROW(live, SlideButtons, orion1_0, Plain, _) \
    ROW(live, SlideButtons, orion0_2, Plain, _) \
    ROW(live, SlideButtons, orion0_1, Plain, _) \
    ROW(live, SlideButtons, orion0_0, Plain, _)

// FirstAidFitPipes: 18 rows.
#define QUENLITH_ROWS_FirstAidFitPipes(ROW) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe5maskW, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe5mask, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe5, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe4maskW, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe4mask, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe4, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe3maskW, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe3mask, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe3, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe2maskW, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe2mask, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe2, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe1maskW, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe1mask, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe1, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe0maskW, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe0mask, Plain, _) \
    ROW(live, FirstAidFitPipes, FirstAidFitPipe0, Plain, _)

// RushHourPuzzle: 10 rows.
#define QUENLITH_ROWS_RushHourPuzzle(ROW) \
    ROW(live, RushHourPuzzle, ship3right, Plain, _) \
    ROW(live, RushHourPuzzle, ship3left, Plain, _) \
    ROW(live, RushHourPuzzle, ship3down, Plain, _) \
    ROW(live, RushHourPuzzle, ship32right, Plain, _) \
    ROW(live, RushHourPuzzle, ship2up, Plain, _) \
    ROW(live, RushHourPuzzle, ship2left, Plain, _) \
    ROW(live, RushHourPuzzle, ship23up, Plain, _) \
    ROW(live, RushHourPuzzle, ship22up, Plain, _) \
    ROW(live, RushHourPuzzle, rushhourBack, Plain, _) \
    ROW(live, RushHourPuzzle, animRushHourSlot, Plain, _)

// FlashCards: 6 rows.
#define QUENLITH_ROWS_FlashCards(ROW) \
    ROW(live, FlashCards, Letter_5, Animation, _) \
    ROW(live, FlashCards, Letter_4, Animation, _) \
    ROW(live, FlashCards, Letter_3, Animation, _) \
    ROW(live, FlashCards, Letter_2, Animation, _) \
    ROW(live, FlashCards, Letter_1, Animation, _) \
    ROW(live, FlashCards, Letter_0, Animation, _)

// MailSorting: 26 rows.
#define QUENLITH_ROWS_MailSorting(ROW) \
    ROW(live, MailSorting, MSItem4_4, Plain, _) \
    ROW(live, MailSorting, MSItem4_3, Plain, _) \
    ROW(live, MailSorting, MSItem4_2, Plain, _) \
    ROW(live, MailSorting, MSItem4_1, Plain, _) \
    ROW(live, MailSorting, MSItem4_0, Plain, _) \
    ROW(live, MailSorting, MSItem3_4, Plain, _) \
    ROW(live, MailSorting, MSItem3_3, Plain, _) \
    ROW(live, MailSorting, MSItem3_2, Plain, _) \
    ROW(live, MailSorting, MSItem3_1, Plain, _) \
    ROW(live, MailSorting, MSItem3_0, Plain, _) \
    ROW(live, MailSorting, MSItem2_4, Plain, _) \
    ROW(live, MailSorting, MSItem2_3, Plain, _) \
    ROW(live, MailSorting, MSItem2_2, Plain, _) \
    ROW(live, MailSorting, MSItem2_1, Plain, _) \
    ROW(live, MailSorting, MSItem2_0, Plain, _) \
    ROW(live, MailSorting, MSItem1_4, Plain, _) \
    ROW(live, MailSorting, MSItem1_3, Plain, _) \
    ROW(live, MailSorting, MSItem1_2, Plain, _) \
    ROW(live, MailSorting, MSItem1_1, Plain, _) \
    ROW(live, MailSorting, MSItem1_0, Plain, _) \
    ROW(live, MailSorting, MSItem0_4, Plain, _) \
    ROW(live, MailSorting, MSItem0_3, Plain, _) \
    ROW(live, MailSorting, MSItem0_2, Plain, _) \
    ROW(live, MailSorting, MSItem0_1, Plain, _) \
    ROW(live, MailSorting, MSItem0_0, Plain, _) \
    ROW(live, MailSorting, MailSortingBack, Plain, _)

// MinigamesList: 17 rows.
#define QUENLITH_ROWS_MinigamesList(ROW) \
    ROW(live, MinigamesList, tubepuzzle, Minigame, CTubePuzzleCore) \
    ROW(live, MinigamesList, trunklockpuzzle, Minigame, CTrunkLockPuzzleCore) \
    ROW(live, MinigamesList, slidepuzzle, Minigame, CSlidePuzzleCore) \
    ROW(live, MinigamesList, rushhourpuzzle, Minigame, CRushHourCore) \
    ROW(live, MinigamesList, raletters, Minigame, CRALettersCore) \
    ROW(live, MinigamesList, pipespuzzle, Minigame, CPipeMiniGameCore) \
    ROW(live, MinigamesList, pianolockpuzzle, Minigame, CPianoLockCore) \
    ROW(live, MinigamesList, photopuzzle, Minigame, CPhotoPuzzleCore) \
    ROW(live, MinigamesList, matchstickpuzzle, Minigame, CMatchstickPuzzleCore) \
    ROW(live, MinigamesList, mailsorting, Minigame, CMailSortingCore) \
    ROW(live, MinigamesList, hatfishing, Minigame, CHatFishingCore) \
    ROW(live, MinigamesList, firstaidfitpuzzle, Minigame, CFirstAidFitPuzzleCore) \
    ROW(live, MinigamesList, findthecounterfeit, Minigame, CFindTheCounterfeitCore) \
    ROW(live, MinigamesList, doorhandle, Minigame, CDoorHandleCore) \
    ROW(live, MinigamesList, dividewine, Minigame, CDivideWineCore) \
    ROW(live, MinigamesList, cryptographicsequenser, Minigame, CCryptographicSequencerCore) \
    ROW(live, MinigamesList, coinpuzzle, Minigame, CCoinPuzzleCore)

// Backs: 71 rows.
#define QUENLITH_ROWS_Backs(ROW) \
    ROW(live, Backs, WR_Spark, Animation, _) \
    ROW(live, Backs, WirelessRoom_light, SelfPlaying, _) \
    ROW(live, Backs, WHB_Back, SelfPlaying, _) \
    ROW(live, Backs, Verandah_light_2, SelfPlaying, _) \
    ROW(live, Backs, Verandah_light_1, SelfPlaying, _) \
    ROW(live, Backs, TR_yellow, SelfPlaying, _) \
    ROW(live, Backs, TR_Steam, Animation, _) \
    ROW(live, Backs, TR_Dust, SelfPlaying, _) \
    ROW(live, Backs, TR_blue, SelfPlaying, _) \
    ROW(live, Backs, TCGR_Light_4, SelfPlaying, _) \
    ROW(live, Backs, TCGR_Light_3, SelfPlaying, _) \
    ROW(live, Backs, TCGR_Light_2, SelfPlaying, _) \
    ROW(live, Backs, TCGR_Light_1, SelfPlaying, _) \
    ROW(live, Backs, TCGR_Dog, SelfPlaying, _) \
    ROW(live, Backs, SB_Steam, SelfPlaying, _) \
    ROW(live, Backs, SB_light, SelfPlaying, _) \
    ROW(live, Backs, SB_doorslight, SelfPlaying, _) \
    ROW(live, Backs, REC_Light3, SelfPlaying, _) \
    ROW(live, Backs, REC_Light2, SelfPlaying, _) \
    ROW(live, Backs, REC_Light1, SelfPlaying, _) \
    ROW(live, Backs, REC_Lamp, SelfPlaying, _) \
    ROW(live, Backs, RAWR_Light, SelfPlaying, _) \
    ROW(live, Backs, PR_walllight, SelfPlaying, _) \
    ROW(live, Backs, PR_tablelight, SelfPlaying, _) \
    ROW(live, Backs, PO_Bell, Animation, _) \
    ROW(live, Backs, MR_tablelight, SelfPlaying, _) \
    ROW(live, Backs, MR_lamplight, SelfPlaying, _) \
    ROW(live, Backs, MR_candlelight, SelfPlaying, _) \
    ROW(live, Backs, MR_candlefair, SelfPlaying, _) \
    ROW(live, Backs, it_b_9, SelfPlaying, _) \
    ROW(live, Backs, it_b_8, SelfPlaying, _) \
    ROW(live, Backs, it_b_7, SelfPlaying, _) \
    ROW(live, Backs, it_b_6, SelfPlaying, _) \
    ROW(live, Backs, it_b_5, SelfPlaying, _) \
    ROW(live, Backs, it_b_3, SelfPlaying, _) \
    ROW(live, Backs, it_b_2, SelfPlaying, _) \
    ROW(live, Backs, it_b_1, SelfPlaying, _) \
    ROW(live, Backs, FWD_light, SelfPlaying, _) \
    ROW(live, Backs, FirstClassBaggage_lightoff, Animation, _) \
    ROW(live, Backs, FirstClassBaggage_light2, SelfPlaying, _) \
    ROW(live, Backs, FirstClassBaggage_light, SelfPlaying, _) \
    ROW(live, Backs, FCS_light_3, SelfPlaying, _) \
    ROW(live, Backs, FCS_light_2, SelfPlaying, _) \
    ROW(live, Backs, FCS_light_1, SelfPlaying, _) \
    ROW(live, Backs, FCPS_light, SelfPlaying, _) \
    ROW(live, Backs, FCLounge_Main, SelfPlaying, _) \
    ROW(live, Backs, FCLounge_Fire, SelfPlaying, _) \
    ROW(live, Backs, FCLounge_Candles, SelfPlaying, _) \
    ROW(live, Backs, FCG6_light, SelfPlaying, _) \
    ROW(live, Backs, FCG_Fire4, Animation, _) \
    ROW(live, Backs, FCG_Fire3, Animation, _) \
    ROW(live, Backs, FCG_Fire2, Animation, _) \
    ROW(live, Backs, FCG_Fire1, Animation, _) \
    ROW(live, Backs, FCB6_light, SelfPlaying, _) \
    ROW(live, Backs, FCB6_BackLight, SelfPlaying, _) \
    ROW(live, Backs, FCB_stayrack, SelfPlaying, _) \
    ROW(live, Backs, FCB_sculpture, SelfPlaying, _) \
    ROW(live, Backs, FCB_par, Animation, _) \
    ROW(live, Backs, FCB_light, SelfPlaying, _) \
    ROW(live, Backs, FCB_lantern, SelfPlaying, _) \
    ROW(live, Backs, FCB_floor, SelfPlaying, _) \
    ROW(live, Backs, FCB_fallingrack, SelfPlaying, _) \
    ROW(live, Backs, FCB_fabric, SelfPlaying, _) \
    ROW(live, Backs, CR_Steam, Animation, _) \
    ROW(live, Backs, CR_Light_5, SelfPlaying, _) \
    ROW(live, Backs, CR_Light_4, SelfPlaying, _) \
    ROW(live, Backs, CR_Light_3, SelfPlaying, _) \
    ROW(live, Backs, CR_Light_2, SelfPlaying, _) \
    ROW(live, Backs, CR_Light_1, SelfPlaying, _) \
    ROW(live, Backs, CompassPlatform_light, SelfPlaying, _) \
    ROW(live, Backs, BD_light, SelfPlaying, _)

// InsetsAnim: 30 rows.
#define QUENLITH_ROWS_InsetsAnim(ROW) \
    ROW(live, InsetsAnim, insetWoodenPanel1, Inset, _) \
    ROW(live, InsetsAnim, insetWoodenPanel, Inset, _) \
    ROW(live, InsetsAnim, insetWhiskeyBox, Inset, _) \
    ROW(live, InsetsAnim, insetWardrobeLock, Inset, _) \
    ROW(live, InsetsAnim, insetWardrobe, Inset, _) \
    ROW(live, InsetsAnim, insetVerandahLetter, Inset, _) \
    ROW(live, InsetsAnim, insetTrunk, Inset, _) \
    ROW(live, InsetsAnim, insetThirdDrawer, Inset, _) \
    ROW(live, InsetsAnim, insetSliderBar, Inset, _) \
    ROW(live, InsetsAnim, insetSecondDrawer, Inset, _) \
    ROW(live, InsetsAnim, insetSafe, Inset, _) \
    ROW(live, InsetsAnim, insetPiano, Inset, _) \
    ROW(live, InsetsAnim, insetNoteOnTable, Inset, _) \
    ROW(live, InsetsAnim, insetNauticalLockA, Inset, _) \
    ROW(live, InsetsAnim, insetNauticalLock, Inset, _) \
    ROW(live, InsetsAnim, insetMedallion, Inset, _) \
    ROW(live, InsetsAnim, insetLetterFromGML, Inset, _) \
    ROW(live, InsetsAnim, insetLastJournalsPage, Inset, _) \
    ROW(live, InsetsAnim, insetLargeCandle, Inset, _) \
    ROW(live, InsetsAnim, insetHandPrint, Inset, _) \
    ROW(live, InsetsAnim, insetFourthDrawer, Inset, _) \
    ROW(live, InsetsAnim, insetFountain, Inset, _) \
    ROW(live, InsetsAnim, insetFloorGrate, Inset, _) \
    ROW(live, InsetsAnim, insetFirePlace, Inset, _) \
    ROW(live, InsetsAnim, insetCaptainPhoto, Inset, _) \
    ROW(live, InsetsAnim, insetBusWheel, Inset, _) \
    ROW(live, InsetsAnim, insetBlueprints2, Inset, _) \
    ROW(live, InsetsAnim, insetBlueprints, Inset, _) \
    ROW(live, InsetsAnim, insetBarrels, Inset, _) \
    ROW(live, InsetsAnim, insetAttache, Inset, _)

// JournalRecords: 3 rows.
#define QUENLITH_ROWS_JournalRecords(ROW) \
    ROW(live, JournalRecords, jpage_right, JournalPage, _) \
    ROW(live, JournalRecords, jpage_left, JournalPage, _) \
    ROW(live, JournalRecords, journalslidenote, Animation, _)

// Chapters: 7 rows.
#define QUENLITH_ROWS_Chapters(ROW) \
    ROW(live, Chapters, chapter6, ChapterMap, _) \
    ROW(live, Chapters, chapter5, ChapterMap, _) \
    ROW(live, Chapters, chapter4, ChapterMap, _) \
    ROW(live, Chapters, chapter3, ChapterMap, _) \
    ROW(live, Chapters, chapter2, ChapterMap, _) \
    ROW(live, Chapters, chapter1, ChapterMap, _) \
    ROW(live, Chapters, chapter0, ChapterMap, _)

// Items: 80 rows.
#define QUENLITH_ROWS_Items(ROW) \
    ROW(live, Items, gmlletter, Item, _) \
    ROW(live, Items, wrench, Item, _) \
    ROW(live, Items, whiskey, Item, _) \
    ROW(live, Items, waxkey, Item, _) \
    ROW(live, Items, tweezers, Item, _) \
    ROW(live, Items, tea_cups, Item, _) \
    ROW(live, Items, sugar, Item, _) \
    ROW(live, Items, step, Item, _) \
    ROW(live, Items, steambathskey, Item, _) \
    ROW(live, Items, spade, Item, _) \
    ROW(live, Items, sliced_lemon, Item, _) \
    ROW(live, Items, screwdriver, Item, _) \
    ROW(live, Items, screw, Item, _) \
    ROW(live, Items, satchel, Item, _) \
    ROW(live, Items, rope, Item, _) \
    ROW(live, Items, radiatorvalve, Item, _) \
    ROW(live, Items, radiatorpipe, Item, _) \
    ROW(live, Items, puzzle_piece, Item, _) \
    ROW(live, Items, puttyknife, Item, _) \
    ROW(live, Items, purse, Item, _) \
    ROW(live, Items, powderbrush, Item, _) \
    ROW(live, Items, pivot, Item, _) \
    ROW(live, Items, pistol, Item, _) \
    ROW(live, Items, pipe, Item, _) \
    ROW(live, Items, photo, Item, _) \
    ROW(live, Items, paperpiece, Item, _) \
    ROW(live, Items, pantrykey, Item, _) \
    ROW(live, Items, panelkey, Item, _) \
    ROW(live, Items, painreliever, Item, _) \
    ROW(live, Items, ovenmitts, Item, _) \
    ROW(live, Items, oil, Item, _) \
    ROW(live, Items, morguehandle, Item, _) \
    ROW(live, Items, medicalkey, Item, _) \
    ROW(live, Items, mailslotkey, Item, _) \
    ROW(live, Items, magnetfishingline, Item, _) \
    ROW(live, Items, magnet, Item, _) \
    ROW(live, Items, lighter2, Item, _) \
    ROW(live, Items, lighter, Item, _) \
    ROW(live, Items, lidkey, Item, _) \
    ROW(live, Items, lantern, Item, _) \
    ROW(live, Items, lamppiece3, Item, _) \
    ROW(live, Items, lamppiece23, Item, _) \
    ROW(live, Items, lamppiece2, Item, _) \
    ROW(live, Items, lamppiece13, Item, _) \
    ROW(live, Items, lamppiece12, Item, _) \
    ROW(live, Items, lamppiece1, Item, _) \
    ROW(live, Items, lampfull, Item, _) \
    ROW(live, Items, knife, Item, _) \
    ROW(live, Items, kindling, Item, _) \
    ROW(live, Items, key, Item, _) \
    ROW(live, Items, ItemBase, Plain, _) \
    ROW(live, Items, hat, Item, _) \
    ROW(live, Items, hammerhead, Item, _) \
    ROW(live, Items, hammerhandle, Item, _) \
    ROW(live, Items, hammer, Item, _) \
    ROW(live, Items, gauze, Item, _) \
    ROW(live, Items, forceps, Item, _) \
    ROW(live, Items, footlockerkey, Item, _) \
    ROW(live, Items, fishingrodline, Item, _) \
    ROW(live, Items, fishingrodfull, Item, _) \
    ROW(live, Items, fishingrod, Item, _) \
    ROW(live, Items, fishinglinehook, Item, _) \
    ROW(live, Items, fishingline1, Item, _) \
    ROW(live, Items, fishingline, Item, _) \
    ROW(live, Items, fishinghook, Item, _) \
    ROW(live, Items, firstaidkit, Item, _) \
    ROW(live, Items, firelog, Item, _) \
    ROW(live, Items, earring, Item, _) \
    ROW(live, Items, crowbar, Item, _) \
    ROW(live, Items, copperpot, Item, _) \
    ROW(live, Items, controlstick, Item, _) \
    ROW(live, Items, condenser, Item, _) \
    ROW(live, Items, coin, Item, _) \
    ROW(live, Items, clamp, Item, _) \
    ROW(live, Items, broken_handle, Item, _) \
    ROW(live, Items, blueprints, Item, _) \
    ROW(live, Items, binoculars, Item, _) \
    ROW(live, Items, bell, Item, _) \
    ROW(live, Items, axe, Item, _) \
    ROW(live, Items, attachekey, Item, _)

// Characters: 19 rows.
#define QUENLITH_ROWS_Characters(ROW) \
    ROW(live, Characters, WILLIAMTULLIMER, Portrait, _) \
    ROW(live, Characters, SOPHIAASHCOMBE, Portrait, _) \
    ROW(live, Characters, RICHARDBARTHOLOMEW, Portrait, _) \
    ROW(live, Characters, PURSERDUNSTERY, Portrait, _) \
    ROW(live, Characters, PROFESSORKELLGARDSCENE, Portrait, _) \
    ROW(live, Characters, PROFESSORKELLGARD, Portrait, _) \
    ROW(live, Characters, PLAYER, Portrait, _) \
    ROW(live, Characters, OFFICERTALBROOK, Portrait, _) \
    ROW(live, Characters, OFFICERWENDLOW, Portrait, _) \
    ROW(live, Characters, MRSAMBERLINE, Portrait, _) \
    ROW(live, Characters, MILESPETTIGROVE, Portrait, _) \
    ROW(live, Characters, JIMMYBRACKNEYSCENE, Portrait, _) \
    ROW(live, Characters, JIMMYBRACKNEY, Portrait, _) \
    ROW(live, Characters, FENWOLD, Portrait, _) \
    ROW(live, Characters, DAISYVENSTRY, Portrait, _) \
    ROW(live, Characters, CHARLESQUARRIN, Portrait, _) \
    ROW(live, Characters, CAPTAINPENRICK, Portrait, _) \
    ROW(live, Characters, TIBERIOSCENE, Portrait, _) \
    ROW(live, Characters, TIBERIO, Portrait, _)

