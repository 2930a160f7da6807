#pragma once
// The rooms a chapter's run passes through only for their room lights and ambience (the rows of
// tools/demo/campaign/backs/): each reached by the map's travel after the chapter's item is taken,
// noted on entry like every room, and the chapter goes on from the last one.
#include "CampaignWalk.h"

namespace campaigntest {

struct BacksVisit {
    int chapter;
    const char* room;
};

inline constexpr BacksVisit kBacksVisits[] = {
    {3, "Verandah"},
    {3, "PursersOffice"},
    {3, "FirstClassLounge"},
    {4, "CompassPlatform"},
    {4, "FirstClassBaggage"},
    {5, "FirstClassGalley"},
    {5, "ReadingAndWritingRoom"},
    {6, "FirstClassGalley6"},
    {6, "FirstClassBaggage6"},
    {6, "BoatDeck"},
    {6, "ProfessorsRoom"},
};

// Laid over any walk of the campaign.
template <class Walk>
class WithBackRooms : public Walk {
protected:
    Core::THolder<CGameScreen> VisitBackRooms(Core::THolder<CGameScreen> room, int chapter)
    {
        for (const BacksVisit& visit : kBacksVisits) {
            if (visit.chapter != chapter || !room) continue;
            this->TravelTo(*room, visit.room);
            Core::THolder<CGameScreen> next = this->NextRoom(room);
            const std::string key = std::string(visit.room) + "_" + std::to_string(chapter);
            EXPECT_TRUE(next && next->GetPlayer()->GetSceneName() == key) << "no way to " << key;
            if (next) room = next;
        }
        return room;
    }
};

} // namespace campaigntest
