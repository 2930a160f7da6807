#pragma once
// The hint as a player meets it in the real program: the rooms a hint test opens on, the button's
// press, the wheel's amber light read from the screen, and the task card a search asks for.
#include "game/scene/InventoryStrategy.h"
#include "game/scene/ShopperCard.h"
#include "game/scene/ShopperCardSlot.h"
#include "game/scene/ShopperCardsPanel.h"
#include "support/RemarkRunTest.h"
#include "support/ScreenPixels.h"

#include <functional>
#include <string>
#include <vector>

namespace blindplay {

class HintRunTest : public RemarkRunTest {
protected:
    // The mail room's search (chapter 4) for a seasoned player past its dialogs, the hint charged
    // by `hintRecharge` seconds and the card tutorial already seen.
    void EnterMailRoomSearch(float hintRecharge, Core::THolder<Screens::CGameScreen>& level)
    {
        StartSeasonedPlayer();
        Profile().location = "MailRoom_HO";
        Profile().chapter = 4;
        Profile().hintRecharge = hintRecharge;
        Profile().shownTutorials["ChooseAnItem"].shown = 1;
        level = PressPlay();
        ASSERT_TRUE(level && level->GetPlayer());
        PressThroughRoomDialogs(*level);
    }

    // The professor's room (the prologue) for a seasoned player past its dialogs and help; `prepare`
    // sets the profile further before Play.
    void EnterProfessorsRoomPastHelp(const std::function<void()>& prepare, Core::THolder<Screens::CGameScreen>& room)
    {
        StartSeasonedPlayer();
        Profile().location = "ProfessorsRoom";
        Profile().chapter = 0;
        prepare();
        room = PressPlay();
        ASSERT_TRUE(room && room->GetPlayer());
        PressThroughRoomDialogs(*room);
        Settle();
        ASSERT_TRUE(PressThroughHelp());
    }

    // The professor's room past its search, the hint charged, the floor's key taken into the row, the
    // row down again with the key's remark gone and the pointer away from the row.
    void ProfessorsRoomWithTheKeyInTheRow(Core::THolder<Screens::CGameScreen>& room,
                                          Core::THolder<ISpy::CInventoryStrategy>& inventory)
    {
        ASSERT_NO_FATAL_FAILURE(EnterProfessorsRoomPastHelp([&] { Profile().hintRecharge = 0.0f; }, room));
        room->GetPlayer()->SendValue(ISpy::ScriptEvent, ISpy::CScreenValueData(std::string("after_ProfessorsRoom_HO")));
        RunFrames(60);
        ClickObject(*room, "it_key");
        inventory = Strategy<ISpy::CInventoryStrategy>(*room);
        ASSERT_TRUE(inventory);
        ASSERT_TRUE(RunUntil([&] { return bool(inventory->GetController()->FindItem("key")); }, 100));
        RunFrames(120);
        room->GetPlayer()->SendValue(ISpy::PlayerRemark, ISpy::CScreenValueData(std::string()));
        Pointer(512, 300, 10);
    }

    // A click on the hint button's middle.
    void ClickHintButton(const Screens::CGameScreen& room)
    {
        ClickAt(room.HudPart(L"HintButton")->FindChild(L"HitBox")->LocalToWorld({0, 0}));
    }

    // The screen points of the wheel drawn amber in the next frame.
    std::vector<Core::Vector2> LitPoints(const Core::Rect& box)
    {
        const ScreenPixels frame(*engine, [&] { RunFrames(1); });
        std::vector<Core::Vector2> lit;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const Colour c = frame.At(x, y);
                if (c.r > 190 && c.r - c.b > 70 && c.g > 120 && c.g < 200)
                    lit.push_back({static_cast<float>(x), static_cast<float>(y)});
            }
        return lit;
    }

    // The middle of these points.
    static Core::Vector2 Middle(const std::vector<Core::Vector2>& points)
    {
        Core::Vector2 middle{};
        for (const Core::Vector2& p : points)
            middle = middle + p;
        return middle * (1.0f / static_cast<float>(points.size()));
    }

    // The middle of the first card that still lists things; (-1, -1) when none does.
    static Core::Vector2 FirstCard(const Screens::CGameScreen& level)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(level);
        for (const auto& slot : inventory->GetCardPanel()->GetSlots())
            if (const auto card = slot->GetCard(); card && card->GetLook() && !card->GetItems().empty())
                return card->GetLook()->LocalToWorld({0, 0});
        return {-1, -1};
    }
};

} // namespace blindplay
