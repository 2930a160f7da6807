// Each chapter's first room writes its page into the journal: every journal action of the demo's
// scene data names an entry of the journal, so that the journal opens on that page and shows it.
#include "support/CampaignKit.h"
#include "game/scene/ScriptSteps.h"

#include <set>

using namespace State;

namespace {

class JournalPagesTest : public campaigntest::CampaignRunTest {};

TEST_F(JournalPagesTest, EveryJournalActionOfTheDemoNamesAnEntry)
{
    StartProgram();
    std::set<std::size_t> pages;
    int actions = 0;
    for (const auto& [key, scene] : CGameData::Instance().scenes)
        for (const auto& [event, group] : scene.groups)
            for (const GroupItem& action : group.items) {
                if (action.kind != 13) continue;
                ++actions;
                const auto entry = ISpy::FindJournalEntry(action.name, ISpy::JournalMatch::UpperCasePrefix);
                EXPECT_TRUE(entry) << key << ": \"" << action.name << "\" names no journal entry";
                if (entry) pages.insert(*entry);
            }
    EXPECT_GE(actions, 5) << "a page for each chapter that has one";
    EXPECT_EQ(static_cast<int>(pages.size()), actions) << "each action writes a page of its own";
}

} // namespace
