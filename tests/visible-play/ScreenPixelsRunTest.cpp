// The pixel check over the real program: it names a picture laid over a clickable control and a
// control pushed off the screen, and the screens of a new player's walk pass it.
#include "core2/Label.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "game/screens/HelpScreen.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"
#include "support/ReferencePicture.h"
#include "visible-play/ReferenceFolder.h"

#include <gmock/gmock.h>

using namespace ISpy;
using namespace Screens;

namespace {

using visibleplay::kReferences;

using namespace gamescreentest;
using Core::THolder;
using testing::IsEmpty;

class ScreenPixelsRunTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        // The screen the program asks for, as its entry point sets it.
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
    }
    // The faults of the top screen in the next frame drawn.
    std::vector<std::string> CheckTop()
    {
        SavePngIfAsked(std::to_string(m_shot++));
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        return check.CheckScreen(Top());
    }

    int m_shot = 0;

    std::string Reference(const std::string& name)
    {
        return testsupport::CompareWithReference(
            *engine, [&] { RunFrames(1); }, kReferences, name);
    }

    // The help page's five explanations in their font's own size, none over another or over the
    // hint button's picture.
    void CheckHelpLayout()
    {
        const THolder<Core::CComponent> help(Top());
        std::vector<THolder<Core::CComponent>> texts;
        for (const wchar_t* name :
             {L"tempComponent5", L"tempComponent6", L"tempComponent7", L"tempComponent8", L"tempComponent9"}) {
            auto label = Core::DynamicCast<Core::CLabel>(FindNamed(help, name));
            ASSERT_TRUE(label && label->GetTextBlock());
            EXPECT_FLOAT_EQ(label->GetTextBlock()->GetScale().x, 1.0f)
                << Core::WideToUtf8(label->GetText()) << ": shrunk to fit its box";
            texts.push_back(THolder<Core::CComponent>(label));
        }
        const THolder<Core::CComponent> hint = FindNamed(help, L"tempComponent13");
        ASSERT_TRUE(hint);
        const testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string name = Core::WideToUtf8(texts[i]->GetName());
            EXPECT_THAT(check.CheckApart(name, texts[i], "the hint picture", hint), IsEmpty());
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_THAT(check.CheckApart(name, texts[i], Core::WideToUtf8(texts[j]->GetName()), texts[j]),
                            IsEmpty());
        }
    }

    static THolder<Core::CComponent> FindNamed(const THolder<Core::CComponent>& part, const std::wstring& name)
    {
        if (part->GetName() == name) return part;
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (auto found = FindNamed(child, name)) return found;
        return nullptr;
    }

    // The largest sprite of the tree: an opaque placeholder picture.
    static THolder<Core::CSprite> LargestSprite(const THolder<Core::CComponent>& part)
    {
        THolder<Core::CSprite> best = Core::DynamicCast<Core::CSprite>(part);
        if (auto container = Core::DynamicCast<Core::CContainer>(part))
            for (const auto& child : container->GetChildren())
                if (auto found = LargestSprite(child); found && (!best || Area(*found) > Area(*best))) best = found;
        return best;
    }
    static float Area(Core::CSprite& sprite)
    {
        const Core::Rect b = sprite.GetBounds();
        return (b.right - b.left) * (b.bottom - b.top);
    }
    static bool Names(const std::vector<std::string>& faults, const std::string& a, const std::string& b)
    {
        for (const auto& fault : faults)
            if (fault.find(a) != std::string::npos && fault.find(b) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ScreenPixelsRunTest, ItNamesAPictureOverAButtonABoxOffTheScreenAndATextCutByTheEdge)
{
    StartProgram();
    const THolder<Core::CComponent> menu(Top());
    ASSERT_TRUE(menu);
    EXPECT_THAT(CheckTop(), IsEmpty());

    const THolder<Core::CComponent> play = FindNamed(menu, L"ButtonPlay");
    ASSERT_TRUE(play);
    // An opaque picture laid over Play, drawn above everything.
    auto cover = Core::DynamicCast<Core::CSprite>(LargestSprite(menu)->Clone());
    ASSERT_TRUE(cover);
    const Core::Rect b = play->GetBounds();
    cover->SetPositionXY((b.left + b.right) / 2 - 512, (b.top + b.bottom) / 2 - 384);
    cover->SetScaleXY(b.right - b.left + 40, b.bottom - b.top + 40);
    // Under it a picture of the same size and place: the fault names the one on top.
    auto under = Core::DynamicCast<Core::CSprite>(cover->Clone());
    ASSERT_TRUE(under);
    under->SetName(L"Under");
    under->SetLayer(999999);
    cover->SetName(L"Cover");
    cover->SetLayer(1000000);
    for (const auto& picture : {under, cover})
        Core::DynamicCast<Core::CContainer>(menu)->AddChild(THolder<Core::CComponent>(picture));
    // A tutorial box beyond the right edge, and one whose text the edge cuts.
    const auto screen = Core::DynamicCast<Core::UI::CControlBase>(menu);
    for (const auto& [name, x] : {std::pair{L"StrayBox", 800.0f}, std::pair{L"CutBox", 400.0f}}) {
        const THolder<CTutorialCore> box = CTutorialCore::Create();
        box->Show(L"NoSuchTutorial");
        box->GetBox()->GetTextLabel()->SetText(L"A text that runs past the edge");
        box->SetName(name);
        box->SetPositionXY(x, 0);
        screen->AddChild(THolder<Core::CComponent>(box));
        screen->AddControl(THolder<Core::UI::CControlBase>(box));
    }
    const auto faults = CheckTop();
    EXPECT_TRUE(Names(faults, "ButtonPlay cannot be seen", "Cover")) << testing::PrintToString(faults);
    EXPECT_FALSE(Names(faults, "ButtonPlay cannot be seen", "Under")) << testing::PrintToString(faults);
    EXPECT_TRUE(Names(faults, "StrayBox", "off the screen")) << testing::PrintToString(faults);
    EXPECT_TRUE(Names(faults, "CutBox/", "cut by the screen's edge")) << testing::PrintToString(faults);
    EXPECT_FALSE(Names(faults, "CutBox ", "off the screen")) << "a box partly on the screen stands on it";
}

// A new player's first minutes: the title, the room under its opening dialog, the help page, the
// room, and the hidden-object level with its first tutorial box, which stands where the tutorial
// file puts it, on the screen.
TEST_F(ScreenPixelsRunTest, TheDemoWalksScreensShowWhatThePlayerCanClick)
{
    StartProgram();
    EXPECT_THAT(CheckTop(), IsEmpty()) << "title";
    EXPECT_EQ(Reference("title"), "");
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    EXPECT_THAT(CheckTop(), IsEmpty()) << "room under its opening dialog";
    PressThroughRoomDialogs(*room);
    Settle();
    ASSERT_TRUE(TopAs<CHelpScreen>());
    EXPECT_THAT(CheckTop(), IsEmpty()) << "help";
    EXPECT_EQ(Reference("help"), "");
    CheckHelpLayout();
    ASSERT_TRUE(PressThroughHelp());
    EXPECT_THAT(CheckTop(), IsEmpty()) << "room";
    EXPECT_EQ(Reference("demo-room"), "");

    ClickAt(170, 330); // the door
    RunUntil([&] {
        auto top = TopAs<CGameScreen>();
        return top && top != room && top->GetPlayer();
    });
    Settle();
    const THolder<CGameScreen> level = TopAs<CGameScreen>();
    ASSERT_TRUE(level && level->GetPlayer());
    const auto tutorials = Strategy<ISpy::CTutorialStrategy>(*level);
    ASSERT_TRUE(tutorials);
    RunUntil([&] { return tutorials->GetBox() && tutorials->GetBox()->GetWorldAlpha() > 0.99f; });
    const THolder<CTutorialCore> box = tutorials->GetBox();
    ASSERT_TRUE(box);
    const Core::Rect bubble = box->GetBox()->GetBounds();
    EXPECT_GE(bubble.left, 0);
    EXPECT_GE(bubble.top, 0);
    EXPECT_LE(bubble.right, 1024);
    EXPECT_LE(bubble.bottom, 768);
    // "HiddenObjectPlay" stands at (756, 400) of the screen: its bubble is drawn 10 px above that.
    EXPECT_NEAR((bubble.left + bubble.right) / 2, 756, 20);
    EXPECT_NEAR((bubble.top + bubble.bottom) / 2, 400, 30);
    EXPECT_THAT(CheckTop(), IsEmpty()) << "hidden-object level with its tutorial";
    EXPECT_EQ(Reference("hidden-object-level"), "");
}

} // namespace
