/*
 * Turns the core of an open puzzle into a flat list of named pictures, for the pixel check to test
 * and for drags to find their ends by. A table pairs each core class with a collector; its rows
 * are tried from the top until a cast succeeds, and that collector appends the puzzle's pictures,
 * nearly all through one helper that drops null and hidden ones. The list is built afresh on each
 * call, so names and places follow the board as it stands. Callers look parts up by exact text, so
 * a changed prefix or numbering breaks them.
 */
#include "support/PuzzleParts.h"
#include "support/PixelCheck.h"

#include "core2/Rect.h"
#include <gtest/gtest.h>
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

using namespace Minigames;

namespace testsupport {
namespace {

using Parts = std::vector<PuzzlePart>;
using Hits = std::function<bool(const Core::Vector2&)>;

// Points on the border count as inside, on all four sides.
bool Inside(const Core::Rect& r, const Core::Vector2& p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// A picture that takes no presses (a screen, a pan, a hole's anchor) is aimed at over its whole box.
Hits WholeBox(const Core::THolder<Core::CComponent>& part)
{
    // The holder is captured by copy and the bounds are read at each test, so the box follows the
    // part if it moves after the list was built.
    return [part](const Core::Vector2& p) { return Inside(part->GetBounds(), p); };
}

// A null or hidden part is skipped without complaint, so collectors may pass optional parts
// unchecked. The absence shows up later, when PartCentre is asked for the name.
void Add(Parts& out, const std::string& name, const Core::THolder<Core::CComponent>& part, Hits hits = {})
{
    if (part && PixelCheck::Shown(*part)) out.push_back({name, part, std::move(hits)});
}

// The map's own keys become the part names. The hits maker is called even for a null part, which
// works with WholeBox because it only stores the holder; Add then drops the entry before any test
// runs.
template <class Map>
void AddMap(Parts& out, Map& map, Hits (*hits)(const Core::THolder<Core::CComponent>&) = nullptr)
{
    for (const auto& [name, part] : map)
        Add(out, name, part, hits ? hits(part) : Hits{});
}

// Core_ here is the element type of the list, anything a component holder can be made from.
// Numbers are positions in the list, so with entry 1 hidden the names run 0, 2, 3 and the rest
// keep theirs.
template <class Core_>
void AddNumbered(Parts& out, const std::string& kind, const std::vector<Core_>& parts)
{
    for (std::size_t i = 0; i < parts.size(); ++i)
        Add(out, kind + " " + std::to_string(i), Core::THolder<Core::CComponent>(parts[i]));
}

// Each piece of the list by the picture the member names ("coin 3").
template <class Piece, class Picture>
void AddPictures(Parts& out, const std::string& kind, const std::vector<Core::THolder<Piece>>& pieces,
                 Picture Piece::*picture)
{
    // Null entries are passed over but still counted, which ties a number to the piece's place in
    // the core's list.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]) Add(out, kind + " " + std::to_string(i), Core::THolder<Core::CComponent>((*pieces[i]).*picture));
}

// The free places of the arc are listed while the board shows, drawn or not: the gap a pair goes
// into must be seen.
void CoinParts(CCoinPuzzleCore& core, Parts& out)
{
    AddPictures(out, "coin", core.Coins(), &CCoinPuzzle::picture);
    if (!core.Background() || !PixelCheck::Shown(*core.Background())) return;
    // Pushed directly, since Add would drop a place that is not drawn; CheckPuzzleParts can then
    // report it. The index k addresses both lists, so the walk ends at the shorter one.
    for (std::size_t k = 0; k < core.Sockets().size() && k < core.SlotContents().size(); ++k)
        if (core.SlotContents()[k] == CCoinPuzzleCore::kEmpty && core.Sockets()[k])
            out.push_back({"free place " + std::to_string(k), Core::THolder<Core::CComponent>(core.Sockets()[k]), {}});
}

void TrunkParts(CTrunkLockPuzzleCore& core, Parts& out) { AddPictures(out, "coin", core.Coins(), &CCoin::picture); }

void SlideParts(CSlidePuzzleCore& core, Parts& out)
{
    // The outer index comes first in the name: "tile 2,0" is Pieces()[2][0].
    for (std::size_t c = 0; c < core.Pieces().size(); ++c)
        for (std::size_t r = 0; r < core.Pieces()[c].size(); ++r)
            Add(out, "tile " + std::to_string(c) + "," + std::to_string(r), core.Pieces()[c][r]);
    Add(out, "note", core.Note());
}

void CounterfeitParts(CFindTheCounterfeitCore& core, Parts& out)
{
    // Of a stack only the top coin can show.
    for (std::size_t p = 0; p < core.Places().size(); ++p)
        if (!core.Places()[p].empty()) Add(out, "coin on place " + std::to_string(p), core.Places()[p].back()->sprite);
    // The coins are already listed by now, so a core without scales still yields them.
    if (!core.Scales()) return;
    using Getter = CScalesAnim::Part& (CScalesAnim::*)(CScalesAnim::Part&);
    // Each getter fills the part handed to it, so one loop can read all five through member
    // pointers; the reference it returns is not needed.
    const std::pair<const char*, Getter> kScaleParts[] = {
        {"left pan", &CScalesAnim::GetLeftCup},
        {"right pan", &CScalesAnim::GetRightCup},
        {"left pan's shadow", &CScalesAnim::GetLeftShadow},
        {"right pan's shadow", &CScalesAnim::GetRightShadow},
        {"cup", &CScalesAnim::GetCup},
    };
    for (const auto& [name, get] : kScaleParts) {
        // Declared inside the loop so that each row starts from an empty part and nothing carries
        // over from the row before.
        CScalesAnim::Part part;
        (core.Scales().Get()->*get)(part);
        Add(out, name, part, part ? WholeBox(part) : Hits{});
    }
}

void RadioParts(CCryptographicSequencerCore& core, Parts& out)
{
    AddNumbered(out, "wheel", core.Wheels());
    // The green screen the two waves are drawn on (the layout's sixth picture).
    Core::THolder<Core::CComponent> screen;
    // The screen is found by its component name. If no child bears it, the holder stays empty and
    // Add leaves the screen out.
    for (const auto& child : core.GetChildren())
        if (child->GetName() == L"tempComponent5") screen = child;
    Add(out, "signal screen", screen, screen ? WholeBox(screen) : Hits{});
}

void HatParts(CHatFishingCore& core, Parts& out)
{
    Add(out, "hat", core.Hat());
    if (!core.Hat() || !core.CrossTarget()) return;
    // Where the cross lies over the hat the hat must still show through it.
    const auto hat = core.Hat();
    // Hat and cross are copied into locals for the lambda to capture, because it lives on in the
    // list after this call returns.
    const auto cross = core.CrossTarget();
    // The same hat picture goes in a second time, its points narrowed to those that pass the hat's
    // own hit test and also lie in the cross's box. PartCentre on this name still gives the middle
    // of the whole hat.
    Add(out, "hat under the cross", hat,
        [hat, cross](const Core::Vector2& p) { return hat->HitTest(p) && Inside(cross->GetBounds(), p); });
}

void DoorHandleParts(CDoorHandleCore& core, Parts& out)
{
    for (std::size_t i = 0; i < core.Screws().size(); ++i)
        Add(out, "screw " + std::to_string(i), core.Screws()[i]);
    if (!core.Board()) return;
    // A hole's anchor draws nothing: the board's picture under it must show there.
    Core::THolder<Core::CComponent> back;
    // Without a child of this name no hole is listed, as the loop below also requires it.
    for (const auto& child : core.Board()->GetChildren())
        if (child->GetName() == L"back") back = child;
    // A hole with a screw set in it is the screw's now.
    const auto filled = [&](const Core::Rect& hole) {
        // A hole counts as filled when a shown picture of some screw covers its middle: a hole
        // from 100 to 120 across and 40 to 60 down is tested at (110, 50). The test goes by what
        // is drawn, not by any record of which screw sits where.
        const Core::Vector2 centre((hole.left + hole.right) / 2, (hole.top + hole.bottom) / 2);
        for (const auto& screw : core.Screws()) {
            CHandleScrew::Part set, shadow, tight;
            screw->GetScrew1(set);
            screw->GetShadow1(shadow);
            screw->GetScrew2(tight);
            for (const auto* part : {&set, &shadow, &tight})
                if (*part && PixelCheck::Shown(**part) && Inside((*part)->GetBounds(), centre)) return true;
        }
        return false;
    };
    const auto& holes = core.Board()->GetEmptyPlaces();
    // The number is the index in GetEmptyPlaces(), so filling hole 0 does not rename hole 1. The
    // part listed is the board's back picture and only the hits mark the hole, so PartCentre on a
    // hole's name gives the middle of the back picture.
    for (std::size_t j = 0; j < holes.size() && back; ++j) {
        const auto hole = holes[j];
        if (!filled(hole->GetBounds()))
            Add(out, "hole " + std::to_string(j), back,
                [hole](const Core::Vector2& p) { return Inside(hole->GetBounds(), p); });
    }
}

void FirstAidParts(CFirstAidFitPuzzleCore& core, Parts& out)
{
    // Numbers follow RecordOrder(): "piece 5" is its sixth entry.
    AddPictures(out, "piece", core.RecordOrder(), &CFirstAidFitPipe::piece);
}

void PhotoParts(CPhotoPuzzleCore& core, Parts& out)
{
    AddPictures(out, "piece", core.Pieces(), &CPhotoPipe::component);
}

void RushHourParts(CRushHourCore& core, Parts& out) { AddPictures(out, "ship", core.Pieces(), &CRushHourPipe::look); }

void PianoParts(CPianoLockCore& core, Parts& out)
{
    // Each ring counts from 0, so the prefixes are what keep the names apart.
    AddNumbered(out, "left ring button", core.LeftPoints());
    AddNumbered(out, "big ring button", core.BigPoints());
    AddNumbered(out, "right ring button", core.RightPoints());
}

void PipeParts(CPipeMiniGameCore& core, Parts& out) { AddNumbered(out, "valve", core.Valves()); }

void TubeParts(CTubePuzzleCore& core, Parts& out)
{
    if (!core.TubeBoard()) return;
    // The three maps bring their own keys as names. PartCentre takes the first match, so a key
    // found in two maps would resolve to the earlier one.
    AddMap(out, core.TubeBoard()->GetSides());
    AddMap(out, core.TubeBoard()->GetUpperSides());
    AddMap(out, core.TubeBoard()->GetLowerSides());
}

void WineParts(CDivideWineCore& core, Parts& out)
{
    if (!core.Board()) return;
    AddMap(out, core.Board()->GetGlasses(), &WholeBox);
}

void MailParts(CMailSortingCore& core, Parts& out)
{
    // Named by outer then inner index, like the slide tiles; an empty cell is passed over and its
    // neighbours keep their names.
    for (std::size_t c = 0; c < core.Items().size(); ++c)
        for (std::size_t r = 0; r < core.Items()[c].size(); ++r)
            if (core.Items()[c][r])
                Add(out, "letter " + std::to_string(c) + "," + std::to_string(r), core.Items()[c][r]->GetPicture());
}

void LetterParts(CRALettersCore& core, Parts& out)
{
    for (std::size_t i = 0; i < core.Tiles().size(); ++i)
        if (core.Tiles()[i]) Add(out, "tile " + std::to_string(i), core.Tiles()[i]->GetPicture());
}

void MatchParts(CMatchstickPuzzleCore& core, Parts& out)
{
    AddPictures(out, "match", core.Sticks(), &CMatchstick::stick);
}

// The parts of the core when it is of that class; false when it is not.
template <class T>
bool Collect(CMiniGameCoreBase& core, Parts& out, void (*collect)(T&, Parts&))
{
    // The result tells whether the class matched, not whether anything was added: a matching core
    // with all its parts hidden gives true and an empty list, and the search stops there.
    auto* typed = dynamic_cast<T*>(&core);
    if (typed) collect(*typed, out);
    return typed != nullptr;
}

struct Kind {
    const char* key; // the puzzle's key, which names it in the faults
    bool (*collect)(CMiniGameCoreBase&, Parts&);
};

// Takes the collector as a template argument, so collectors with different parameter types all
// become functions of one signature that the table can point to.
template <class T, void (*F)(T&, Parts&)>
bool CollectAs(CMiniGameCoreBase& core, Parts& out)
{
    return Collect<T>(core, out, F);
}

// The first row whose cast succeeds wins, and a cast also succeeds for derived classes, so a class
// derived from another listed one must stand above it.
constexpr Kind kKinds[] = {
    {"coinpuzzle", &CollectAs<CCoinPuzzleCore, &CoinParts>},
    {"trunklockpuzzle", &CollectAs<CTrunkLockPuzzleCore, &TrunkParts>},
    {"slidepuzzle", &CollectAs<CSlidePuzzleCore, &SlideParts>},
    {"findthecounterfeit", &CollectAs<CFindTheCounterfeitCore, &CounterfeitParts>},
    {"cryptographicsequenser", &CollectAs<CCryptographicSequencerCore, &RadioParts>},
    {"hatfishing", &CollectAs<CHatFishingCore, &HatParts>},
    {"doorhandle", &CollectAs<CDoorHandleCore, &DoorHandleParts>},
    {"firstaidfitpuzzle", &CollectAs<CFirstAidFitPuzzleCore, &FirstAidParts>},
    {"photopuzzle", &CollectAs<CPhotoPuzzleCore, &PhotoParts>},
    {"rushhourpuzzle", &CollectAs<CRushHourCore, &RushHourParts>},
    {"pianolockpuzzle", &CollectAs<CPianoLockCore, &PianoParts>},
    {"pipespuzzle", &CollectAs<CPipeMiniGameCore, &PipeParts>},
    {"tubepuzzle", &CollectAs<CTubePuzzleCore, &TubeParts>},
    {"dividewine", &CollectAs<CDivideWineCore, &WineParts>},
    {"mailsorting", &CollectAs<CMailSortingCore, &MailParts>},
    {"raletters", &CollectAs<CRALettersCore, &LetterParts>},
    {"matchstickpuzzle", &CollectAs<CMatchstickPuzzleCore, &MatchParts>},
};

} // namespace

std::vector<PuzzlePart> PuzzleParts(CMiniGameCoreBase& core)
{
    Parts out;
    for (const Kind& kind : kKinds)
        if (kind.collect(core, out)) break;
    return out;
}

std::vector<std::string> CheckPuzzleParts(PixelCheck& check, CMiniGameCoreBase& core)
{
    std::string puzzle = "a puzzle";
    Parts parts;
    for (const Kind& kind : kKinds)
        if (kind.collect(core, parts)) {
            puzzle = kind.key;
            break;
        }
    std::vector<std::string> faults;
    for (const PuzzlePart& part : parts) {
        // Parts that came through Add were shown when collected, so this mainly serves the coin
        // row's free places. The visibility check still runs afterwards and may add faults of its
        // own.
        if (!PixelCheck::Shown(*part.part)) faults.push_back(puzzle + ": " + part.name + " is not drawn");
        for (std::string& fault : check.CheckVisible(puzzle + ": " + part.name, part.part, part.hits))
            faults.push_back(std::move(fault));
    }
    return faults;
}

Core::Vector2 PartCentre(Minigames::CMiniGameCoreBase& core, const std::string& name)
{
    for (const PuzzlePart& part : PuzzleParts(core))
        if (part.name == name) {
            // The middle of the bounding box: 100 to 140 across and 200 to 260 down gives (120,
            // 230). It need not be an opaque point of the picture.
            const Core::Rect b = part.part->GetBounds();
            return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
        }
    // This failure does not end the test, so the caller goes on with the point returned below. A
    // part that exists but is hidden ends up here too.
    ADD_FAILURE() << "no part named " << name;
    return {-100, -100};
}

} // namespace testsupport
