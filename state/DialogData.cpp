/*
 * Turns the dialog elements of an XML document into cleaned lines and appends each to the group of
 * its id. Attributes pass through MakeDialogLine and ids through NormaliseDialogId, so the text is
 * plain and differing spellings of an id meet in one group.
 */
#include "state/DialogData.h"
#include "state/RecordStream.h"
#include "core2/StringUtils.h"
#include "core2/Xml/XmlDocument.h"

namespace State {

bool ReadDialogGroup(Core::CInputStream& in, DialogGroup& group) { return ReadRecord(in, group); }

DialogLine MakeDialogLine(const std::string& speaker, const std::string& text, const std::string& localizedTextId,
                          const std::string& commands)
{
    DialogLine line;
    line.speaker = Core::Trim(Core::ToUpper(Core::Utf8ToWide(speaker)), L" ", 3);

    std::wstring t = Core::Trim(Core::Utf8ToWide(text), L" ", 3);
    t = Core::ReplaceAll(t, L"\u201C", L"\"");
    t = Core::ReplaceAll(t, L"\u201D", L"\"");
    t = Core::ReplaceAll(t, L"\u2019", L"'");
    t = Core::ReplaceAll(t, L"\u2018", L"'");
    t = Core::ReplaceAll(t, L"\u2026", L"...");
    // The id stands in only when nothing but spaces was given as text; it is stored untrimmed.
    line.text = t.empty() ? Core::Utf8ToWide(localizedTextId) : t;

    // Spaces go everywhere, even inside values: "A:1, B:2" becomes "A:1;B:2".
    std::wstring c = Core::ReplaceAll(Core::Utf8ToWide(commands), L" ", L"");
    line.commands = Core::ReplaceAll(c, L",", L";");
    return line;
}

std::wstring NormaliseDialogId(const std::string& id)
{
    // "Intro 1a" becomes "INTRO1A"; lookups by id need this form.
    return Core::ReplaceAll(Core::ToUpper(Core::Utf8ToWide(id)), L" ", L"");
}

void LoadDialogsXml(DialogMap& dialogs)
{
    try {
        Core::Xml::CXmlDocument doc;
        doc.LoadFile("Data\\Dialogs.xml");
        const Core::Xml::CXmlElement root = doc.FirstChildElement("dialogs");
        for (const Core::Xml::CXmlElement& element : root.Children()) {
            DialogLine line = MakeDialogLine(
                element.GetAttributeOrDefault("speaker", ""), element.GetAttributeOrDefault("text", ""),
                element.GetAttributeOrDefault("LocalizedTextId", ""), element.GetAttributeOrDefault("commands", ""));
            // An existing group is extended, so lines keep document order after those already
            // loaded.
            DialogGroup& group = Core::InsertKeyed(dialogs, NormaliseDialogId(element.GetAttributeOrDefault("id", "")));
            group.lines.push_back(std::move(line));
        }
    } catch (const Core::Xml::CXmlException&) {
        // A missing or broken document: what was appended stays, nothing more is added.
    }
}

} // namespace State
