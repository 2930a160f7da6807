#pragma once
#include "anims/registry/ResourceFolder.h"
#include "core2/Animation.h"
#include "core2/Container.h"

// Bases of the folders whose classes derive from hand-written game classes (complete where a typed
// lookup is made).
namespace Screens { class CCutScene; }
namespace ISpy { class CPlaceHolderAnimation; }
namespace Minigames { class CMiniGameCoreBase; }
namespace ISpy { class CInventoryItem; }
namespace ISpy { class CDlgCharacter; }
namespace ISpy { class CInsetAnim; }
namespace Screens { class CShipMapBase; }

namespace Anims {

// The 17 name folders, each with the closest base that all of its classes share. Each enters its
// classes in Register (catalogue/<Folder>.cpp), one line per class.
struct CutScenes : Core::CResourceFolder<CutScenes> {
    using Base = ::Screens::CCutScene;
    void Register();
};
struct JImages : Core::CResourceFolder<JImages> {
    using Base = Core::CContainer;
    void Register();
};
struct Animations : Core::CResourceFolder<Animations> {
    using Base = ::ISpy::CPlaceHolderAnimation;
    void Register();
};
struct AWD_NauticalLock : Core::CResourceFolder<AWD_NauticalLock> {
    using Base = Core::CContainer;
    void Register();
};
struct PianoButtons : Core::CResourceFolder<PianoButtons> {
    using Base = Core::CContainer;
    void Register();
};
struct SlideButtons : Core::CResourceFolder<SlideButtons> {
    using Base = Core::CContainer;
    void Register();
};
struct FirstAidFitPipes : Core::CResourceFolder<FirstAidFitPipes> {
    using Base = Core::CContainer;
    void Register();
};
struct RushHourPuzzle : Core::CResourceFolder<RushHourPuzzle> {
    using Base = Core::CContainer;
    void Register();
};
struct FlashCards : Core::CResourceFolder<FlashCards> {
    using Base = Core::CAnimation;
    void Register();
};
struct MailSorting : Core::CResourceFolder<MailSorting> {
    using Base = Core::CContainer;
    void Register();
};
struct MinigamesList : Core::CResourceFolder<MinigamesList> {
    using Base = ::Minigames::CMiniGameCoreBase;
    void Register();
};
struct Backs : Core::CResourceFolder<Backs> {
    using Base = Core::CAnimation;
    void Register();
};
struct InsetsAnim : Core::CResourceFolder<InsetsAnim> {
    using Base = ISpy::CInsetAnim;
    void Register();
};
struct JournalRecords : Core::CResourceFolder<JournalRecords> {
    using Base = Core::CAnimation;
    void Register();
};
struct Chapters : Core::CResourceFolder<Chapters> {
    using Base = Screens::CShipMapBase;
    void Register();
};
struct Items : Core::CResourceFolder<Items> {
    using Base = ::ISpy::CInventoryItem;
    void Register();
};
struct Characters : Core::CResourceFolder<Characters> {
    using Base = ::ISpy::CDlgCharacter;
    void Register();
};

} // namespace Anims
