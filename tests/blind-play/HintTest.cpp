// The hint wheel and what its hint shows.
#include "SearchRun.h"
#include "blind-play/RemarkRunTest.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Label.h"
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/ContentPicture.h"
#include "support/HintRunTest.h"
#include "support/ScreenRunTest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// A charged hint pressed where it has nothing to point at, or in a search once the box that asks
// for a task card has gone, says so in a line; the wheel shows how far the hint has charged.
namespace {

class HintSaysWhyRunTest : public blindplay::RemarkRunTest {
protected:
    // A seasoned player with a full hint, in that scene of that chapter.
    Core::THolder<Screens::CGameScreen> PlayCharged(const std::string& location, std::int32_t chapter)
    {
        StartSeasonedPlayer();
        Profile().location = location;
        Profile().chapter = chapter;
        Profile().hintRecharge = 0.0f;
        Profile().shownTutorials["ChooseAnItem"].shown = 1;
        const auto room = PressPlay();
        if (room && room->GetPlayer()) PressThroughRoomDialogs(*room);
        RunFrames(10);
        return room;
    }
    // The hint wheel pressed where it takes the mouse.
    void PressHint(const Screens::CGameScreen& room)
    {
        const auto hint = room.HudPart(L"HintButton");
        ASSERT_TRUE(hint);
        const auto box = hint->FindChild(L"HitBox");
        ASSERT_TRUE(box);
        ClickAt(box->LocalToWorld({0, 0}));
        RunFrames(20);
    }
};

TEST_F(HintSaysWhyRunTest, InARoomWithNothingToDoTheHintSaysSoAndKeepsItsCharge)
{
    const auto room = PlayCharged("PoopDeck", 2);
    ASSERT_TRUE(room && room->GetPlayer());
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
    ASSERT_TRUE(hint && hint->IsCharged());
    PressHint(*room);
    EXPECT_EQ(Said(*room, Seen::Inside), Core::GetTextByKey(L"Texts.hint_nothing_here"));
    EXPECT_TRUE(hint->IsCharged());
    SavePngIfAsked("hint-nothing-here");
}

TEST_F(HintSaysWhyRunTest, InASearchTheHintAsksForATaskCardOnceItsBoxHasGone)
{
    const auto level = PlayCharged("MailRoom_HO", 4);
    ASSERT_TRUE(level && level->GetPlayer());
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->IsCharged());
    ASSERT_EQ(hint->GetHiddenObjectMode(), 1);
    PressHint(*level);
    EXPECT_EQ(hint->GetHintState(), 2) << "the hint does not wait for a card";
    EXPECT_EQ(Said(*level, Seen::Inside), Core::GetTextByKey(L"Texts.hint_pick_a_card"));
    SavePngIfAsked("hint-pick-a-card");
}

} // namespace

namespace {

// Share of the wheel's box drawn dark.
float DarkShare(platform::HeadlessEngine& engine, const std::function<void()>& draw, const Core::Rect& box)
{
    const blindplay::ScreenPixels frame(engine, draw);
    int all = 0, dark = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all)
            dark += frame.At(x, y).Brightness() < 90 ? 1 : 0;
    return all ? static_cast<float>(dark) / static_cast<float>(all) : 0.0f;
}

// The wheel shows its charge: dark while empty, lit over a growing part as it charges, lit all over
// when the hint is ready.
TEST_F(HintSaysWhyRunTest, TheWheelIsLitAsFarAsTheHintIsCharged)
{
    std::vector<float> shares;
    for (const float left : {30.0f, 15.0f, 0.0f}) {
        SCOPED_TRACE(left);
        StartSeasonedPlayer();
        Profile().location = "PoopDeck";
        Profile().chapter = 2;
        Profile().hintRecharge = left;
        const auto room = PressPlay();
        ASSERT_TRUE(room);
        RunFrames(4);
        const auto hint = room->HudPart(L"HintButton");
        ASSERT_TRUE(hint);
        const auto wheel = hint->FindChild(L"Wheel");
        ASSERT_TRUE(wheel);
        const Core::Rect box = wheel->GetBounds();
        shares.push_back(DarkShare(
            *engine, [&] { RunFrames(1); }, box));
        SavePngIfAsked("hint-wheel-" + std::to_string(static_cast<int>(left)));
        RestartEngine();
    }
    EXPECT_GT(shares[0], shares[2] + 0.1f) << "an empty wheel looks as a full one";
    EXPECT_GT(shares[0], shares[1] + 0.04f) << "half a charge does not show";
    EXPECT_GT(shares[1], shares[2] + 0.02f) << "half a charge does not show";
}

} // namespace

// The hint leads to what moves the story on: a close-up whose parts left only answer a click with
// a remark (the wheelhouse's drawer once the binoculars are taken: the lemon) is no target.
namespace {

class HintSkipsTalkOnlyCloseUpTest : public gamescreentest::ScreenRunTest {
protected:
    // The wheelhouse in its chapter; the drawer holds the lemon, and the binocular case as asked.
    Core::THolder<ISpy::CAdventureHintStrategy> EnterWithDrawer(bool caseInIt)
    {
        StartSeasonedPlayer();
        Profile().location = "WheelhouseBridge";
        Profile().chapter = 3;
        State::InsetState& drawer = Profile().insets["insetSecondDrawer"];
        drawer.name = "insetSecondDrawer";
        drawer.objects.clear();
        for (const char* part : {"i_lemon", "i_binocular_case"}) {
            State::ObjectState& state = drawer.objects[part];
            state.name = part;
            state.present = (std::string(part) == "i_lemon" || caseInIt) ? 1 : 0;
            state.enabled = state.present;
        }
        room = PressPlay();
        if (!room || !room->GetPlayer()) return {};
        return Strategy<ISpy::CAdventureHintStrategy>(*room);
    }
    Core::THolder<Screens::CGameScreen> room;
};

TEST_F(HintSkipsTalkOnlyCloseUpTest, ADrawerWithOnlyTheLemonLeftIsNoTarget)
{
    const auto hint = EnterWithDrawer(false);
    ASSERT_TRUE(hint);
    std::string item, target;
    EXPECT_FALSE(hint->CheckInset("insetSecondDrawer", item, target)) << "the hint leads to " << target;
}

TEST_F(HintSkipsTalkOnlyCloseUpTest, ADrawerWithTheBinocularsStillInItIsATarget)
{
    const auto hint = EnterWithDrawer(true);
    ASSERT_TRUE(hint);
    std::string item, target;
    EXPECT_TRUE(hint->CheckInset("insetSecondDrawer", item, target));
    EXPECT_EQ(target, "i_binocular_case");
}

} // namespace

// The hint's sparkle over the object it points at stands out of the placeholder pictures, light as
// they are: round the object, pixels take a strong red that they did not have before it played (a
// glowing white sparkle over a light picture only whitens it a little).
namespace {

class HintSparkleSightTest : public blindplay::SearchRun {
protected:
    static bool Red(const blindplay::Colour& c) { return c.r - std::max(c.g, c.b) > 90; }
    // The pixels round the bounds (grown by a margin) that turned a strong red.
    static int Changed(const blindplay::ScreenPixels& before, const blindplay::ScreenPixels& after,
                       const Core::Rect& bounds)
    {
        constexpr int kMargin = 30;
        int changed = 0;
        for (int y = static_cast<int>(bounds.top) - kMargin; y < static_cast<int>(bounds.bottom) + kMargin; ++y)
            for (int x = static_cast<int>(bounds.left) - kMargin; x < static_cast<int>(bounds.right) + kMargin; ++x) {
                const blindplay::Colour a = before.At(x, y), b = after.At(x, y);
                changed += !Red(a) && Red(b);
            }
        return changed;
    }

    // The hint pressed and its card of the pipe, the clock and the lamp clicked (the same kind of
    // thing every run): the pixels round the object pointed at that turn a strong red at most.
    void ExpectTheSparkleStandsOut(const Screen& level)
    {
        ASSERT_TRUE(PressChargedHint(*level));
        RunFrames(40); // the hint's box in
        const auto cards = Cards(*level);
        ASSERT_FALSE(cards.empty());
        auto picked = cards.front();
        for (const auto& c : cards)
            for (const auto& item : c->GetItems())
                if (item->GetObjectName() == "im_pipe") picked = c;
        const Core::Vector2 card = picked->GetLook()->LocalToWorld({0, 0});
        const blindplay::ScreenPixels before(*engine, [&] { RunFrames(1); });
        ClickAt(card);
        RunFrames(15);
        const std::optional<Core::Vector2> shown = EffectAt("Hint_HO");
        ASSERT_TRUE(shown);
        std::string pointed;
        for (const auto& item : picked->GetItems()) {
            const auto object = level->GetPlayer()->FindGameObject(item->GetObjectName());
            if (object && object->GetPosition() == *shown) pointed = item->GetObjectName();
        }
        ASSERT_FALSE(pointed.empty());
        const Core::Rect bounds = level->GetPlayer()->FindGameObject(pointed)->GetBounds();
        int most = 0;
        for (int frame = 0; frame < 6; ++frame) {
            const blindplay::ScreenPixels during(*engine, [&] { RunFrames(4); });
            most = std::max(most, Changed(before, during, bounds));
        }
        SavePngIfAsked("hint-sparkle");
        EXPECT_GE(most, 200) << "the sparkle over " << pointed << " hardly shows";
    }
};

TEST_F(HintSparkleSightTest, TheSparkleOverTheObjectStandsOut)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    ExpectTheSparkleStandsOut(level);
}

// The program closed and started again in the same process draws its effects as the first start did.
TEST_F(HintSparkleSightTest, TheSparkleStandsOutAfterAStartAgain)
{
    ASSERT_TRUE(EnterSearch());
    const auto level = RestartIntoSearch();
    ASSERT_TRUE(level);
    ExpectTheSparkleStandsOut(level);
}

} // namespace

// A charged hint wheel shows a lit amber light: wherever on that light a player points, the wheel
// takes the pointer, and a click on the light's middle gives the hint (here, in a search, the call
// for a task card).
namespace {

class HintWheelLitMiddleTakesTheClickRunTest : public blindplay::HintRunTest {};

TEST_F(HintWheelLitMiddleTakesTheClickRunTest, PointingAnywhereOnTheLightIsOnTheWheelAndAClickGivesTheHint)
{
    Core::THolder<Screens::CGameScreen> level;
    ASSERT_NO_FATAL_FAILURE(EnterMailRoomSearch(0.0f, level));
    RunFrames(10);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->IsCharged());
    const auto button = level->HudPart(L"HintButton");
    ASSERT_TRUE(button);
    const auto wheel = button->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    const std::vector<Core::Vector2> lit = LitPoints(wheel->GetBounds());
    ASSERT_GT(lit.size(), 100u) << "no amber light on the charged wheel";
    const Core::Vector2 middle = Middle(lit);
    // Every fourth lit point, the light's rim among them.
    int missed = 0;
    Core::Vector2 firstMiss{};
    for (std::size_t i = 0; i < lit.size(); i += 4) {
        Pointer(lit[i].x, lit[i].y, 2);
        if (!button->IsHovered() && missed++ == 0) firstMiss = lit[i];
    }
    EXPECT_EQ(missed, 0) << "the wheel does not take the pointer on its light, first at " << firstMiss.x << ", "
                         << firstMiss.y;
    Click(middle.x, middle.y);
    RunFrames(20);
    EXPECT_EQ(hint->GetHintState(), 2) << "a click on the light's middle at " << middle.x << ", " << middle.y
                                       << " gave no hint";
    EXPECT_EQ(Said(*level, Seen::Inside), Core::GetTextByKey(L"Texts.hint_pick_a_card"));
}

} // namespace

// The hint wheel carries one word, its own bent caption, drawn over the charge wipe and clear of the
// menu button; the wheel's picture writes no second word, and its charged part is plainly lighter
// than the part still to charge.
namespace {

class HintWheelOneCaptionRunTest : public blindplay::SearchRun {
protected:
    void SetUp() override
    {
        SearchRun::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    // The colours of the picture's middle, where a written name would lie.
    static std::set<std::uint32_t> MiddleColours(const platform::ArgbImage& image)
    {
        std::set<std::uint32_t> colours;
        for (float v = 0.45f; v <= 0.55f; v += 0.02f)
            for (float u = 0.4f; u <= 0.6f; u += 0.01f)
                colours.insert(testsupport::PictureAt(image, u, v));
        return colours;
    }
};

TEST_F(HintWheelOneCaptionRunTest, OneReadableCaptionClearOfTheMenuButton)
{
    for (const char* wheel : {"images/ui/controls/hint_on.png", "images/ui/controls/hint_off.png"})
        EXPECT_LE(MiddleColours(testsupport::ContentPicture(wheel)).size(), 2u)
            << wheel << ": the wheel's picture writes a word of its own beside the caption";

    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    ClickAt(512, 700); // the first box closed
    RunFrames(20);
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*level);
    ASSERT_TRUE(hint && hint->GetCaption());
    const auto caption = Core::THolder<Core::CComponent>(hint->GetCaption());
    const auto menu = Core::THolder<Core::CComponent>(level->HudPart(L"MenuButton"));
    ASSERT_TRUE(menu);
    testsupport::PixelCheck check(*engine, testsupport::FrameQuads(*engine, [&] { RunFrames(1); }));
    SavePngIfAsked("hint-wheel");
    EXPECT_THAT(check.CheckUncovered("hint caption", caption), testing::IsEmpty());
    EXPECT_THAT(check.CheckApart("hint caption", caption, "menu button", menu), testing::IsEmpty());
    EXPECT_THAT(check.CheckTextInside("hint caption", caption), testing::IsEmpty());

    // Charged, the wheel's light (just up and left of its middle, where the wheel takes the press) is
    // plainly lighter than while the hint still charges.
    const auto wheel = level->HudPart(L"HintButton")->FindChild(L"Wheel");
    ASSERT_TRUE(wheel);
    const Core::Rect bounds = wheel->GetBounds();
    const float across = bounds.right - bounds.left, down = bounds.bottom - bounds.top;
    const Core::Vector2 middle{(bounds.left + bounds.right) / 2 - across * 9 / 220,
                               (bounds.top + bounds.bottom) / 2 - down * 6 / 200};
    const blindplay::ScreenPixels charging(*engine, [&] { RunFrames(1); });
    ASSERT_TRUE(RunUntil([&] { return hint->IsCharged(); }, 800));
    RunFrames(10);
    const blindplay::ScreenPixels charged(*engine, [&] { RunFrames(1); });
    const auto ring = [&](const blindplay::ScreenPixels& frame) {
        blindplay::Colour sum;
        for (int i = 0; i < 24; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 24;
            const blindplay::Colour c =
                frame.At(static_cast<int>(middle.x + 8 * std::cos(a)), static_cast<int>(middle.y + 8 * std::sin(a)));
            sum.r += c.r / 24, sum.g += c.g / 24, sum.b += c.b / 24;
        }
        return sum;
    };
    const blindplay::Colour lit = ring(charged), dark = ring(charging);
    EXPECT_GT(lit.Brightness() - dark.Brightness(), 12.0f);
    EXPECT_GT(std::fabs(lit.r - dark.r) + std::fabs(lit.g - dark.g) + std::fabs(lit.b - dark.b), 45.0f)
        << "charged " << lit.r << ", " << lit.g << ", " << lit.b << "; charging " << dark.r << ", " << dark.g << ", "
        << dark.b;
}

} // namespace
