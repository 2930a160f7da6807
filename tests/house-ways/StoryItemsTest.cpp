// The story's own item and object ids are rows of the story rules: each rule answers for its own
// ids only, and the scene parts that act on them name none.
#include "game/scene/StoryRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Looks up story ids in the rule tables, then searches the text of scene sources for such ids. The
// first test asks for ids that have a rule and for others, some close to them, that must have
// none. The second reads its files from the source directory at run time, so it needs the source
// tree beside the built program. A file that names a listed id, or that cannot be opened, fails
// it.
TEST(StoryItems, EachRuleAnswersForItsOwnIds)
{
    EXPECT_TRUE(ISpy::TeachesInventory("attachekey"));
    EXPECT_TRUE(ISpy::IsSlidePuzzlePiece("puzzle_piece"));
    EXPECT_TRUE(ISpy::GlintsInHand("it_rope"));
    const ISpy::CounterGlintRule* door = ISpy::FindCounterGlint("ProfessorsRoom_0", "it_door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->counter, 1);
    EXPECT_STREQ(door->particle, "BlikA");
    // The room is part of the key: the same object in another room has no rule.
    EXPECT_EQ(ISpy::FindCounterGlint("ProfessorsRoom_1", "it_door"), nullptr);

    const struct {
        const char* item;
        bool left, notWhenUsedOnObject, closesRow;
    } floating[] = {
        {"earring", true, false, false}, {"purse", true, false, true},  {"binoculars", true, false, false},
        {"lighter2", true, false, true}, {"photo", true, false, false}, {"condenser", false, false, false},
        {"hat", false, true, false},
    };
    for (const auto& f : floating) {
        SCOPED_TRACE(f.item);
        const ISpy::FloatingItemRule* rule = ISpy::FindFloatingItem(f.item);
        // The condenser has no flag set and still must have a rule, so a missing rule and a rule
        // without flags are different answers.
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->left, f.left);
        EXPECT_EQ(rule->notWhenUsedOnObject, f.notWhenUsedOnObject);
        EXPECT_EQ(rule->closesRow, f.closesRow);
    }

    // Longer and shorter forms of known ids show that the whole id must match. The door has a
    // counter glint, yet the other rules must not answer for it.
    for (const char* other : {"attachekey2", "", "it_ropes", "rope", "lighter", "it_door", "whiskey"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(ISpy::TeachesInventory(other));
        EXPECT_FALSE(ISpy::IsSlidePuzzlePiece(other));
        EXPECT_FALSE(ISpy::GlintsInHand(other));
        EXPECT_EQ(ISpy::FindFloatingItem(other), nullptr);
    }
}

// The ids of `ids` that the source file names, quoted, separated by spaces.
std::string IdsNamedIn(const std::string& file, const std::vector<std::string>& ids)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR "/") + file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading through the buffer iterators leaves the stream's state as opening set it, so the
    // stream tests false here when the file did not open. The marker then fails the caller's
    // comparison with an empty string, which an unread text would otherwise pass.
    std::string named = in ? "" : "(unread)";
    // The quotes make an id match as a whole literal, so it_rope is not found inside "it_ropes".
    for (const std::string& id : ids)
        if (text.find('"' + id + '"') != std::string::npos) named += " " + id;
    return named;
}

TEST(StoryItems, TheScenePartsNameNoItemOfTheStory)
{
    const std::vector<std::string> ids = {"attachekey", "puzzle_piece", "it_rope",   "it_door", "earring",
                                          "purse",      "lighter2",     "condenser", "hat"};
    for (const char* file : {"game/scene/InteractiveItemsActivation.cpp", "game/scene/InteractiveItemsFeedback.cpp",
                             "game/scene/InventoryStrategyFlights.cpp", "game/scene/InventoryStrategyPress.cpp",
                             "game/scene/InventoryStrategy.h"})
        EXPECT_EQ(IdsNamedIn(file, ids), "") << file;
}

} // namespace
