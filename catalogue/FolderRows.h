#pragma once
// The 336 rows of the seventeen name folders: folder by folder in the order of their statics, and
// within a folder in registration order. Each row is ROW(folder, key, kind, core) and registers
// class Anims::C<key> under <key>:
//   kind   what the creator hands out: Plain (a plain container), SelfPlaying (an animation that
//          plays when handed out), Animation (one that does not), Item, Portrait, Placeholder,
//          JournalPage, or the family of the large layouts: Minigame, Inset, ChapterMap, CutScene;
//   core   for MinigamesList, the puzzle core the layout derives from; `_` elsewhere.
//
// No includes: this file is read by the folders' registration files and by the row table.

// CutScenes: 10 rows.
#define QUENLITH_ROWS_CutScenes(ROW) \
    ROW(CutScenes, CutScene3, CutScene, _) \
    ROW(CutScenes, CutScene2, CutScene, _) \
    ROW(CutScenes, CutScene1, CutScene, _) \
    ROW(CutScenes, CutScene0607, CutScene, _) \
    ROW(CutScenes, CutScene0606, CutScene, _) \
    ROW(CutScenes, CutScene0605, CutScene, _) \
    ROW(CutScenes, CutScene0505, CutScene, _) \
    ROW(CutScenes, CutScene0403, CutScene, _) \
    ROW(CutScenes, CutScene0302, CutScene, _) \
    ROW(CutScenes, CutScene0001, CutScene, _)

// JImages: 9 rows.
#define QUENLITH_ROWS_JImages(ROW) \
    ROW(JImages, j_wrench, Plain, _) \
    ROW(JImages, j_photo1, Plain, _) \
    ROW(JImages, j_note2, Plain, _) \
    ROW(JImages, j_note1, Plain, _) \
    ROW(JImages, j_medallion, Plain, _) \
    ROW(JImages, j_hz, Plain, _) \
    ROW(JImages, j_handprint, Plain, _) \
    ROW(JImages, j_case, Plain, _) \
    ROW(JImages, j_boxcode, Plain, _)

// Animations: 3 rows.
#define QUENLITH_ROWS_Animations(ROW) \
    ROW(Animations, rattle, Placeholder, _) \
    ROW(Animations, piano_rattle, Placeholder, _) \
    ROW(Animations, flyAway, Placeholder, _)

// AWD_NauticalLock: 6 rows.
#define QUENLITH_ROWS_AWD_NauticalLock(ROW) \
    ROW(AWD_NauticalLock, LockTile4, Animation, _) \
    ROW(AWD_NauticalLock, LockTile3, Animation, _) \
    ROW(AWD_NauticalLock, LockTile2, Animation, _) \
    ROW(AWD_NauticalLock, LockTile1, Animation, _) \
    ROW(AWD_NauticalLock, LockTile0, Animation, _) \
    ROW(AWD_NauticalLock, it_boxsheet, Plain, _)

// PianoButtons: 3 rows.
#define QUENLITH_ROWS_PianoButtons(ROW) \
    ROW(PianoButtons, pianobutton2, Plain, _) \
    ROW(PianoButtons, pianobutton1, Plain, _) \
    ROW(PianoButtons, pianobutton0, Plain, _)

// SlideButtons: 18 rows.
#define QUENLITH_ROWS_SlideButtons(ROW) \
    ROW(SlideButtons, slide2_2, Plain, _) \
    ROW(SlideButtons, slide2_1, Plain, _) \
    ROW(SlideButtons, slide2_0, Plain, _) \
    ROW(SlideButtons, slide1_2, Plain, _) \
    ROW(SlideButtons, slide1_1, Plain, _) \
    ROW(SlideButtons, slide1_0, Plain, _) \
    ROW(SlideButtons, slide0_2, Plain, _) \
    ROW(SlideButtons, slide0_1, Plain, _) \
    ROW(SlideButtons, slide0_0, Plain, _) \
    ROW(SlideButtons, orion2_2, Plain, _) \
    ROW(SlideButtons, orion2_1, Plain, _) \
    ROW(SlideButtons, orion2_0, Plain, _) \
    ROW(SlideButtons, orion1_2, Plain, _) \
    ROW(SlideButtons, orion1_1, Plain, _) \
    ROW(SlideButtons, orion1_0, Plain, _) \
    ROW(SlideButtons, orion0_2, Plain, _) \
    ROW(SlideButtons, orion0_1, Plain, _) \
    ROW(SlideButtons, orion0_0, Plain, _)

// FirstAidFitPipes: 18 rows.
#define QUENLITH_ROWS_FirstAidFitPipes(ROW) \
    ROW(FirstAidFitPipes, FirstAidFitPipe5maskW, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe5mask, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe5, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe4maskW, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe4mask, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe4, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe3maskW, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe3mask, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe3, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe2maskW, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe2mask, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe2, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe1maskW, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe1mask, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe1, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe0maskW, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe0mask, Plain, _) \
    ROW(FirstAidFitPipes, FirstAidFitPipe0, Plain, _)

// RushHourPuzzle: 10 rows.
#define QUENLITH_ROWS_RushHourPuzzle(ROW) \
    ROW(RushHourPuzzle, ship3right, Plain, _) \
    ROW(RushHourPuzzle, ship3left, Plain, _) \
    ROW(RushHourPuzzle, ship3down, Plain, _) \
    ROW(RushHourPuzzle, ship32right, Plain, _) \
    ROW(RushHourPuzzle, ship2up, Plain, _) \
    ROW(RushHourPuzzle, ship2left, Plain, _) \
    ROW(RushHourPuzzle, ship23up, Plain, _) \
    ROW(RushHourPuzzle, ship22up, Plain, _) \
    ROW(RushHourPuzzle, rushhourBack, Plain, _) \
    ROW(RushHourPuzzle, animRushHourSlot, Plain, _)

// FlashCards: 6 rows.
#define QUENLITH_ROWS_FlashCards(ROW) \
    ROW(FlashCards, Letter_5, Animation, _) \
    ROW(FlashCards, Letter_4, Animation, _) \
    ROW(FlashCards, Letter_3, Animation, _) \
    ROW(FlashCards, Letter_2, Animation, _) \
    ROW(FlashCards, Letter_1, Animation, _) \
    ROW(FlashCards, Letter_0, Animation, _)

// MailSorting: 26 rows.
#define QUENLITH_ROWS_MailSorting(ROW) \
    ROW(MailSorting, MSItem4_4, Plain, _) \
    ROW(MailSorting, MSItem4_3, Plain, _) \
    ROW(MailSorting, MSItem4_2, Plain, _) \
    ROW(MailSorting, MSItem4_1, Plain, _) \
    ROW(MailSorting, MSItem4_0, Plain, _) \
    ROW(MailSorting, MSItem3_4, Plain, _) \
    ROW(MailSorting, MSItem3_3, Plain, _) \
    ROW(MailSorting, MSItem3_2, Plain, _) \
    ROW(MailSorting, MSItem3_1, Plain, _) \
    ROW(MailSorting, MSItem3_0, Plain, _) \
    ROW(MailSorting, MSItem2_4, Plain, _) \
    ROW(MailSorting, MSItem2_3, Plain, _) \
    ROW(MailSorting, MSItem2_2, Plain, _) \
    ROW(MailSorting, MSItem2_1, Plain, _) \
    ROW(MailSorting, MSItem2_0, Plain, _) \
    ROW(MailSorting, MSItem1_4, Plain, _) \
    ROW(MailSorting, MSItem1_3, Plain, _) \
    ROW(MailSorting, MSItem1_2, Plain, _) \
    ROW(MailSorting, MSItem1_1, Plain, _) \
    ROW(MailSorting, MSItem1_0, Plain, _) \
    ROW(MailSorting, MSItem0_4, Plain, _) \
    ROW(MailSorting, MSItem0_3, Plain, _) \
    ROW(MailSorting, MSItem0_2, Plain, _) \
    ROW(MailSorting, MSItem0_1, Plain, _) \
    ROW(MailSorting, MSItem0_0, Plain, _) \
    ROW(MailSorting, MailSortingBack, Plain, _)

// MinigamesList: 17 rows.
#define QUENLITH_ROWS_MinigamesList(ROW) \
    ROW(MinigamesList, tubepuzzle, Minigame, CTubePuzzleCore) \
    ROW(MinigamesList, trunklockpuzzle, Minigame, CTrunkLockPuzzleCore) \
    ROW(MinigamesList, slidepuzzle, Minigame, CSlidePuzzleCore) \
    ROW(MinigamesList, rushhourpuzzle, Minigame, CRushHourCore) \
    ROW(MinigamesList, raletters, Minigame, CRALettersCore) \
    ROW(MinigamesList, pipespuzzle, Minigame, CPipeMiniGameCore) \
    ROW(MinigamesList, pianolockpuzzle, Minigame, CPianoLockCore) \
    ROW(MinigamesList, photopuzzle, Minigame, CPhotoPuzzleCore) \
    ROW(MinigamesList, matchstickpuzzle, Minigame, CMatchstickPuzzleCore) \
    ROW(MinigamesList, mailsorting, Minigame, CMailSortingCore) \
    ROW(MinigamesList, hatfishing, Minigame, CHatFishingCore) \
    ROW(MinigamesList, firstaidfitpuzzle, Minigame, CFirstAidFitPuzzleCore) \
    ROW(MinigamesList, findthecounterfeit, Minigame, CFindTheCounterfeitCore) \
    ROW(MinigamesList, doorhandle, Minigame, CDoorHandleCore) \
    ROW(MinigamesList, dividewine, Minigame, CDivideWineCore) \
    ROW(MinigamesList, cryptographicsequenser, Minigame, CCryptographicSequencerCore) \
    ROW(MinigamesList, coinpuzzle, Minigame, CCoinPuzzleCore)

// Backs: 71 rows.
#define QUENLITH_ROWS_Backs(ROW) \
    ROW(Backs, WR_Spark, Animation, _) \
    ROW(Backs, WirelessRoom_light, SelfPlaying, _) \
    ROW(Backs, WHB_Back, SelfPlaying, _) \
    ROW(Backs, Verandah_light_2, SelfPlaying, _) \
    ROW(Backs, Verandah_light_1, SelfPlaying, _) \
    ROW(Backs, TR_yellow, SelfPlaying, _) \
    ROW(Backs, TR_Steam, Animation, _) \
    ROW(Backs, TR_Dust, SelfPlaying, _) \
    ROW(Backs, TR_blue, SelfPlaying, _) \
    ROW(Backs, TCGR_Light_4, SelfPlaying, _) \
    ROW(Backs, TCGR_Light_3, SelfPlaying, _) \
    ROW(Backs, TCGR_Light_2, SelfPlaying, _) \
    ROW(Backs, TCGR_Light_1, SelfPlaying, _) \
    ROW(Backs, TCGR_Dog, SelfPlaying, _) \
    ROW(Backs, SB_Steam, SelfPlaying, _) \
    ROW(Backs, SB_light, SelfPlaying, _) \
    ROW(Backs, SB_doorslight, SelfPlaying, _) \
    ROW(Backs, REC_Light3, SelfPlaying, _) \
    ROW(Backs, REC_Light2, SelfPlaying, _) \
    ROW(Backs, REC_Light1, SelfPlaying, _) \
    ROW(Backs, REC_Lamp, SelfPlaying, _) \
    ROW(Backs, RAWR_Light, SelfPlaying, _) \
    ROW(Backs, PR_walllight, SelfPlaying, _) \
    ROW(Backs, PR_tablelight, SelfPlaying, _) \
    ROW(Backs, PO_Bell, Animation, _) \
    ROW(Backs, MR_tablelight, SelfPlaying, _) \
    ROW(Backs, MR_lamplight, SelfPlaying, _) \
    ROW(Backs, MR_candlelight, SelfPlaying, _) \
    ROW(Backs, MR_candlefair, SelfPlaying, _) \
    ROW(Backs, it_b_9, SelfPlaying, _) \
    ROW(Backs, it_b_8, SelfPlaying, _) \
    ROW(Backs, it_b_7, SelfPlaying, _) \
    ROW(Backs, it_b_6, SelfPlaying, _) \
    ROW(Backs, it_b_5, SelfPlaying, _) \
    ROW(Backs, it_b_3, SelfPlaying, _) \
    ROW(Backs, it_b_2, SelfPlaying, _) \
    ROW(Backs, it_b_1, SelfPlaying, _) \
    ROW(Backs, FWD_light, SelfPlaying, _) \
    ROW(Backs, FirstClassBaggage_lightoff, Animation, _) \
    ROW(Backs, FirstClassBaggage_light2, SelfPlaying, _) \
    ROW(Backs, FirstClassBaggage_light, SelfPlaying, _) \
    ROW(Backs, FCS_light_3, SelfPlaying, _) \
    ROW(Backs, FCS_light_2, SelfPlaying, _) \
    ROW(Backs, FCS_light_1, SelfPlaying, _) \
    ROW(Backs, FCPS_light, SelfPlaying, _) \
    ROW(Backs, FCLounge_Main, SelfPlaying, _) \
    ROW(Backs, FCLounge_Fire, SelfPlaying, _) \
    ROW(Backs, FCLounge_Candles, SelfPlaying, _) \
    ROW(Backs, FCG6_light, SelfPlaying, _) \
    ROW(Backs, FCG_Fire4, Animation, _) \
    ROW(Backs, FCG_Fire3, Animation, _) \
    ROW(Backs, FCG_Fire2, Animation, _) \
    ROW(Backs, FCG_Fire1, Animation, _) \
    ROW(Backs, FCB6_light, SelfPlaying, _) \
    ROW(Backs, FCB6_BackLight, SelfPlaying, _) \
    ROW(Backs, FCB_stayrack, SelfPlaying, _) \
    ROW(Backs, FCB_sculpture, SelfPlaying, _) \
    ROW(Backs, FCB_par, Animation, _) \
    ROW(Backs, FCB_light, SelfPlaying, _) \
    ROW(Backs, FCB_lantern, SelfPlaying, _) \
    ROW(Backs, FCB_floor, SelfPlaying, _) \
    ROW(Backs, FCB_fallingrack, SelfPlaying, _) \
    ROW(Backs, FCB_fabric, SelfPlaying, _) \
    ROW(Backs, CR_Steam, Animation, _) \
    ROW(Backs, CR_Light_5, SelfPlaying, _) \
    ROW(Backs, CR_Light_4, SelfPlaying, _) \
    ROW(Backs, CR_Light_3, SelfPlaying, _) \
    ROW(Backs, CR_Light_2, SelfPlaying, _) \
    ROW(Backs, CR_Light_1, SelfPlaying, _) \
    ROW(Backs, CompassPlatform_light, SelfPlaying, _) \
    ROW(Backs, BD_light, SelfPlaying, _)

// InsetsAnim: 30 rows.
#define QUENLITH_ROWS_InsetsAnim(ROW) \
    ROW(InsetsAnim, insetWoodenPanel1, Inset, _) \
    ROW(InsetsAnim, insetWoodenPanel, Inset, _) \
    ROW(InsetsAnim, insetWhiskeyBox, Inset, _) \
    ROW(InsetsAnim, insetWardrobeLock, Inset, _) \
    ROW(InsetsAnim, insetWardrobe, Inset, _) \
    ROW(InsetsAnim, insetVerandahLetter, Inset, _) \
    ROW(InsetsAnim, insetTrunk, Inset, _) \
    ROW(InsetsAnim, insetThirdDrawer, Inset, _) \
    ROW(InsetsAnim, insetSliderBar, Inset, _) \
    ROW(InsetsAnim, insetSecondDrawer, Inset, _) \
    ROW(InsetsAnim, insetSafe, Inset, _) \
    ROW(InsetsAnim, insetPiano, Inset, _) \
    ROW(InsetsAnim, insetNoteOnTable, Inset, _) \
    ROW(InsetsAnim, insetNauticalLockA, Inset, _) \
    ROW(InsetsAnim, insetNauticalLock, Inset, _) \
    ROW(InsetsAnim, insetMedallion, Inset, _) \
    ROW(InsetsAnim, insetLetterFromGML, Inset, _) \
    ROW(InsetsAnim, insetLastJournalsPage, Inset, _) \
    ROW(InsetsAnim, insetLargeCandle, Inset, _) \
    ROW(InsetsAnim, insetHandPrint, Inset, _) \
    ROW(InsetsAnim, insetFourthDrawer, Inset, _) \
    ROW(InsetsAnim, insetFountain, Inset, _) \
    ROW(InsetsAnim, insetFloorGrate, Inset, _) \
    ROW(InsetsAnim, insetFirePlace, Inset, _) \
    ROW(InsetsAnim, insetCaptainPhoto, Inset, _) \
    ROW(InsetsAnim, insetBusWheel, Inset, _) \
    ROW(InsetsAnim, insetBlueprints2, Inset, _) \
    ROW(InsetsAnim, insetBlueprints, Inset, _) \
    ROW(InsetsAnim, insetBarrels, Inset, _) \
    ROW(InsetsAnim, insetAttache, Inset, _)

// JournalRecords: 3 rows.
#define QUENLITH_ROWS_JournalRecords(ROW) \
    ROW(JournalRecords, jpage_right, JournalPage, _) \
    ROW(JournalRecords, jpage_left, JournalPage, _) \
    ROW(JournalRecords, journalslidenote, Animation, _)

// Chapters: 7 rows.
#define QUENLITH_ROWS_Chapters(ROW) \
    ROW(Chapters, chapter6, ChapterMap, _) \
    ROW(Chapters, chapter5, ChapterMap, _) \
    ROW(Chapters, chapter4, ChapterMap, _) \
    ROW(Chapters, chapter3, ChapterMap, _) \
    ROW(Chapters, chapter2, ChapterMap, _) \
    ROW(Chapters, chapter1, ChapterMap, _) \
    ROW(Chapters, chapter0, ChapterMap, _)

// Items: 80 rows.
#define QUENLITH_ROWS_Items(ROW) \
    ROW(Items, gmlletter, Item, _) \
    ROW(Items, wrench, Item, _) \
    ROW(Items, whiskey, Item, _) \
    ROW(Items, waxkey, Item, _) \
    ROW(Items, tweezers, Item, _) \
    ROW(Items, tea_cups, Item, _) \
    ROW(Items, sugar, Item, _) \
    ROW(Items, step, Item, _) \
    ROW(Items, steambathskey, Item, _) \
    ROW(Items, spade, Item, _) \
    ROW(Items, sliced_lemon, Item, _) \
    ROW(Items, screwdriver, Item, _) \
    ROW(Items, screw, Item, _) \
    ROW(Items, satchel, Item, _) \
    ROW(Items, rope, Item, _) \
    ROW(Items, radiatorvalve, Item, _) \
    ROW(Items, radiatorpipe, Item, _) \
    ROW(Items, puzzle_piece, Item, _) \
    ROW(Items, puttyknife, Item, _) \
    ROW(Items, purse, Item, _) \
    ROW(Items, powderbrush, Item, _) \
    ROW(Items, pivot, Item, _) \
    ROW(Items, pistol, Item, _) \
    ROW(Items, pipe, Item, _) \
    ROW(Items, photo, Item, _) \
    ROW(Items, paperpiece, Item, _) \
    ROW(Items, pantrykey, Item, _) \
    ROW(Items, panelkey, Item, _) \
    ROW(Items, painreliever, Item, _) \
    ROW(Items, ovenmitts, Item, _) \
    ROW(Items, oil, Item, _) \
    ROW(Items, morguehandle, Item, _) \
    ROW(Items, medicalkey, Item, _) \
    ROW(Items, mailslotkey, Item, _) \
    ROW(Items, magnetfishingline, Item, _) \
    ROW(Items, magnet, Item, _) \
    ROW(Items, lighter2, Item, _) \
    ROW(Items, lighter, Item, _) \
    ROW(Items, lidkey, Item, _) \
    ROW(Items, lantern, Item, _) \
    ROW(Items, lamppiece3, Item, _) \
    ROW(Items, lamppiece23, Item, _) \
    ROW(Items, lamppiece2, Item, _) \
    ROW(Items, lamppiece13, Item, _) \
    ROW(Items, lamppiece12, Item, _) \
    ROW(Items, lamppiece1, Item, _) \
    ROW(Items, lampfull, Item, _) \
    ROW(Items, knife, Item, _) \
    ROW(Items, kindling, Item, _) \
    ROW(Items, key, Item, _) \
    ROW(Items, ItemBase, Plain, _) \
    ROW(Items, hat, Item, _) \
    ROW(Items, hammerhead, Item, _) \
    ROW(Items, hammerhandle, Item, _) \
    ROW(Items, hammer, Item, _) \
    ROW(Items, gauze, Item, _) \
    ROW(Items, forceps, Item, _) \
    ROW(Items, footlockerkey, Item, _) \
    ROW(Items, fishingrodline, Item, _) \
    ROW(Items, fishingrodfull, Item, _) \
    ROW(Items, fishingrod, Item, _) \
    ROW(Items, fishinglinehook, Item, _) \
    ROW(Items, fishingline1, Item, _) \
    ROW(Items, fishingline, Item, _) \
    ROW(Items, fishinghook, Item, _) \
    ROW(Items, firstaidkit, Item, _) \
    ROW(Items, firelog, Item, _) \
    ROW(Items, earring, Item, _) \
    ROW(Items, crowbar, Item, _) \
    ROW(Items, copperpot, Item, _) \
    ROW(Items, controlstick, Item, _) \
    ROW(Items, condenser, Item, _) \
    ROW(Items, coin, Item, _) \
    ROW(Items, clamp, Item, _) \
    ROW(Items, broken_handle, Item, _) \
    ROW(Items, blueprints, Item, _) \
    ROW(Items, binoculars, Item, _) \
    ROW(Items, bell, Item, _) \
    ROW(Items, axe, Item, _) \
    ROW(Items, attachekey, Item, _)

// Characters: 19 rows.
#define QUENLITH_ROWS_Characters(ROW) \
    ROW(Characters, WILLIAMTULLIMER, Portrait, _) \
    ROW(Characters, SOPHIAASHCOMBE, Portrait, _) \
    ROW(Characters, RICHARDBARTHOLOMEW, Portrait, _) \
    ROW(Characters, PURSERDUNSTERY, Portrait, _) \
    ROW(Characters, PROFESSORKELLGARDSCENE, Portrait, _) \
    ROW(Characters, PROFESSORKELLGARD, Portrait, _) \
    ROW(Characters, PLAYER, Portrait, _) \
    ROW(Characters, OFFICERTALBROOK, Portrait, _) \
    ROW(Characters, OFFICERWENDLOW, Portrait, _) \
    ROW(Characters, MRSAMBERLINE, Portrait, _) \
    ROW(Characters, MILESPETTIGROVE, Portrait, _) \
    ROW(Characters, JIMMYBRACKNEYSCENE, Portrait, _) \
    ROW(Characters, JIMMYBRACKNEY, Portrait, _) \
    ROW(Characters, FENWOLD, Portrait, _) \
    ROW(Characters, DAISYVENSTRY, Portrait, _) \
    ROW(Characters, CHARLESQUARRIN, Portrait, _) \
    ROW(Characters, CAPTAINPENRICK, Portrait, _) \
    ROW(Characters, TIBERIOSCENE, Portrait, _) \
    ROW(Characters, TIBERIO, Portrait, _)
