#pragma once
// Dialog lines by dialog id: first from "gamedata.bin", then "Data\Dialogs.xml" appended.
#include "state/RecordFields.h"
#include "core2/InputStream.h"
#include "core2/KeyedMap.h"
#include <string>
#include <vector>

namespace State {

// Fields in stream order (some of the game lists them as commands, speaker, text).
struct DialogLine {
    std::wstring speaker;  // character id, upper case ("PLAYER")
    std::wstring text;     // shown through the text table's key lookup
    std::wstring commands; // "KEY:value" items separated by ";"
};

struct DialogGroup {
    std::vector<DialogLine> lines;
    std::wstring id;
};

using DialogMap = Core::TKeyedMap<DialogGroup, &DialogGroup::id>;

template <class F, class... R>
requires RecordsOf<DialogLine, R...>
void Fields(F&& f, R&... r)
{
    f("speaker", r.speaker...);
    f("text", r.text...);
    f("commands", r.commands...);
}

template <class F, class... R>
requires RecordsOf<DialogGroup, R...>
void Fields(F&& f, R&... r)
{
    f("lines", r.lines...);
    f("id", r.id...);
}

// One group record of the game data's dialog section; false when the data failed the checks.
bool ReadDialogGroup(Core::CInputStream& in, DialogGroup& group);

// Appends the lines of "Data\Dialogs.xml" to the dialogs (normally the game data's table). A
// missing or broken document adds nothing more from the point of failure; nothing is reported.
void LoadDialogsXml(DialogMap& dialogs);

// The normalisation of one line element's attributes (UTF-8 in).
DialogLine MakeDialogLine(const std::string& speaker, const std::string& text, const std::string& localizedTextId,
                          const std::string& commands);
std::wstring NormaliseDialogId(const std::string& id);

} // namespace State
