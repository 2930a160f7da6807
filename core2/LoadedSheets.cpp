/*
 * Tracks which sheets have a picture on the card and frees those that nothing but the cache and
 * the standing holders keeps. Sheets report themselves through Loaded, Made, Written and Freed,
 * and the entries are plain pointers, so a sheet must report Freed before it is destroyed.
 * ScreenLeft only raises a flag; the sweep happens when FreeUnheldAfterScreenLeft is next called.
 */
#include "core2/LoadedSheets.h"

#include <algorithm>
#include <vector>

namespace Core {

CLoadedSheets& CLoadedSheets::Instance()
{
    // Never destroyed: sheets free their pictures from other globals' destructors at exit.
    static CLoadedSheets* const sheets = new CLoadedSheets();
    return *sheets;
}

// A sheet already listed keeps its entry, written mark included.
void CLoadedSheets::Loaded(CSheetBase& sheet) { m_sheets.emplace(&sheet, Entry{&sheet, false}); }

void CLoadedSheets::Written(const CSheetBase& sheet)
{
    // Sheets not loaded from a file, such as blanks, are ignored.
    if (auto it = m_sheets.find(&sheet); it != m_sheets.end()) it->second.written = true;
}

void CLoadedSheets::Freed(const CSheetBase& sheet)
{
    m_sheets.erase(&sheet);
    m_blanks.erase(&sheet);
}

std::vector<std::string> CLoadedSheets::Listing() const
{
    std::vector<std::string> lines;
    lines.reserve(m_sheets.size() + m_blanks.size());
    for (const auto& [key, entry] : m_sheets)
        lines.push_back(entry.sheet->Describe() + ", held " + std::to_string(entry.sheet->GetRefCount()) +
                        (entry.written ? ", written" : ""));
    for (const CSheetBase* sheet : m_blanks)
        lines.push_back(sheet->Describe() + ", held " + std::to_string(sheet->GetRefCount()));
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool CLoadedSheets::TakeScreenLeft()
{
    const bool left = m_screenLeft;
    m_screenLeft = false;
    return left;
}

std::size_t CLoadedSheets::FreeUnheldAfterScreenLeft()
{
    if (!TakeScreenLeft()) return 0;
    // Runs before the standing holders are counted, so references it releases no longer keep a
    // picture.
    if (m_beforeSweep) m_beforeSweep();
    return FreeUnheldNow();
}

std::size_t CLoadedSheets::FreeUnheldNow() { return FreeUnheld(m_standing ? m_standing() : StandingHolders{}); }

bool CLoadedSheets::FreeLoaded(const CSheetBase& sheet)
{
    const auto it = m_sheets.find(&sheet);
    if (it == m_sheets.end() || it->second.written) return false;
    it->second.sheet->Free(); // leaves the list through Freed
    return true;
}

std::size_t CLoadedSheets::FreeUnheld(const StandingHolders& standing)
{
    // Collected first, because Free erases the entry through Freed and would invalidate the
    // iterator of the loop over the map.
    std::vector<CSheetBase*> unheld;
    for (const auto& [key, entry] : m_sheets) {
        if (entry.written) continue;
        const auto it = standing.find(key);
        const std::int32_t standingCount = it == standing.end() ? 0 : it->second;
        // With two standing holders, a count of 3 or less is unheld and 4 means somebody else
        // still uses the sheet.
        if (entry.sheet->GetRefCount() <= 1 + standingCount) // the cache's own reference and the standing ones
            unheld.push_back(entry.sheet);
    }
    for (CSheetBase* sheet : unheld)
        sheet->Free();
    return unheld.size();
}

} // namespace Core
