#pragma once
#include "anims/registry/ResourceFolder.h"
#include "core2/Animation.h"
#include "core2/Container.h"

namespace Anims {

// The 17 name folders, each with the closest base on this floor that all of its classes share (a
// folder of classes over a game base is a folder of containers: the game names its own class at
// the lookup). The catalogue hands each its registration
// (catalogue/<Folder>.cpp, one line per class).
struct CutScenes : Anims::CResourceFolder<CutScenes> {
    using Base = Core::CContainer;
};
struct JImages : Anims::CResourceFolder<JImages> {
    using Base = Core::CContainer;
};
struct Animations : Anims::CResourceFolder<Animations> {
    using Base = Core::CContainer;
};
struct AWD_NauticalLock : Anims::CResourceFolder<AWD_NauticalLock> {
    using Base = Core::CContainer;
};
struct PianoButtons : Anims::CResourceFolder<PianoButtons> {
    using Base = Core::CContainer;
};
struct SlideButtons : Anims::CResourceFolder<SlideButtons> {
    using Base = Core::CContainer;
};
struct FirstAidFitPipes : Anims::CResourceFolder<FirstAidFitPipes> {
    using Base = Core::CContainer;
};
struct RushHourPuzzle : Anims::CResourceFolder<RushHourPuzzle> {
    using Base = Core::CContainer;
};
struct FlashCards : Anims::CResourceFolder<FlashCards> {
    using Base = Core::CAnimation;
};
struct MailSorting : Anims::CResourceFolder<MailSorting> {
    using Base = Core::CContainer;
};
struct MinigamesList : Anims::CResourceFolder<MinigamesList> {
    using Base = Core::CContainer;
};
struct Backs : Anims::CResourceFolder<Backs> {
    using Base = Core::CAnimation;
};
struct InsetsAnim : Anims::CResourceFolder<InsetsAnim> {
    using Base = Core::CContainer;
};
struct JournalRecords : Anims::CResourceFolder<JournalRecords> {
    using Base = Core::CAnimation;
};
struct Chapters : Anims::CResourceFolder<Chapters> {
    using Base = Core::CContainer;
};
struct Items : Anims::CResourceFolder<Items> {
    using Base = Core::CContainer;
};
struct Characters : Anims::CResourceFolder<Characters> {
    using Base = Core::CContainer;
};

} // namespace Anims
