// Every item the row can hold is labelled, when pointed at, with its name as the item texts give
// it: never the journal's task that shares its key ("Find a powder brush" over the brush's card).
#include "anims/registry/Folders.h"
#include "core2/StringUtils.h"
#include "core2/TextTable.h"
#include "game/scene/InventoryController.h"
#include "support/DemoContentTest.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

// The ids and texts of one of the demo's text files, read as written.
std::map<std::string, std::string> TextsOf(const std::string& file)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR "/content/data/") + file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::map<std::string, std::string> texts;
    const std::regex record("ID=\"([^\"]+)\" Text=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), record); it != std::sregex_iterator(); ++it)
        texts[(*it)[1]] = (*it)[2];
    return texts;
}

class ItemNamesNotTasksTest : public testsupport::DemoContentTest {};

TEST_F(ItemNamesNotTasksTest, EveryItemIsLabelledWithItsName)
{
    const auto names = TextsOf("itemtexts.xml");
    const auto tasks = TextsOf("journal.xml");
    ASSERT_FALSE(names.empty());
    (void)Anims::Items::Create(""); // a folder registers on its first lookup
    for (const std::string& id : Anims::Items::GetRegisteredKeys()) {
        if (id == "ItemBase") continue;
        SCOPED_TRACE(id);
        const auto item = ISpy::CreateInventoryItem(id, 1);
        ASSERT_TRUE(item);
        const std::string label = Core::WideToUtf8(item->GetToolTipText());
        const auto name = names.find("Texts." + id);
        ASSERT_NE(name, names.end()) << "no name in the item texts";
        EXPECT_EQ(label, name->second);
        EXPECT_EQ(tasks.count("Texts." + id), 0u) << "a journal task shares the item's key";
        item->Remove(false); // its parts hold it back until it leaves, as the row would let it
    }
}

} // namespace
