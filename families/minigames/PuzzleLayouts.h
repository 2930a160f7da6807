/*
 * Joins each puzzle's core class to a look through a single row list, so behaviour is inherited
 * from the core and the arrangement comes from the look. The core reaches what the look built
 * through two shared accessors: GetFrame finds the child in the "MinigamesAnim" role and hands it
 * over as the core frame type, and GetChildMap exposes the layout's children by name. A layout
 * adds code of its own only where its core asks for more, as hat fishing does with GetPlace.
 */
#pragma once
// The 17 puzzle layouts: each is its puzzle's core plus the look (the common frame, and the boards
// that the puzzle issues add), registered in MinigamesList under its key.
#include "anims/looks/BoardLayoutLooks.h"
#include "anims/looks/CounterfeitLayoutLooks.h"
#include "anims/looks/RadioHatLayoutLooks.h"
#include "anims/controls/Anchors.h"
#include "families/minigames/MinigamesAnim.h"
#include "families/minigames/PuzzleBoards.h"
#include "anims/pieces/RadioHatAidPieces.h"
#include "anims/registry/Generated.h"
#include "game/minigames/CoinPuzzleCore.h"
#include "game/minigames/CryptographicSequencerCore.h"
#include "game/minigames/DivideWineCore.h"
#include "game/minigames/DoorHandleCore.h"
#include "game/minigames/FindTheCounterfeitCore.h"
#include "game/minigames/FirstAidFitPuzzleCore.h"
#include "game/minigames/HatFishingCore.h"
#include "game/minigames/MailSortingCore.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "game/minigames/PhotoPuzzleCore.h"
#include "game/minigames/PianoLockCore.h"
#include "game/minigames/PipeMiniGameCore.h"
#include "game/minigames/RALettersCore.h"
#include "game/minigames/RushHourCore.h"
#include "game/minigames/SlidePuzzleCore.h"
#include "game/minigames/TrunkLockPuzzleCore.h"
#include "game/minigames/TubePuzzleCore.h"

namespace Anims {

// The two accessors of the core base that every layout answers.
#define QUENLITH_PUZZLE_LAYOUT_ACCESSORS \
    Core::THolder<::Minigames::CMiniGameCoreAnim>& GetFrame(Core::THolder<::Minigames::CMiniGameCoreAnim>& out) \
        override \
    { \
        return out = this->template GetRole<::Minigames::CMiniGameCoreAnim>(L"MinigamesAnim"); \
    } \
    ChildMap& GetChildMap() override { return this->GetNamedChildMap(); }

// Twelve of the 17 rows use kPuzzleLayoutLook, so a change to that look reaches twelve puzzles at
// once; the radio, wine, counterfeit, hat and tube rows each name their own. GetFrame assigns into
// the caller's holder and returns a reference to that holder, not to a temporary, so the result
// lasts as long as the caller keeps it. In the hat row GetPlace follows the shared accessors
// without a comma, which keeps both in one body argument.
#define QUENLITH_PUZZLE_LAYOUT_CLASSES(X) \
    X(Ccoinpuzzle, Minigames::CCoinPuzzleCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Ccryptographicsequenser, Minigames::CCryptographicSequencerCore, kRadioLayoutLook, \
      QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cdividewine, Minigames::CDivideWineCore, kWineLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cdoorhandle, Minigames::CDoorHandleCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cfindthecounterfeit, Minigames::CFindTheCounterfeitCore, kFindTheCounterfeitLayoutLook, \
      QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cfirstaidfitpuzzle, Minigames::CFirstAidFitPuzzleCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Chatfishing, Minigames::CHatFishingCore, kHatFishingLayoutLook, \
      QUENLITH_PUZZLE_LAYOUT_ACCESSORS QUENLITH_ROLE_GETTER(GetPlace, Anims::CPlace, L"Place")) \
    X(Cmailsorting, Minigames::CMailSortingCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cmatchstickpuzzle, Minigames::CMatchstickPuzzleCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cphotopuzzle, Minigames::CPhotoPuzzleCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cpianolockpuzzle, Minigames::CPianoLockCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cpipespuzzle, Minigames::CPipeMiniGameCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Craletters, Minigames::CRALettersCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Crushhourpuzzle, Minigames::CRushHourCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Cslidepuzzle, Minigames::CSlidePuzzleCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Ctrunklockpuzzle, Minigames::CTrunkLockPuzzleCore, kPuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS) \
    X(Ctubepuzzle, Minigames::CTubePuzzleCore, kTubePuzzleLayoutLook, QUENLITH_PUZZLE_LAYOUT_ACCESSORS)

// Each row derives from its core, and a base class must be a complete type, so forward
// declarations could not replace the core headers included above.
QUENLITH_PUZZLE_LAYOUT_CLASSES(QUENLITH_DECLARE_GENERATED)

} // namespace Anims
