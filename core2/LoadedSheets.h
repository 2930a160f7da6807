#pragma once
// The pictures loaded from files that are on the card now, so that those no screen holds any more
// can go when a screen has left (they load again when drawn). A picture the program has written
// into (greyed, drawn into) stays: a new load would lose what was written.
#include "core2/SheetBase.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Core {

class CLoadedSheets {
public:
    // Holders of a sheet that keep it for the program's life without drawing it (a table of
    // resources nobody else holds), by sheet; they do not count as holding the picture.
    using StandingHolders = std::unordered_map<const CSheetBase*, std::int32_t>;

    static CLoadedSheets& Instance();

    void Loaded(CSheetBase& sheet);
    // A blank picture the program made to draw into; listed only (it goes with its sheet).
    void Made(const CSheetBase& sheet) { m_blanks.insert(&sheet); }
    void Written(const CSheetBase& sheet);
    void Freed(const CSheetBase& sheet);

    void ScreenLeft() { m_screenLeft = true; }
    // Once per screen that left: true, and false again until the next one leaves.
    bool TakeScreenLeft();

    // Where the standing holders are counted (the program's table); none are counted without it.
    void SetStandingSource(StandingHolders (*source)()) { m_standing = source; }
    // What lets go of pictures before the sweep after a screen left (the program's font cache, over
    // the sheets: the fonts nothing holds, whose pictures are then unheld too).
    void SetBeforeSweep(void (*step)()) { m_beforeSweep = step; }

    // Frees the picture of every loaded, unwritten sheet whose only holders are the texture cache
    // and the standing ones. Returns how many went.
    std::size_t FreeUnheld(const StandingHolders& standing);
    // Once per screen that left (0 otherwise): the step before the sweep, then the same with the
    // standing holders from the source.
    std::size_t FreeUnheldAfterScreenLeft();
    // The same now, leaving the sweep a screen that left asked for to the next call above: the
    // screen may still be on its way out (held by its own update until that returns).
    std::size_t FreeUnheldNow();
    // Frees this one sheet's picture when it was loaded from a file and not written since; true
    // when it went.
    bool FreeLoaded(const CSheetBase& sheet);
    std::size_t Count() const { return m_sheets.size(); }
    // Every picture on the card now, loaded or made, one line each ("<file or blank> WxH, held N"
    // and whether the program wrote into it), sorted: what a memory report lists.
    std::vector<std::string> Listing() const;

private:
    struct Entry {
        CSheetBase* sheet;
        bool written; // by the program, since it was loaded
    };
    std::unordered_map<const CSheetBase*, Entry> m_sheets;
    std::unordered_set<const CSheetBase*> m_blanks;
    bool m_screenLeft = false;
    StandingHolders (*m_standing)() = nullptr;
    void (*m_beforeSweep)() = nullptr;
};

} // namespace Core
