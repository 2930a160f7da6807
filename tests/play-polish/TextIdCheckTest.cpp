// The check the campaign run puts every screen through: drawn words that are a text id.
#include "core2/Container.h"
#include "core2/FontCache.h"
#include "core2/Label.h"
#include "core2/StringUtils.h"
#include "support/DemoContentTest.h"
#include "support/TextIdCheck.h"

#include <gmock/gmock.h>

namespace {

using Core::THolder;
using testing::ElementsAre;
using testing::HasSubstr;

class TextIdCheckTest : public testsupport::DemoContentTest {};

TEST_F(TextIdCheckTest, TellsTextIdsFromWords)
{
    struct Case {
        const wchar_t* text;
        bool id;
    };
    // Shape alone does not settle each case: "HiddenObjectPlay" and "McAllister" are both single
    // camel-case words, yet only the first is an id. "Loading..." has dots and "SHPI" is all
    // capitals, and both count as words.
    const Case cases[] = {
        {L"TEXTS.pipespuzzle_hint_0", true},
        {L"Texts.JournalTutorial", true},
        {L"UI.BtnSkip", true},
        {L"coinpuzzle_entry_0", true},
        {L"raletters_hint_0", true},
        {L"HiddenObjectPlay", true},
        {L"MapTutorial2", true},
        {L"Skip", false},
        {L"Loading...", false},
        {L"Welcome aboard, Player!", false},
        {L"{0}/{1}", false},
        {L"Well done! Continue", false},
        {L"SHPI", false},
        {L"", false},
        {L"Don't show", false},
        // One camel-case word is words unless the table gives that id other words.
        {L"McAllister", false},
    };
    // A mismatch does not stop the loop, so one run reports each wrong case by its text.
    for (const Case& c : cases)
        EXPECT_EQ(testsupport::LooksLikeTextId(c.text), c.id) << Core::WideToUtf8(c.text);
}

// Three of the four labels hold an id, but only one of those is shown, so exactly one fault is
// expected.
TEST_F(TextIdCheckTest, NamesEachShownLabelThatShowsAnId)
{
    const THolder<Core::CContainer> root(new Core::CContainer());
    root->SetName(L"Root");
    // Hands the label back after adding it to the root, so that a caller can still hide or fade
    // it.
    const auto add = [&](const std::wstring& name, const std::wstring& text) {
        auto label =
            Core::CLabel::Create(Core::GetFont("fonts/none.bin"), text, 1, 6, 0xFFFFFFFF, 2, 2, 300, false, false);
        label->SetName(name);
        root->AddChild(THolder<Core::CComponent>(label));
        return label;
    };
    add(L"Words", L"Turn the valves.");
    add(L"Raw", L"TEXTS.dividewine_entry");
    // This label and the next cover the two ways of not being drawn, switched off and fully
    // transparent; a check that looked at the text alone would report both.
    add(L"Hidden", L"TEXTS.trunklockpuzzle_entry")->SetVisible(false);
    add(L"Faded", L"coinpuzzle_entry_0")->SetAlpha(0);
    const auto faults = testsupport::CheckNoRawIds(THolder<Core::CComponent>(root));
    // Stops the test unless there is exactly one fault, since front() below needs an element.
    ASSERT_THAT(faults, ElementsAre(HasSubstr("TEXTS.dividewine_entry")));
    // The fault has to carry the label's name as well as its text, so that the label can be found
    // on a screen.
    EXPECT_THAT(faults.front(), HasSubstr("Raw"));
    root->Remove(false); // a tree holds itself through its parents until it is removed
}

} // namespace
