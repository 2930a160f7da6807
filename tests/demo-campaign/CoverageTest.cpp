// Nothing of the campaign's folders is silently missed: every registered inset, puzzle, cut scene,
// chapter map, portrait and Backs class is a met row of the coverage table or is named in its
// "not met yet" list, never both, and every row names a registered class.
#include "CampaignCoverage.h"
#include "anims/registry/Folders.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace campaigntest {
namespace {

// A folder registers on its first lookup; an empty key finds nothing and leaves nothing behind.
template <class Folder>
std::vector<std::string> KeysOf()
{
    (void)Folder::Create("");
    return Folder::GetRegisteredKeys();
}

std::map<std::string, std::vector<std::string>> RegisteredKeys()
{
    return {
        {"InsetsAnim", KeysOf<Anims::InsetsAnim>()}, {"MinigamesList", KeysOf<Anims::MinigamesList>()},
        {"CutScenes", KeysOf<Anims::CutScenes>()},   {"Chapters", KeysOf<Anims::Chapters>()},
        {"Characters", KeysOf<Anims::Characters>()}, {"Backs", KeysOf<Anims::Backs>()},
    };
}

std::string Name(const char* folder, const char* key) { return std::string(folder) + "/" + key; }

TEST(CampaignCoverage, EveryRegisteredClassIsMetOrListedAsNotMetYet)
{
    std::set<std::string> met, notMet;
    for (const CoverageRow& row : kCoverage)
        EXPECT_TRUE(met.insert(Name(row.folder, row.key)).second) << row.key;
    for (const NotMetRow& row : kNotMetYet) {
        EXPECT_TRUE(notMet.insert(Name(row.folder, row.key)).second) << row.key;
        EXPECT_FALSE(met.contains(Name(row.folder, row.key))) << row.key << " is met and listed as not met";
    }
    std::set<std::string> registered;
    for (const auto& [folder, keys] : RegisteredKeys()) {
        ASSERT_FALSE(keys.empty()) << folder;
        for (const std::string& key : keys) {
            const std::string name = folder + "/" + key;
            registered.insert(name);
            EXPECT_TRUE(met.contains(name) || notMet.contains(name))
                << name << " is met by no step of the campaign run";
        }
    }
    for (const std::string& name : met)
        EXPECT_TRUE(registered.contains(name)) << name << " is no registered class";
    for (const std::string& name : notMet)
        EXPECT_TRUE(registered.contains(name)) << name << " is no registered class";
}

} // namespace
} // namespace campaigntest
