#pragma once
// The rooms a chapter's run passes through only for their room lights and ambience (the rows of
// tools/content/demo/campaign/backs/): each reached by the map's travel after the chapter's item is taken,
// noted on entry like every room, its objects worked (a light that a script brings up is noted and
// its screen checked then), and the chapter goes on from the last one.
#include "CampaignWalk.h"
#include "game/scene/CollectItemStrategy.h"

namespace campaigntest {

struct BacksVisit {
    int chapter;
    const char* room;
};

inline constexpr BacksVisit kBacksVisits[] = {
    {1, "ReciprocatingEngineRoom"}, {3, "Verandah"},           {3, "PursersOffice"},    {3, "FirstClassLounge"},
    {4, "CompassPlatform"},         {4, "FirstClassBaggage"},  {5, "FirstClassGalley"}, {5, "ReadingAndWritingRoom"},
    {6, "FirstClassGalley6"},       {6, "FirstClassBaggage6"}, {6, "BoatDeck"},         {6, "ProfessorsRoom"},
};

// What the player does in those rooms, in order: an object clicked, or an item used on it.
struct BacksStep {
    const char* scene;
    const char* object;
    const char* item;  // null: a plain click
    const char* shows; // the light the step brings up (null: none)
    const char* hides; // the light it puts out (null: none)
};

inline constexpr BacksStep kBacksSteps[] = {
    {"ReciprocatingEngineRoom_1", "it_lantern", nullptr, "REC_Light1", "REC_Lamp"},
    {"CompassPlatform_4", "it_panelkey", nullptr, nullptr, nullptr},
    {"FirstClassBaggage_4", "it_controlbox", "panelkey", "FirstClassBaggage_light2", "FirstClassBaggage_light"},
    {"FirstClassBaggage_4", "it_controlbox", nullptr, "FirstClassBaggage_lightoff", "FirstClassBaggage_light2"},
};

// Laid over any walk of the campaign.
template <class Walk>
class WithBackRooms : public Walk {
protected:
    Core::THolder<Screens::CGameScreen> VisitBackRooms(Core::THolder<Screens::CGameScreen> room, int chapter)
    {
        for (const BacksVisit& visit : kBacksVisits) {
            if (visit.chapter != chapter || !room) continue;
            this->TravelTo(*room, visit.room);
            Core::THolder<Screens::CGameScreen> next = this->NextRoom(room);
            const std::string key = std::string(visit.room) + "_" + std::to_string(chapter);
            EXPECT_TRUE(next && next->GetPlayer()->GetSceneName() == key) << "no way to " << key;
            if (!next) continue;
            room = next;
            const bool dark = key == ISpy::CCollectItemStrategy::kDarkScene;
            if (dark) FeelInTheDark(*room);
            WorkObjects(*room);
            if (dark) room = SearchByLamplight(room);
        }
        return room;
    }

private:
    // With the lamp's light the dark room's door opens on a search whose count is of things, not
    // cards: three on its one card, one fewer for each found; then back to the room.
    Core::THolder<Screens::CGameScreen> SearchByLamplight(const Core::THolder<Screens::CGameScreen>& room)
    {
        this->ClickObject(*room, "it_door");
        const Core::THolder<Screens::CGameScreen> level = this->NextRoom(room);
        if (!level || level->GetPlayer()->GetSceneName() != "ReciprocatingEngineRoom_HO_1") {
            ADD_FAILURE() << "no search behind the dark room's door";
            return room;
        }
        const auto cards = this->template Strategy<ISpy::CInventoryStrategy>(*level);
        EXPECT_EQ(cards->GetCardTotal(), 3);
        EXPECT_EQ(cards->GetCardsLeft(), 3);
        this->ClickAt(this->LayerCentre("ReciprocatingEngineRoom_HO_1", "im_spanner"));
        this->RunFrames(30);
        EXPECT_EQ(cards->GetCardsLeft(), 2) << "one thing found";
        this->CheckPixels("scene ReciprocatingEngineRoom_HO_1 one found");
        this->FindEverything(*level);
        const Core::THolder<Screens::CGameScreen> back = this->NextRoom(level);
        EXPECT_TRUE(back && back->GetPlayer()->GetSceneName() == ISpy::CCollectItemStrategy::kDarkScene);
        return back ? back : room;
    }

    // Away from the lantern the dark room answers nothing but that it is too dark.
    void FeelInTheDark(const Screens::CGameScreen& room)
    {
        const auto collect = this->template Strategy<ISpy::CCollectItemStrategy>(room);
        ASSERT_TRUE(collect);
        this->ClickAt(800, 300);
        this->RunFrames(30);
        EXPECT_FALSE(collect->GetLampLight());
        EXPECT_FALSE(Shown(room, "REC_Light1"));
        this->CheckPixels("scene " + room.GetPlayer()->GetSceneName() + " too dark");
    }

    void WorkObjects(const Screens::CGameScreen& room)
    {
        const std::string scene = room.GetPlayer()->GetSceneName();
        for (const BacksStep& step : kBacksSteps) {
            if (scene != step.scene) continue;
            if (step.item)
                this->UseItem(room, step.item, step.object);
            else
                this->ClickObject(room, step.object);
            this->RunFrames(40);
            if (step.shows) {
                EXPECT_TRUE(Shown(room, step.shows)) << scene << ": " << step.shows;
            }
            if (step.hides) {
                EXPECT_FALSE(Shown(room, step.hides)) << scene << ": " << step.hides;
            }
            this->NoteBacks(room);
            this->CheckPixels("scene " + scene + " after " + step.object +
                              (step.item ? std::string(" with ") + step.item : ""));
        }
        if (scene == ISpy::CCollectItemStrategy::kDarkScene) {
            const auto collect = this->template Strategy<ISpy::CCollectItemStrategy>(room);
            EXPECT_TRUE(collect && collect->GetLampLight()) << "the lantern lights the pointer's way";
        }
    }

    static bool Shown(const Screens::CGameScreen& room, const char* back)
    {
        const std::wstring name(back, back + std::char_traits<char>::length(back));
        for (const auto& child : room.GetPlayer()->GetRoot()->GetChildren())
            if (child->GetName() == name) return child->IsVisible() && child->GetAlpha() > 0;
        return false;
    }
};

} // namespace campaigntest
