/*
 * Walks a component tree and reports labels whose text reads as an id. CheckNoRawIds starts
 * CollectFaults at the root, which passes each shown label's text to LooksLikeTextId. Two patterns
 * decide by shape alone, the third also asks the text table.
 */
#include "support/TextIdCheck.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "support/PixelCheck.h"

#include <regex>

namespace testsupport {

namespace {

bool Matches(const std::wstring& text, const wchar_t* pattern) { return std::regex_match(text, std::wregex(pattern)); }

// The table gives that id, in one of the groups the game's words come from, other words.
bool IsIdOfOtherWords(const std::wstring& text)
{
    for (const wchar_t* group : {L"Texts", L"UI"}) {
        const Core::TextRecord record = Core::FindTextRecord(text, group);
        // An id whose own text is the same word does not count here.
        if (!record.id.empty() && record.text != text) return true;
    }
    return false;
}

void CollectFaults(const Core::THolder<Core::CComponent>& part, std::vector<std::string>& faults)
{
    // A part not shown ends the descent, its children included.
    if (!part || !PixelCheck::Shown(*part)) return;
    if (const auto label = Core::DynamicCast<Core::CLabel>(part)) {
        if (LooksLikeTextId(label->GetText()))
            faults.push_back(PixelCheck::PathOf(*label) + " shows the text id \"" + Core::WideToUtf8(label->GetText()) +
                             "\"");
        return;
    }
    if (const auto container = Core::DynamicCast<Core::CContainer>(part))
        for (const auto& child : container->GetChildren())
            CollectFaults(child, faults);
}

} // namespace

bool LooksLikeTextId(const std::wstring& text)
{
    if (Matches(text, L"[A-Za-z][A-Za-z0-9]*\\.[A-Za-z0-9_]+")) return true;
    if (Matches(text, L"[A-Za-z0-9]+(_[A-Za-z0-9]+)+")) return true;
    // "HiddenObjectPlay" matches as Hidden, Object, Play; "Play" has no second capital and fails
    // before the table is asked.
    return Matches(text, L"[A-Za-z][a-z0-9]+([A-Z][a-z0-9]*)+") && IsIdOfOtherWords(text);
}

std::vector<std::string> CheckNoRawIds(const Core::THolder<Core::CComponent>& root)
{
    std::vector<std::string> faults;
    CollectFaults(root, faults);
    return faults;
}

std::vector<std::string> CheckNoRawIds(const Core::THolder<Core::UI::CScreenBase>& screen)
{
    // The conversion picks the other overload; passing the screen unchanged would call this one
    // again without end.
    return CheckNoRawIds(Core::THolder<Core::CComponent>(screen));
}

} // namespace testsupport
