#include "support/PuzzleDrags.h"
#include "support/DoorHandleRoute.h"
#include "support/PixelCheck.h"
#include "support/PuzzleParts.h"
#include "support/RadioWheelCircle.h"

#include "game/minigames/CryptographicSequencerCore.h"
#include "game/minigames/MatchstickPuzzleCore.h"
#include "game/minigames/PhotoPuzzleCore.h"

#include <algorithm>

namespace testsupport::puzzledrags {
namespace {

using Core::Vector2;
using Core_ = Minigames::CMiniGameCoreBase;

// Halfway between the two parts' middles.
Vector2 Between(Core_& c, const char* a, const char* b) { return (PartCentre(c, a) + PartCentre(c, b)) * 0.5f; }

DragEnds FirstAidDrag(Core_& c) { return {PartCentre(c, "piece 5"), {700, 600}}; }

// The first wheel dragged a third of a turn round, well outside its rim.
DragEnds RadioDrag(Core_& c)
{
    const Vector2 centre = blindplay::WheelPivot(dynamic_cast<Minigames::CCryptographicSequencerCore&>(c), 0);
    return {blindplay::OnWheelCircle(centre, -90), blindplay::OnWheelCircle(centre, 30)};
}

DragEnds CoinRowDrag(Core_& c) { return {Between(c, "coin 0", "coin 1"), Between(c, "free place 8", "free place 9")}; }

DragEnds ShipsDrag(Core_& c) { return {PartCentre(c, "ship 1"), PartCentre(c, "ship 1") + Vector2{76, 0}}; }

// The last loose piece into its place, which completes the photo.
DragEnds PhotoDrag(Core_& c)
{
    const auto& pieces = dynamic_cast<Minigames::CPhotoPuzzleCore&>(c).Pieces();
    const auto loose = std::find_if(pieces.begin(), pieces.end(), [](const auto& p) { return !p->placed; });
    if (loose == pieces.end()) return {};
    return {kScreenCentre + (*loose)->component->GetPosition(), kScreenCentre + (*loose)->target};
}

DragEnds MatchesDrag(Core_& c)
{
    const auto& slots = dynamic_cast<Minigames::CMatchstickPuzzleCore&>(c).SlotPositions();
    return {kScreenCentre + slots[0][3], kScreenCentre + slots[1][7]};
}

DragEnds CounterfeitDrag(Core_& c) { return {PartCentre(c, "coin on place 0"), PartCentre(c, "left pan")}; }

// A pair lifted and carried round the disc.
DragEnds TrunkLockDrag(Core_& c) { return {PartCentre(c, "coin 0"), PartCentre(c, "coin 3")}; }

// A loose screw carried to a hole, the screwdriver in hand.
DragEnds DoorHandleDrag(Core_& c)
{
    auto& core = dynamic_cast<Minigames::CDoorHandleCore&>(c);
    return {blindplay::LooseScrewAt(core, 3), blindplay::HoleAt(core, 3)};
}

// The letters and the rack take a press, then a press on the other: a drag from one to the other
// chooses the first.
DragEnds LettersDrag(Core_& c) { return {PartCentre(c, "tile 0"), PartCentre(c, "tile 1")}; }

DragEnds MailRackDrag(Core_& c) { return {PartCentre(c, "letter 0,0"), PartCentre(c, "letter 1,0")}; }

} // namespace

// Constant-initialised, so that the tests' tables may copy them as they are built.
constinit const PuzzleDrag kFirstAid{"FirstAid", "firstaidfitpuzzle-devdone-0", &FirstAidDrag};
constinit const PuzzleDrag kRadio{"Radio", "cryptographicsequenser-devdone-0", &RadioDrag};
constinit const PuzzleDrag kCoinRow{"CoinRow", "coinpuzzle-devdone-0", &CoinRowDrag};
constinit const PuzzleDrag kShips{"Ships", "rushhourpuzzle-devdone-0", &ShipsDrag};
constinit const PuzzleDrag kPhoto{"Photo", "photopuzzle-devdone-0", &PhotoDrag, nullptr, true};
constinit const PuzzleDrag kMatches{"Matches", "matchstickpuzzle-devdone-0", &MatchesDrag};
constinit const PuzzleDrag kCounterfeit{"Counterfeit", "findthecounterfeit-devdone-0", &CounterfeitDrag};
constinit const PuzzleDrag kTrunkLock{"TrunkLock", "trunklockpuzzle-devdone-0", &TrunkLockDrag};
constinit const PuzzleDrag kDoorHandle{"DoorHandle", "doorhandle-devdone-0", &DoorHandleDrag, "screwdriver"};
constinit const PuzzleDrag kLetters{"Letters", "raletters-devdone-0", &LettersDrag};
constinit const PuzzleDrag kMailRack{"MailRack", "mailsorting-devdone-0", &MailRackDrag};

} // namespace testsupport::puzzledrags
