// The door-handle board and its screws, the balance, its beam and the coin, and the counterfeit
// layout's table picture: children in build order, lists and map, layers, hit modes.
#include "families/minigames/CounterfeitDoorPieces.h"
#include "anims/registry/TextureTable.h"
#include "families/minigames/PuzzleLayouts.h"
#include "core2/Sprite.h"
#include "support/minigame/MinigameHarness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Minigames;

namespace {

using Core::Vector2;

// Names in child order, which for these pieces is the order in which they were built.
std::vector<std::wstring> Names(const Core::CContainer& parent)
{
    std::vector<std::wstring> names;
    for (const auto& child : parent.GetChildren())
        names.push_back(child->GetName());
    return names;
}

template <class List>
std::vector<std::wstring> ListNames(const List& list)
{
    std::vector<std::wstring> names;
    // An empty entry becomes an empty name, so a gap in a list shows up as a mismatch and is not
    // dereferenced.
    for (const auto& entry : list)
        names.push_back(entry ? entry->GetName() : L"");
    return names;
}

// Counts from 0 to 5, so "Place" gives Place0 to Place5. The door handle's three lists all have
// this length.
std::vector<std::wstring> Numbered(const std::wstring& stem)
{
    std::vector<std::wstring> names;
    for (int i = 0; i < 6; ++i)
        names.push_back(stem + std::to_wstring(i));
    return names;
}

class Boards : public testsupport::minigame::MinigameTest {};

TEST_F(Boards, TheDoorHandleBoardHoldsThreeListsOfSix)
{
    auto board = Anims::CDoorHandle::Create();
    // The expected order is the six empty places, the back, the six screws and then the six
    // places: 6 + 1 + 6 + 6 = 19 children.
    std::vector<std::wstring> order = Numbered(L"EmptyPlace");
    order.push_back(L"back");
    for (const auto& name : Numbered(L"s0_"))
        order.push_back(name);
    for (const auto& name : Numbered(L"Place"))
        order.push_back(name);
    EXPECT_EQ(Names(*board), order);
    EXPECT_EQ(board->GetAssetName(), L"DoorHandle");
    // The lists must follow the numbers in the names, since a place and a screw are looked up by
    // index.
    EXPECT_EQ(ListNames(board->GetEmptyPlaces()), Numbered(L"EmptyPlace"));
    EXPECT_EQ(ListNames(board->GetPlaces()), Numbered(L"Place"));
    EXPECT_EQ(ListNames(board->GetScrews()), Numbered(L"s0_"));
    // One kept entry for each of the 19 children counted above.
    for (std::size_t k = 0; k < 19; ++k)
        EXPECT_TRUE(board->GetKept(k)) << k;
    EXPECT_EQ(board->GetEmptyPlaces()[4]->GetPosition().y, 215);
    EXPECT_EQ(board->GetPlaces()[2]->GetPosition().x, 291);
    EXPECT_EQ(board->GetScrews()[5]->GetPosition().x, 401);
    // Child 6 is the back, right after the six empty places. Layer -1 puts it beneath its siblings
    // on layer 0 although it is not built first.
    EXPECT_EQ(board->GetChildren()[6]->GetLayer(), -1);
    board->Remove(false);
}

TEST_F(Boards, EveryScrewHasFivePicturesAndStartsLooseInNoHole)
{
    auto board = Anims::CDoorHandle::Create();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The reference stays valid because the board holds the screw until the end of the test.
        CHandleScrew& screw = *board->GetScrews()[static_cast<std::size_t>(i)];
        EXPECT_EQ(screw.GetAssetName(), L"s0_" + std::to_wstring(i));
        EXPECT_EQ(screw.state, 0);
        // -1 stands for no hole, as 0 would be a valid index.
        EXPECT_EQ(screw.hole, -1);
        EXPECT_EQ(Names(screw), (std::vector<std::wstring>{L"Shadow0", L"Screw0", L"Shadow1", L"Screw1", L"Screw2"}));
        CHandleScrew::Part shadow0, screw0, shadow1, screw1, screw2;
        // Each getter fills its argument and reports success. The chain stops at the first failure
        // and the assertion ends the test, so no empty part is dereferenced below.
        ASSERT_TRUE(screw.GetShadow0(shadow0) && screw.GetScrew0(screw0) && screw.GetShadow1(shadow1) &&
                    screw.GetScrew1(screw1) && screw.GetScrew2(screw2));
        // The last screw is the exception: its second shadow lies one layer higher than those of
        // the other five.
        EXPECT_EQ(shadow1->GetLayer(), i == 5 ? 1 : 0);
        EXPECT_EQ(screw2->GetLayer(), 1);
        // Shadows never hit; a set or tightened screw hits on its head, over the screw's own place.
        const Vector2 at = screw.GetPosition();
        EXPECT_FALSE(shadow0->HitTest(at + shadow0->GetPosition()));
        EXPECT_FALSE(shadow1->HitTest(at + shadow1->GetPosition()));
        EXPECT_TRUE(screw1->HitTest(at));
        EXPECT_TRUE(screw2->HitTest(at));
    }
    CHandleScrew::Part shadow0;
    board->GetScrews()[0]->GetShadow0(shadow0);
    EXPECT_EQ(shadow0->GetPosition().x, -5);
    EXPECT_EQ(shadow0->GetScale().x, 54);
    board->Remove(false);
}

TEST_F(Boards, TheBalanceKeepsItsPansInOrderAndItsButtonOnTop)
{
    auto scales = Anims::Cscales::Create();
    EXPECT_EQ(scales->GetAssetName(), L"scales");
    EXPECT_EQ(Names(*scales),
              (std::vector<std::wstring>{L"tempComponent0", L"scalesShoulder", L"leftCup", L"rightCup", L"leftShadow",
                                         L"rightShadow", L"ControlPlace12", L"ControlPlace13", L"tempComponent8",
                                         L"CupPlace", L"ToggleButton", L"Cup"}));
    std::vector<std::string> keys;
    std::vector<float> heights;
    // The map runs in key order, so ControlPlace12 comes before ControlPlace13 whatever the build
    // order, and the heights below follow the same order.
    for (const auto& [key, place] : scales->GetControlPlaces()) {
        keys.push_back(key);
        heights.push_back(place->GetPosition().y);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ControlPlace12", "ControlPlace13"}));
    EXPECT_EQ(heights, (std::vector<float>{-127, -117}));
    CScalesAnim::Part beam, unused, cup;
    ASSERT_TRUE(scales->GetShoulder(beam));
    EXPECT_EQ(beam->GetPosition().x, -2);
    EXPECT_EQ(beam->GetPosition().y, -52);
    // The picture's offset is relative to the beam. With the beam at (-2, -52) and not turned, the
    // picture lies at (-16, -110) on the balance.
    const auto& beamPicture = Core::DynamicCast<Core::CContainer>(beam)->GetChildren().front();
    EXPECT_EQ(beamPicture->GetPosition().x, -14);
    EXPECT_EQ(beamPicture->GetPosition().y, -58);
    // The getter reports false for a part that this balance does not have, and callers must be
    // ready for that.
    EXPECT_FALSE(scales->GetUnused(unused));
    CScalesAnim::Button button;
    ASSERT_TRUE(scales->GetToggleButton(button));
    // The button is compared with every sibling and not only with a fixed number, so a new part
    // placed on layer 802 or above would fail here.
    for (const auto& child : scales->GetChildren()) {
        if (child != button) {
            EXPECT_LT(child->GetLayer(), button->GetLayer());
        }
    }
    EXPECT_EQ(button->GetLayer(), 802);
    ASSERT_TRUE(scales->GetCup(cup));
    EXPECT_TRUE(cup->HitTest(cup->GetPosition()));
    scales->Remove(false);
}

TEST_F(Boards, TheCoinIsOnePictureHitOnItsOpaquePixels)
{
    auto coin = Anims::CscalesCoin::Create();
    EXPECT_EQ(coin->GetAssetName(), L"scalesCoin");
    ASSERT_EQ(coin->GetChildren().size(), 1u);
    EXPECT_EQ(coin->GetChildren().front()->GetScale().x, 52);
    EXPECT_TRUE(coin->HitTest({0, 0}));
    // The picture is 52 across and reaches to x = 26, so 25 is still inside it. The miss comes
    // from the transparent pixel, not from the edge.
    EXPECT_FALSE(coin->HitTest({25, 18})); // the transparent corner
    coin->Remove(false);
}

TEST_F(Boards, TheCounterfeitLayoutBuildsTheFrameThenTheTable)
{
    // Has to come before the layout is created; with levels present, a board could add children to
    // the two expected below.
    ClearAllLevels(); // the layout alone: no board
    auto layout = Anims::Cfindthecounterfeit::Create();
    EXPECT_EQ(Names(*layout), (std::vector<std::wstring>{L"MinigamesAnim", L"tempComponent1"}));
    // The frame is built first, yet its layer of 800 decides its depth, so the child order alone
    // does not tell what is drawn on top.
    EXPECT_EQ(layout->GetChildren()[0]->GetLayer(), 800);
    EXPECT_EQ(layout->GetChildren()[1]->GetScale().x, 710);
    layout->Remove(false);
}

} // namespace
