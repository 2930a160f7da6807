/*
 * Types into a text box and checks its text, caret, focus and filters against a font with known
 * widths. Input arrives either through Frame and the shared input manager or by direct calls to
 * OnChar and OnKey, and it takes effect while the box has the focus. An accepted character goes in
 * at the caret, the label gets the new text, and the caret part is placed by the width of the text
 * before it. MakeBox returns a box that is already set up and focused.
 */
#include "FakeFont.h"
#include "support/WidgetsFixture.h"
#include "core2/Delegate.h"
#include "core2/Label.h"
#include "core2/UI/TextBox.h"
#include <cmath>

namespace widgets_test {
namespace {

using Core::Input::Key;
using Core::UI::CTextBox;

// The half pixel in x shows whether a caret position was rounded down or left as computed.
const Vector2 kHome{300.5f, 50.0f};

// The look: a label (with the fake font, or none) and optionally a caret at kHome.
class TextBoxLook : public CTextBox {
public:
    // Without withFont the label gets no font, though the member font is still made. The hit area
    // holds (300, 50), where the focus test clicks, but not (600, 400).
    TextBoxLook(std::int32_t align, bool withCaret, bool withFont = true)
        : font(new FakeFont),
          label(Core::CLabel::Create(withFont ? Core::THolder<Core::CFontBase>(font) : nullptr, L"", 1, 6, 0xFFFFFFFF,
                                     align, 0, 0, false, false))
    {
        SetHitRect({250, 350, 40, 60});
        AddChild(label);
        if (withCaret) {
            caret = Core::CContainer::Create();
            caret->SetPosition(kHome);
            AddChild(caret);
        }
        GetChangedEvent() += Core::MakeDelegate(this, &TextBoxLook::Changed);
    }
    Core::THolder<Core::CLabel> GetEdit() override { return label; }
    // Null when the look was built without a caret, so the box has to cope with a missing part.
    Core::THolder<Core::CComponent> GetCursor() override { return caret; }

    // Has to stay declared before label: members are initialized in this order, and creating the
    // label reads font.
    Core::THolder<FakeFont> font;
    Core::THolder<Core::CLabel> label;
    Core::THolder<Core::CContainer> caret;
    int changes = 0;

private:
    void Changed(Core::THolder<CControlBase>) { ++changes; }
};

class TextBoxTest : public WidgetsTest {
protected:
    // Leaves the box focused, with the caret at 0 and one listener each on the char and key
    // events, so a test can type at once.
    THolder<TextBoxLook> MakeBox(std::int32_t align = Core::CLabel::AlignCenter, bool withCaret = true,
                                 bool withFont = true)
    {
        auto box = Root(THolder<TextBoxLook>(new TextBoxLook(align, withCaret, withFont)));
        box->Activate();
        box->Init();
        return box;
    }
    // Calls OnChar directly, past the input manager, so no frame has to run.
    static void Type(CTextBox& box, const std::wstring& text)
    {
        for (wchar_t c : text)
            box.OnChar(c);
    }
};

TEST_F(TextBoxTest, TypedCharactersGoInAtTheCaretAndShowInTheLabel)
{
    auto box = MakeBox();
    EXPECT_TRUE(box->IsFocused());
    EXPECT_EQ(box->GetCaretIndex(), 0);
    // Setup may already have raised the event, so changes are counted from here.
    const int before = box->changes;
    Frame(*box, {0, 0, false, false, 0, L'a'}); // through the input manager
    Frame(*box, {0, 0, false, false, 0, L'c'});
    // Moves the caret from 2 to 1, so "b" and "^" go in before "c" and leave it at 3. The move
    // raises no change event: four characters, four events.
    Frame(*box, {0, 0, false, false, Key::KeyLeft});
    Type(*box, L"b^");
    EXPECT_EQ(box->GetText(), L"ab^c");
    EXPECT_EQ(box->GetCaretIndex(), 3);
    EXPECT_EQ(box->label->GetText(), L"ab^c");
    EXPECT_TRUE(box->label->GetNoMarkup()); // "^" is shown as typed
    EXPECT_TRUE(box->font->lastNoMarkup);
    EXPECT_EQ(box->changes, before + 4);
}

TEST_F(TextBoxTest, MaximumLengthLimitsTypingAndSetText)
{
    auto box = MakeBox();
    box->SetMaxLength(12);
    // Thirteen characters for a limit of 12: the last one is refused.
    Type(*box, L"abcdefghijklm");
    EXPECT_EQ(box->GetText(), L"abcdefghijkl");
    box->SetText(L"a~bcdefghijklmnopqrst"); // "~" has no glyph: skipped, not counted
    EXPECT_EQ(box->GetText(), L"abcdefghijkl");
    // SetText leaves the caret behind the last character it kept.
    EXPECT_EQ(box->GetCaretIndex(), 12);

    // A limit of -1 means none, so 40 characters stay whole.
    box->SetMaxLength(-1);
    box->SetText(std::wstring(40, L'x'));
    EXPECT_EQ(box->GetText().size(), 40u);
    box->SetMaxLength(3); // later input only: the text is not cut
    EXPECT_EQ(box->GetText().size(), 40u);
    box->OnChar(L'y');
    EXPECT_EQ(box->GetText().size(), 40u);
}

TEST_F(TextBoxTest, AllowedPatternAndForbiddenCharactersFilterTyping)
{
    struct Case {
        std::wstring pattern;
        std::wstring typed;
        std::wstring kept;
    };
    const Case cases[] = {
        {L"", L"a5-%\u00e9", L"a5-%\u00e9"},
        {L"*", L"a5-%", L"a5-%"},
        {L"#", L"5a#-", L"5#"},
        {L"#-", L"7x-#", L"7-#"},
        {L"#$", L"7Q-z", L"7Qz"},
        {L"$_", L"q_3Z", L"qZ"},
        {L"$", L"\u00e9b", L"b"}, // letters are ASCII letters, whatever the locale says
        {L"#",
         L"\u0663"
         L"4",
         L"4"},               // and digits ASCII digits
        {L"~a", L"~a", L"a"}, // the font decides too
    };
    for (const auto& c : cases) {
        auto box = MakeBox();
        box->SetAllowedPattern(c.pattern);
        Type(*box, c.typed);
        EXPECT_EQ(box->GetText(), c.kept) << std::string(c.pattern.begin(), c.pattern.end());
    }
    auto box = MakeBox();
    box->SetForbiddenCharacters(L"/\\");
    Type(*box, L"a/b\\c");
    EXPECT_EQ(box->GetText(), L"abc");
    box->SetText(L"x/y"); // SetText does not consult the forbidden characters
    EXPECT_EQ(box->GetText(), L"x/y");
}

TEST_F(TextBoxTest, CaretKeysAndDeletion)
{
    struct Case {
        std::vector<Key> keys;
        std::wstring text;
        int caret;
    };
    const Case cases[] = {
        {{Key::KeyHome}, L"abcd", 0},
        {{Key::KeyHome, Key::KeyLeft}, L"abcd", 0},
        {{Key::KeyHome, Key::KeyRight}, L"abcd", 1},
        {{Key::KeyHome, Key::KeyEnd}, L"abcd", 4},
        {{Key::KeyRight}, L"abcd", 4},
        {{Key::KeyHome, Key::KeyBackspace}, L"abcd", 0},
        {{Key::KeyHome, Key::KeyDelete}, L"bcd", 0},
        {{Key::KeyDelete}, L"abcd", 4},
        {{Key::KeyLeft, Key::KeyLeft, Key::KeyBackspace}, L"acd", 1},
        {{Key::KeyBackspace}, L"abc", 3},
        {{Key::KeyHome, Key::KeyUp, Key::KeyDown, Key::KeyEscape}, L"abcd", 0},
    };
    for (const auto& c : cases) {
        auto box = MakeBox();
        // Puts the caret at 4, where each list of keys starts. Left, Left, Backspace goes from 4
        // to 2 and removes the "b" before it, which gives "acd" and caret 1. Keys that would pass
        // either end of the text change nothing.
        box->SetText(L"abcd");
        for (Key key : c.keys)
            box->OnKey(key);
        EXPECT_EQ(box->GetText(), c.text);
        EXPECT_EQ(box->GetCaretIndex(), c.caret);
        EXPECT_EQ(box->label->GetText(), c.text);
    }
}

TEST_F(TextBoxTest, CaretSitsUnderTheTextByTheLabelsAlignment)
{
    struct Case {
        std::int32_t align;
        float x; // text "abcdefghjk" (100 wide), caret after the first character (10)
    };
    // The ten characters are 10 pixels wide each; the narrower "i" is not among them. Centred, the
    // text starts 50 left of 300.5, so the caret stands at 260.5. Left-aligned text starts at
    // 300.5 and gives 310.5; right-aligned text ends there and gives 210.5.
    const Case cases[] = {
        {Core::CLabel::AlignCenter, 300.5f - 50 + 10},
        {Core::CLabel::AlignLeft, 300.5f + 10},
        {Core::CLabel::AlignRight, 300.5f - 100 + 10},
    };
    for (const auto& c : cases) {
        auto box = MakeBox(c.align);
        box->SetText(L"abcdefghjk");
        box->OnKey(Key::KeyHome);
        box->OnKey(Key::KeyRight);
        EXPECT_FLOAT_EQ(box->GetCaretPosition().x, c.x) << c.align;
        EXPECT_EQ(box->GetCaretPosition().y, kHome.y);
        // GetCaretPosition keeps the fraction, while the caret part goes on a whole pixel: 260.5
        // becomes 260.
        EXPECT_EQ(box->caret->GetPosition().x, std::floor(c.x)) << c.align;
    }
    auto box = MakeBox(Core::CLabel::AlignLeft);
    // Unequal widths show that the caret follows the measured text and not a count of characters:
    // 300.5 + 4 after the "i", 300.5 + 4 + 16 at the end.
    box->SetText(L"iW");
    box->OnKey(Key::KeyLeft); // after "i": 4 pixels in
    EXPECT_FLOAT_EQ(box->GetCaretPosition().x, 304.5f);
    box->OnKey(Key::KeyEnd);
    EXPECT_FLOAT_EQ(box->GetCaretPosition().x, 320.5f);
}

TEST_F(TextBoxTest, FocusFollowsClicksUnlessKeptAndGatesTheInput)
{
    auto box = MakeBox();
    box->SetText(L"abcd");
    // Caret 3 is neither the start nor the end, so a click that moved it would show.
    box->OnKey(Key::KeyLeft);
    Frame(*box, {300, 50, true});
    Frame(*box, {300, 50, false, true}); // a click while focused: the caret stays
    EXPECT_EQ(box->GetCaretIndex(), 3);
    EXPECT_TRUE(box->caret->IsVisible());

    Frame(*box, {600, 400, true}); // a press elsewhere takes the focus and hides the caret
    EXPECT_FALSE(box->IsFocused());
    EXPECT_FALSE(box->caret->IsVisible());
    // Without the focus both the typed "z" and the Home key are ignored, so text and caret stay as
    // they were.
    Frame(*box, {600, 400, false, true, 0, L'z'});
    box->OnKey(Key::KeyHome);
    EXPECT_EQ(box->GetText(), L"abcd");
    EXPECT_EQ(box->GetCaretIndex(), 3);

    Frame(*box, {300, 50, true});
    Frame(*box, {300, 50, false, true}); // a click while unfocused: focus, caret to the start
    EXPECT_TRUE(box->IsFocused());
    EXPECT_EQ(box->GetCaretIndex(), 0);
    EXPECT_TRUE(box->caret->IsVisible());
    // Centred and 40 wide, "abcd" starts at 300.5 - 20 = 280.5, and the caret part gets that value
    // as it is.
    EXPECT_FLOAT_EQ(box->caret->GetPosition().x, box->GetCaretPosition().x); // shown unfloored

    // With this set, a press outside the box no longer takes the focus away.
    box->SetKeepFocus(true);
    Frame(*box, {600, 400, true});
    EXPECT_TRUE(box->IsFocused());
}

TEST_F(TextBoxTest, LooksWithoutCaretOrFontStillWork)
{
    auto noCaret = MakeBox(Core::CLabel::AlignCenter, false);
    EXPECT_FALSE(noCaret->IsCaretEnabled());
    Type(*noCaret, L"ok");
    EXPECT_EQ(noCaret->GetText(), L"ok");

    // With no font there is no glyph to find for a character, so typing and SetText both leave the
    // text empty.
    auto noFont = MakeBox(Core::CLabel::AlignCenter, true, false);
    Type(*noFont, L"no");
    noFont->SetText(L"none");
    EXPECT_EQ(noFont->GetText(), L"");
}

TEST_F(TextBoxTest, ClosingDropsTheInputListeners)
{
    auto& input = Core::Input::GetInputManager();
    // The input manager is shared, so the counts are taken before the box is made and compared as
    // differences.
    const std::size_t chars = input.GetCharEvent().Size(), keys = input.GetKeyEvent().Size();
    auto box = MakeBox();
    EXPECT_EQ(input.GetCharEvent().Size(), chars + 1);
    EXPECT_EQ(input.GetKeyEvent().Size(), keys + 1);
    // Both listeners have to go here, or the input manager would keep entries for a closed box.
    box->Remove(false);
    EXPECT_EQ(input.GetCharEvent().Size(), chars);
    EXPECT_EQ(input.GetKeyEvent().Size(), keys);
}

} // namespace
} // namespace widgets_test
