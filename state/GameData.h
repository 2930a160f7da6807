#pragma once
// The game's fixed data from "gamedata.bin", the dialog lines, and the profile store. One global
// object (CGameData::Instance), filled at start-up and then read; only the profiles change.
#include "state/DialogData.h"
#include "state/GameDataRecords.h"
#include "state/Records.h"
#include "core2/InputStream.h"
#include "core2/OutputStream.h"
#include <string>
#include <vector>

namespace State {

class CGameData {
public:
    static CGameData& Instance();

    DialogMap dialogs;
    Core::TKeyedMap<TreeEntry, &TreeEntry::key> treeTable;
    Core::TKeyedMap<ShapeGroup, &ShapeGroup::key> shapeTable;
    std::vector<JournalEntry> journalEntries;
    std::vector<NodeRecord> nodeTable;
    Core::TKeyedMap<PointGroup, &PointGroup::key> pointTable;
    Core::TKeyedMap<DialogEndEvent, &DialogEndEvent::dialogId> dialogEndEvents;
    Core::TKeyedMap<InsetDef, &InsetDef::name> insets;
    Core::TKeyedMap<InventoryItemDef, &InventoryItemDef::name> inventoryItems;
    std::vector<ItemCombination> itemCombinations;
    GameStateRecord newGameState;
    Core::TKeyedMap<SceneDef, &SceneDef::sceneKey> scenes;
    ProfileMap profiles;
    std::wstring currentProfileName;

    // The lines of a dialog id (upper case); an unknown id gets an empty group.
    std::vector<DialogLine>& GetDialogLines(const std::wstring& id);
    // Appends one journal entry per text of the group "TEXTS" whose id begins with "JOURNAL_".
    void AppendJournalTexts();
};

// The 13 sections of "gamedata.bin" in order, field by field.
template <class F, class... R>
requires RecordsOf<CGameData, R...>
void Fields(F&& f, R&... r)
{
    f("dialogs", r.dialogs...);
    f("treeTable", r.treeTable...);
    f("shapeTable", r.shapeTable...);
    f("journalEntries", r.journalEntries...);
    f("nodeTable", r.nodeTable...);
    f("pointTable", r.pointTable...);
    f("dialogEndEvents", r.dialogEndEvents...);
    f("insets", r.insets...);
    f("inventoryItems", r.inventoryItems...);
    f("itemCombinations", r.itemCombinations...);
    f("newGameState", r.newGameState...);
    f("scenes", r.scenes...);
    f("profiles", r.profiles...);
    f("currentProfileName", r.currentProfileName...);
}

// Reads "gamedata.bin" from the stream into the global game data, section by section: the sections
// before a damaged one are loaded, the damaged one and those after it stay as they were (empty at
// start-up), and false is returned with the damaged section's name.
bool LoadGameData(Core::CInputStream& in);
bool LoadGameData(Core::CInputStream& in, CGameData& target, std::string* damagedSection = nullptr);
// Opens the file (a real path) and loads it; false when it is missing, unreadable or damaged.
bool LoadGameDataFile(const std::string& path, std::string* damagedSection = nullptr);
// The writer used by the data tools and tests (the game never writes this file).
void WriteGameData(const CGameData& data, Core::COutputStream& out);
// Appends the lines of "Data\Dialogs.xml" to the global game data's dialogs.
void LoadDialogsXml();

} // namespace State
