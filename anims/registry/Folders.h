#pragma once
#include "anims/registry/ResourceFolder.h"
#include "core2/Animation.h"
#include "core2/Container.h"

// Bases of the folders whose classes derive from hand-written game classes (complete where a typed
// lookup is made).
namespace Screens {
class CCutScene;
}
namespace ISpy {
class CPlaceHolderAnimation;
}
namespace Minigames {
class CMiniGameCoreBase;
}
namespace ISpy {
class CInventoryItem;
}
namespace ISpy {
class CDlgCharacter;
}
namespace ISpy {
class CInsetAnim;
}
namespace Screens {
class CShipMapBase;
}

namespace Anims {

// The 17 name folders, each with the closest base that all of its classes share. Each enters its
// classes in Register (catalogue/<Folder>.cpp), one line per class.
struct CutScenes : Anims::CResourceFolder<CutScenes> {
    using Base = ::Screens::CCutScene;
    void Register();
};
struct JImages : Anims::CResourceFolder<JImages> {
    using Base = Core::CContainer;
    void Register();
};
struct Animations : Anims::CResourceFolder<Animations> {
    using Base = ::ISpy::CPlaceHolderAnimation;
    void Register();
};
struct AWD_NauticalLock : Anims::CResourceFolder<AWD_NauticalLock> {
    using Base = Core::CContainer;
    void Register();
};
struct PianoButtons : Anims::CResourceFolder<PianoButtons> {
    using Base = Core::CContainer;
    void Register();
};
struct SlideButtons : Anims::CResourceFolder<SlideButtons> {
    using Base = Core::CContainer;
    void Register();
};
struct FirstAidFitPipes : Anims::CResourceFolder<FirstAidFitPipes> {
    using Base = Core::CContainer;
    void Register();
};
struct RushHourPuzzle : Anims::CResourceFolder<RushHourPuzzle> {
    using Base = Core::CContainer;
    void Register();
};
struct FlashCards : Anims::CResourceFolder<FlashCards> {
    using Base = Core::CAnimation;
    void Register();
};
struct MailSorting : Anims::CResourceFolder<MailSorting> {
    using Base = Core::CContainer;
    void Register();
};
struct MinigamesList : Anims::CResourceFolder<MinigamesList> {
    using Base = ::Minigames::CMiniGameCoreBase;
    void Register();
};
struct Backs : Anims::CResourceFolder<Backs> {
    using Base = Core::CAnimation;
    void Register();
};
struct InsetsAnim : Anims::CResourceFolder<InsetsAnim> {
    using Base = ISpy::CInsetAnim;
    void Register();
};
struct JournalRecords : Anims::CResourceFolder<JournalRecords> {
    using Base = Core::CAnimation;
    void Register();
};
struct Chapters : Anims::CResourceFolder<Chapters> {
    using Base = Screens::CShipMapBase;
    void Register();
};
struct Items : Anims::CResourceFolder<Items> {
    using Base = ::ISpy::CInventoryItem;
    void Register();
};
struct Characters : Anims::CResourceFolder<Characters> {
    using Base = ::ISpy::CDlgCharacter;
    void Register();
};

} // namespace Anims
