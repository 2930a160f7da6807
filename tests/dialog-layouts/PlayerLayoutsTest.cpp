// The player dialogs, the message and the confirmation: texts, fonts, boxes and alignments of their
// labels, and which rows are members.
#include "DialogFixture.h"
#include "anims/registry/AssetName.h"
#include "core2/Label.h"
#include "core2/Sprite.h"

namespace {

using dialoglayouts::DialogTest;
using Core::THolder;

struct LabelCase {
    const char* what;
    THolder<Core::CContainer> layout;
    const wchar_t* child;
    const wchar_t* id; // the record's id; empty for a literal text
    const wchar_t* text;
    const char* font;
    float boxW, boxH;
    std::int32_t hAlign, vAlign;
    bool wrap;
    float x, y;
};

TEST_F(DialogTest, LabelsShowTheirRecordsInTheirFontsAndBoxes)
{
    const LabelCase cases[] = {
        {"edit player", Make<Anims::CEditPlayerScreenLayout>(), L"Text", L"ENTERNAME", L"Enter your name",
         "fonts/gold.bin", 300, 27, 2, 0, false, 5, -88},
        {"change player", Make<Anims::CChangePlayerScreenLayout>(), L"tempComponent3", L"PROFILES", L"Players",
         "fonts/gold.bin", 250, 27, 2, 0, false, 10, -176},
        {"message", Make<Anims::CMessageScreenLayout>(), L"Text", L"PROFILEEXIST", nullptr, "fonts/gold.bin", 300, 100,
         2, 2, true, 7, -42},
        {"confirmation", Make<Anims::CConfirmScreenLayout>(), L"Text", L"", L"text", "fonts/gold.bin", 320, 54, 2, 0,
         true, 10, -50},
        {"confirmation", Make<Anims::CConfirmScreenLayout>(), L"DontShowLabel", L"DONTSHOW", L"Do not show again",
         "fonts/Kapitolina.bin", 182, 26, 0, 0, false, -8, 3},
    };
    for (const LabelCase& c : cases) {
        const std::string where = std::string(c.what) + " " + Anims::NarrowAssetName(c.child);
        auto label = Core::DynamicCast<Core::CLabel>(c.layout->FindChild(c.child));
        ASSERT_TRUE(label) << where;
        EXPECT_EQ(label->GetTextRecord().id, c.id) << where;
        if (c.text) {
            EXPECT_EQ(label->GetText(), c.text) << where;
        }
        EXPECT_EQ(label->GetFont(), Core::GetFont(c.font)) << where;
        EXPECT_TRUE(label->GetFont()) << where;
        EXPECT_FLOAT_EQ(label->GetBoxSize().x, c.boxW) << where;
        EXPECT_FLOAT_EQ(label->GetBoxSize().y, c.boxH) << where;
        EXPECT_EQ(label->GetHAlign(), c.hAlign) << where;
        EXPECT_EQ(label->GetVAlign(), c.vAlign) << where;
        EXPECT_EQ(label->GetWrap(), c.wrap) << where;
        EXPECT_FLOAT_EQ(label->GetPosition().x, c.x) << where;
        EXPECT_FLOAT_EQ(label->GetPosition().y, c.y) << where;
    }
}

// The message starts with the record's text and shows what its screen sets; the question shows
// "text" until then.
TEST_F(DialogTest, MessageAndQuestionShowTheirStandInsUntilSet)
{
    auto message = Make<Anims::CMessageScreenLayout>();
    auto text = message->GetRole<Core::CLabel>(L"Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), Core::GetTextByKey(L"UI.ProfileExist"));
    EXPECT_FALSE(text->GetText().empty());
    text->SetText(L"Taken");
    EXPECT_EQ(message->GetRole<Core::CLabel>(L"Text")->GetText(), L"Taken");

    auto confirm = Make<Anims::CConfirmScreenLayout>();
    auto question = confirm->GetRole<Core::CLabel>(L"Text");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->GetText(), L"text");
    question->SetText(L"Delete the player?");
    EXPECT_EQ(confirm->GetRole<Core::CLabel>(L"Text")->GetText(), L"Delete the player?");
}

// Rows and members differ: the title and background of the profile list are no members, so
// "NewButton" (row 5) is member 4; in the name entry the prompt is a member, the sprites are not.
TEST_F(DialogTest, DecorationsAreRowsButNoMembers)
{
    auto change = Make<Anims::CChangePlayerScreenLayout>();
    EXPECT_EQ(change->GetChildren()[5], change->GetKept(3));
    EXPECT_EQ(change->GetKept(3)->GetName(), L"NewButton");
    auto edit = Make<Anims::CEditPlayerScreenLayout>();
    EXPECT_EQ(edit->GetKept(1), edit->GetChildren()[1]);
    EXPECT_FALSE(edit->GetKept(4));
    struct Sprite {
        const wchar_t* name;
        float x, y, w, h;
        std::int32_t layer;
    };
    const Sprite sprites[] = {{L"tempComponent4", 0, -1, 448, 316, 0},
                              {L"tempComponent5", 3, -69, 318, 4, 1},
                              {L"tempComponent6", 3, -31, 276, 40, 1}};
    for (const Sprite& s : sprites) {
        auto sprite = Core::DynamicCast<Core::CSprite>(edit->FindChild(s.name));
        ASSERT_TRUE(sprite) << Anims::NarrowAssetName(s.name);
        EXPECT_FLOAT_EQ(sprite->GetPosition().x, s.x);
        EXPECT_FLOAT_EQ(sprite->GetPosition().y, s.y);
        EXPECT_FLOAT_EQ(sprite->GetScale().x, s.w);
        EXPECT_FLOAT_EQ(sprite->GetScale().y, s.h);
        EXPECT_EQ(sprite->GetLayer(), s.layer);
    }
    // The name field stands one pixel below its field picture's centre, one layer higher.
    EXPECT_EQ(edit->FindChild(L"PlayerName")->GetLayer(), 2);
}

} // namespace
