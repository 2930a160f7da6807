/*
 * Checks how a reply is made from a dialog line: the text is cut into sentences, which are
 * gathered into pages up to a character limit, and the command string sets side and act. Splitting
 * and sentence ends are tested as free functions, then parsing through CReply, which leaves its
 * current page at the first one.
 */
#include "game/scene/Reply.h"
#include "game/scene/ReplyPages.h"
#include <gtest/gtest.h>

using namespace ISpy;
using namespace State;

namespace {

struct PagingCase {
    std::wstring text;
    int limit;
    std::vector<std::wstring> pages;
};

TEST(ReplyPagesTest, SentencesGatherIntoPagesWithinTheLimit)
{
    // 250 characters against a limit of 200: a sentence that is too long by itself gets its own
    // page and is not cut.
    const std::wstring longSentence = std::wstring(249, L'a') + L".";
    // Several limits fit the first page exactly: "Wait..." has 7 characters and "It is 3.5 knots."
    // has 16. The point inside 3.5 ends no sentence, and the space between two pages is dropped.
    const std::vector<PagingCase> cases = {
        {L"Hello Mr. Kellgard. How are you?", 200, {L"Hello Mr. Kellgard. How are you?"}},
        {L"Wait... What?", 200, {L"Wait... What?"}},
        {L"Wait... What?", 7, {L"Wait...", L"What?"}},
        {L"It is 3.5 knots. Fine.", 16, {L"It is 3.5 knots.", L"Fine."}},
        {L"He cried \"Stop!\" and ran. Then.", 25, {L"He cried \"Stop!\" and ran.", L"Then."}},
        {L"She said \"Go!\" Then left.", 14, {L"She said \"Go!\"", L"Then left."}},
        {longSentence, 200, {longSentence}},
        {L"One. Two.", 200, {L"One. Two."}},
        {L"No terminator here", 5, {L"No terminator here"}},
        {L"", 200, {}},
        {L"Dr. Fenwold! Yes? No\x3002Ok", 12, {L"Dr. Fenwold!", L"Yes? No\x3002Ok"}},
    };
    for (const auto& c : cases) {
        const auto text = std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(SplitIntoPages(c.text, c.limit), c.pages) << text << " at " << c.limit;
    }
}

TEST(ReplyPagesTest, OnlyTitlesEndNoSentence)
{
    EXPECT_FALSE(IsSentenceEnd(L"Hello Mr."));
    EXPECT_FALSE(IsSentenceEnd(L"Ask Mrs."));
    EXPECT_FALSE(IsSentenceEnd(L"Dr."));
    // Titles are matched with their case: "Mr." ends no sentence, "MR." does.
    EXPECT_TRUE(IsSentenceEnd(L"Ask MR."));
    EXPECT_TRUE(IsSentenceEnd(L"Done."));
}

struct CommandCase {
    std::wstring commands;
    CharacterPosition side;
    std::wstring act;
};

TEST(ReplyTest, CommandsSetSideAndAct)
{
    // Keys ignore case and may be longer words, and the last valid POS wins. A command with too
    // many parts (POS:L:X), without a value (ACT) or with an unknown key changes nothing. The act
    // keeps its spelling, as "Next" shows.
    const std::vector<CommandCase> cases = {
        {L"pos:r;act:intro", CharacterPosition::Right, L"intro"},
        {L"POS:left;POS:R;act:intro", CharacterPosition::Right, L"intro"},
        {L"POS:R;POS:left", CharacterPosition::Left, L""},
        {L"POSITION:Right;ACTION:Next", CharacterPosition::Right, L"Next"},
        {L"POS:L:X;ACT;ACT:leave", CharacterPosition::Unset, L"leave"},
        {L"", CharacterPosition::Unset, L""},
        {L";;KEY:value", CharacterPosition::Unset, L""},
    };
    for (const auto& c : cases) {
        CReply reply;
        reply.Parse(DialogLine{L"player", L"Hi.", c.commands});
        const auto text = std::string(c.commands.begin(), c.commands.end());
        EXPECT_EQ(reply.Side, c.side) << text;
        EXPECT_EQ(reply.Act, c.act) << text;
        EXPECT_EQ(reply.Speaker, L"PLAYER") << text;
        EXPECT_TRUE(reply.CurrentPage == reply.Pages.begin()) << text;
    }
}

TEST(ReplyTest, ANewReplyIsEmptyWithTheDefaultLimit)
{
    CReply reply;
    EXPECT_TRUE(reply.Pages.empty());
    // With no pages the current page is the end iterator, so it must not be dereferenced before a
    // parse has produced some.
    EXPECT_TRUE(reply.CurrentPage == reply.Pages.end());
    EXPECT_EQ(reply.PageLimit, 200);
    EXPECT_EQ(reply.Side, CharacterPosition::Unset);
}

} // namespace
