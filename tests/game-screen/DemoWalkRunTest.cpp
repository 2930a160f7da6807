// Scripted: a new player presses Play on the title and walks the demo room in the real program, as
// far as the scene work has landed: the room, the hidden-object level's search and the way back.
#include "support/GameRunKit.h"
#include "support/scene/DialDrag.h"
#include "families/insets/InsetPuzzles.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/CollectItemStrategy.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/scene/TutorialStrategy.h"
#include "game/screens/HelpScreen.h"
#include "game/scene/MusicPlayer.h"
#include <typeinfo>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace {

using namespace gamescreentest;
using Core::THolder;

class DemoWalkRunTest : public GameRunTest {
protected:
    static std::vector<std::string> StrategyTypes(const CGameScreen& screen)
    {
        std::vector<std::string> names;
        for (const auto& strategy : screen.GetPlayer()->GetStrategies()) {
            const auto& object = *strategy;
            const std::string name = typeid(object).name();
            names.push_back(name.substr(name.find('C')));
        }
        return names;
    }
    static std::vector<std::string> Names(std::initializer_list<const std::type_info*> types)
    {
        std::vector<std::string> names;
        for (const std::type_info* type : types) {
            const std::string name = type->name();
            names.push_back(name.substr(name.find('C')));
        }
        return names;
    }
    // Presses on the dialog window whenever a page has finished writing, until it is gone.
    void PlayOutDialog(const THolder<ISpy::CDialogStrategy>& dialog)
    {
        for (int i = 0; i < 60 && dialog->DialogWindow; ++i) {
            RunFrames(20);
            if (dialog->DialogWindow && !dialog->DialogWindow->Busy) ClickAt(512, 300);
        }
    }
    static bool Visible(const CGameScreen& game, const char* name)
    {
        const auto object = game.GetPlayer()->FindGameObject(name);
        return object && object->IsVisible();
    }
    static int Screens(bool (*is)(const THolder<Core::UI::CScreenBase>&))
    {
        int count = 0;
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            count += is(screen) ? 1 : 0;
        return count;
    }
    static bool IsHelp(const THolder<Core::UI::CScreenBase>& s) { return bool(Core::DynamicCast<CHelpScreen>(s)); }
};

TEST_F(DemoWalkRunTest, ANewPlayerPlaysTheOpeningAndTakesTheDoor)
{
    StartProgram(); // the name editor of the first start made the fresh profile
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Player");
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    EXPECT_EQ(CGameData::Instance().currentProfileName, L"Player");
    EXPECT_EQ(Profile().location, "ProfessorsRoom");
    EXPECT_EQ(room->GetPlayer()->GetSceneName(), "ProfessorsRoom_0");
    EXPECT_EQ(StrategyTypes(*room), Names({&typeid(ISpy::CInteractiveItemsStrategy), &typeid(ISpy::CInventoryStrategy),
                                           &typeid(ISpy::CInsetStrategy), &typeid(ISpy::CAdventureHintStrategy),
                                           &typeid(ISpy::CDialogStrategy), &typeid(ISpy::CMinigameStrategy),
                                           &typeid(ISpy::CTutorialStrategy), &typeid(ISpy::CCollectItemStrategy)}));
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 1);
    EXPECT_EQ(Core::ParentContainerOf(*Core::ParentContainerOf(*room->GetPlayer()->GetSceneAnimation())),
              THolder<Core::CContainer>(room));

    // 1. The opening dialog plays to its end, then the help page opens, once.
    const auto dialog = Strategy<ISpy::CDialogStrategy>(*room);
    ASSERT_TRUE(dialog->DialogWindow);
    EXPECT_EQ(dialog->DialogWindow->GetParentControl(), room->HudPart(L"UI"));
    PlayOutDialog(dialog);
    EXPECT_FALSE(dialog->DialogWindow);
    Settle();
    EXPECT_TRUE(TopAs<CHelpScreen>());
    EXPECT_EQ(Screens(&DemoWalkRunTest::IsHelp), 1);
    EXPECT_FALSE(room->IsEnabled());
    room->GetPlayer()->ShowHelpEvent.Invoke(); // asked again: help shows once per screen
    Settle();
    EXPECT_EQ(Screens(&DemoWalkRunTest::IsHelp), 1);
    ClickAt(512 + 7, 384 + 214); // OK
    Settle();
    EXPECT_EQ(TopAs<CGameScreen>(), room);
    EXPECT_TRUE(room->IsEnabled());
    EXPECT_TRUE(Visible(*room, "it_door"));

    // 2. The door leads to the hidden-object level, which plays with its five strategies.
    ClickAt(170, 330);
    RunUntil([&] {
        auto top = TopAs<CGameScreen>();
        return top && top != room && top->GetPlayer();
    });
    Settle();
    const THolder<CGameScreen> level = TopAs<CGameScreen>();
    ASSERT_TRUE(level);
    EXPECT_FALSE(room->GetPlayer());
    EXPECT_EQ(level->GetPlayer()->GetSceneName(), "ProfessorsRoom_HO_0");
    EXPECT_EQ(StrategyTypes(*level), Names({&typeid(ISpy::CInteractiveItemsStrategy),
                                            &typeid(ISpy::CAdventureHintStrategy), &typeid(ISpy::CTutorialStrategy),
                                            &typeid(ISpy::CInventoryStrategy), &typeid(ISpy::CCollectItemStrategy)}));
    EXPECT_EQ(MusicPlayer::Instance().GetMode(), 3);
    EXPECT_FALSE(level->HudPart(L"MapButton")->IsVisible());
    EXPECT_FALSE(level->HudPart(L"JournalButton")->IsVisible());
    EXPECT_FALSE(level->GetPlayer()->GetMapButton());
    const SceneState& roomState = Profile().scenes.at("ProfessorsRoom_0");
    EXPECT_EQ(roomState.stateChanged, 1);
    EXPECT_EQ(roomState.stateName, "after_ProfessorsRoom_HO");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The room as the level leaves it (its return event pending): the key, the hint, the box.
TEST_F(DemoWalkRunTest, AfterTheLevelTheKeyIsTakenHintedAndSpentOnTheBox)
{
    StartProgram();
    CProfileManager::Instance().CreateProfile(L"Player", false);
    CProfileManager::Instance().SelectProfile(L"Player", false);
    Profile().pendingDialogId.clear(); // the opening dialog was seen
    SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
    roomState.stateChanged = 1;
    roomState.stateName = "after_ProfessorsRoom_HO";
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    // The pending event is replayed once at load and cleared.
    EXPECT_EQ(roomState.stateChanged, 0);
    EXPECT_TRUE(roomState.stateName.empty());

    // 3. The key appears; clicked, it flies into the row.
    RunFrames(20);
    ASSERT_TRUE(Visible(*room, "it_key"));
    ClickAt(460, 575);
    RunFrames(60);
    EXPECT_TRUE(Profile().inventory.contains("key"));
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*room);
    const THolder<CInventoryItem> key = inventory->GetController()->FindItem("key");
    ASSERT_TRUE(key);

    // 4. The charged hint button's press reaches the hint strategy, which spends the charge.
    const auto hint = Strategy<ISpy::CAdventureHintStrategy>(*room);
    RunUntil([&] { return hint->IsCharged(); }, 700);
    ASSERT_TRUE(hint->IsCharged());
    ClickAt(room->HudPart(L"HintButton")->LocalToWorld({0, 0}));
    EXPECT_FALSE(hint->IsCharged());
    RunFrames(40);

    // 5. The key, picked from the rolled-up panel and used on the box, is spent.
    Pointer(512, 740, 30);
    ClickAt(key->LocalToWorld({0, 0}));
    RunFrames(10);
    EXPECT_EQ(room->GetPlayer()->GetHeldItem(), "key");
    ClickAt(620, 515);
    RunFrames(60);
    EXPECT_FALSE(Profile().inventory.contains("key"));
    EXPECT_EQ(roomState.objects.at("it_box").counter, 1);

    // ... and the box opens the wooden panel: the panel, then the blueprints are clicked; they fly
    // into the row and the inset closes.
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    ASSERT_EQ(inset->GetInsetName(), "insetWoodenPanel");
    RunFrames(10); // the fade-in
    const auto part = [&](const std::string& name) {
        const Core::Rect b = inset->GetInset()->GetNamedChildren().find(name)->second->GetBounds();
        return Core::Vector2((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    };
    ClickAt(part("woodenpanel"));
    RunFrames(10);
    ClickAt(part("blueprints"));
    RunUntil([&] { return !inset->GetInset(); }, 60);
    EXPECT_FALSE(inset->GetInset());
    RunFrames(40);
    EXPECT_EQ(Profile().inventory.size(), 1u);
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The room's safe: clicked, it opens its inset with the generated dial look; the dial's ring, turned
// by the pointer through the combination, opens it, the coin comes and the inset closes.
TEST_F(DemoWalkRunTest, TheSafesDialTurnedByThePointerGivesTheCoin)
{
    StartProgram();
    CProfileManager::Instance().CreateProfile(L"Player", false);
    CProfileManager::Instance().SelectProfile(L"Player", false);
    Profile().pendingDialogId.clear();
    SceneState& roomState = Profile().scenes["ProfessorsRoom_0"];
    roomState.stateChanged = 0; // the entry event (the opening dialog) has run
    roomState.stateName.clear();
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    ASSERT_EQ(TopAs<CGameScreen>(), room);
    EXPECT_FALSE(Strategy<ISpy::CDialogStrategy>(*room)->DialogWindow);
    const auto safe = room->GetPlayer()->FindGameObject("it_safe");
    ASSERT_TRUE(safe && safe->IsVisible());
    const Core::Rect bounds = safe->GetBounds();
    ClickAt((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    ASSERT_TRUE(inset);
    ASSERT_EQ(inset->GetInsetName(), "insetSafe");
    const auto dial = Core::DynamicCast<Anims::CSafeLockAnim>(inset->GetHelperSpecial());
    ASSERT_TRUE(dial) << "the safe's helper is its generated look";
    RunFrames(20); // the fade-in and the dial's set-up

    CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial->GetLock(lock));
    const auto frame = [&](const testsupport::Step& step) { Pointer(step.x, step.y, 1, step.press, step.release); };
    testsupport::scene::DragDial(lock->LocalToWorld({0, 0}), {-0.8f, 4.968f, -4.58f}, frame);
    EXPECT_TRUE(dial->IsOpened());
    EXPECT_TRUE(Profile().inventory.contains("coin"));
    RunUntil([&] { return !inset->GetInset(); }, 60);
    EXPECT_FALSE(inset->GetInset());
    ASSERT_TRUE(Profile().inventory.contains("coin"));
    EXPECT_EQ(Profile().inventory.at("coin").count, 1);
    RunFrames(60); // the coin's flight into the row
    EXPECT_TRUE(Strategy<ISpy::CInventoryStrategy>(*room)->GetController()->FindItem("coin"));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The level's search: its two cards, six finds, and the completed level leads back to the room.
TEST_F(DemoWalkRunTest, TheLevelsSearchEndsAndLeadsBackToTheRoom)
{
    StartProgram();
    CProfileManager::Instance().CreateProfile(L"Player", false);
    CProfileManager::Instance().SelectProfile(L"Player", false);
    Profile().pendingDialogId.clear();
    Profile().location = "ProfessorsRoom_HO";
    Core::InsertKeyed(Profile().scenes, "ProfessorsRoom_0").visited = 1; // and the room's opening cut scene
    const THolder<CGameScreen> level = PressPlay();
    ASSERT_TRUE(level);
    ASSERT_EQ(level->GetPlayer()->GetSceneName(), "ProfessorsRoom_HO_0");
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(*level);
    RunFrames(20);
    EXPECT_EQ(inventory->GetCardPanel()->CardCount(), 2);
    EXPECT_EQ(inventory->GetCardTotal(), 2);

    const struct {
        const char* name;
        float x, y;
    } objects[] = {{"im_cup", 232, 404},  {"im_book", 465, 330},  {"im_globe", 681, 241},
                   {"im_pipe", 735, 535}, {"im_clock", 150, 180}, {"im_lamp", 905, 175}};
    for (const auto& object : objects) {
        ClickAt(object.x, object.y);
        RunFrames(30);
        // After the last find the completed level is on its way back to the room.
        if (level->GetPlayer()) {
            EXPECT_FALSE(Visible(*level, object.name)) << object.name;
        }
    }
    const SceneState& search = Profile().scenes.at("ProfessorsRoom_HO_0");
    EXPECT_TRUE(search.itemGroups.empty());
    EXPECT_EQ(search.sceneItems.size(), 12u);
    RunUntil([&] {
        auto top = TopAs<CGameScreen>();
        return top && top != level && top->GetPlayer();
    });
    Settle();
    const THolder<CGameScreen> room = TopAs<CGameScreen>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GetPlayer()->GetSceneName(), "ProfessorsRoom_0");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace
