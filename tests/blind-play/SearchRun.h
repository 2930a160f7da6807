#pragma once
// The real program as a new player first plays it: the professor's room, its dialog and help page,
// then the door into the search for six objects (two task cards of three); the program restarted
// over the same per-user folder as a player restarts it.
#include "core2/Label.h"
#include "core2/MP_Manager.h"
#include "core2/TextTable.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/ShopperCard.h"
#include "game/scene/ShopperCardSlot.h"
#include "game/scene/ShopperCardsPanel.h"
#include "game/scene/TutorialCore.h"
#include "game/scene/TutorialStrategy.h"
#include "support/DemoContent.h"
#include "support/ScreenRunTest.h"

#include <optional>
#include <string>
#include <vector>

namespace blindplay {

class SearchRun : public gamescreentest::ScreenRunTest {
protected:
    using Screen = Core::THolder<Screens::CGameScreen>;

    // The professor's room past its dialogs and help page, its door ready; null when it did not show.
    Screen ReachTheDoor()
    {
        StartProgram();
        const Screen room = PressPlay();
        if (!room) return nullptr;
        PressThroughRoomDialogs(*room);
        Settle();
        return PressThroughHelp() ? room : nullptr;
    }

    // The search, a few seconds after its door was clicked; null when it did not open.
    Screen EnterSearch()
    {
        const Screen room = ReachTheDoor();
        if (!room) return nullptr;
        ClickAt(170, 330); // the door
        RunUntil([&] {
            const auto top = TopAs<Screens::CGameScreen>();
            return top && top != room && top->GetPlayer();
        });
        Settle();
        const Screen level = TopAs<Screens::CGameScreen>();
        if (!level || level == room || !level->GetPlayer()) return nullptr;
        RunFrames(60);
        return level;
    }

    // The program closed and started again; Play brings the player back into the search.
    Screen RestartIntoSearch()
    {
        RestartEngine();
        StartProgram();
        const Screen level = PressPlay();
        if (!level || level->GetPlayer()->GetSceneName() != "ProfessorsRoom_HO_0") return nullptr;
        RunFrames(60);
        return level;
    }

    // The object found by a click on it, as the player finds it.
    void Find(const Screens::CGameScreen& level, const std::string& name)
    {
        ClickAt(Middle(level, name));
        RunFrames(40);
    }

    // Where a scene object shows: the middle of its picture.
    static Core::Vector2 Middle(const Screens::CGameScreen& level, const std::string& name)
    {
        const auto object = level.GetPlayer()->FindGameObject(name);
        if (!object) return {-1, -1};
        const Core::Rect b = object->GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }

    static Core::THolder<ISpy::CInventoryStrategy> Inventory(const Screens::CGameScreen& level)
    {
        return Strategy<ISpy::CInventoryStrategy>(level);
    }

    // The cards on the panel's places, in place order.
    static std::vector<Core::THolder<ISpy::CShopperCard>> Cards(const Screens::CGameScreen& level)
    {
        std::vector<Core::THolder<ISpy::CShopperCard>> cards;
        for (const auto& slot : Inventory(level)->GetCardPanel()->GetSlots())
            if (const auto card = slot->GetCard(); card && card->GetLook()) cards.push_back(card);
        return cards;
    }
    static Core::THolder<Core::CLabel> CaptionOf(const ISpy::CShopperCard& card)
    {
        Core::THolder<Core::CLabel> label;
        card.GetLook()->GetCaption(label);
        return label;
    }

    // The hint wheel pressed once it is charged (a charge takes half a minute of play).
    bool PressChargedHint(const Screens::CGameScreen& level)
    {
        const auto hint = Strategy<ISpy::CAdventureHintStrategy>(level);
        if (!hint || !RunUntil([&] { return hint->IsCharged(); }, 800)) return false;
        ClickAt(level.HudPart(L"HintButton")->LocalToWorld({0, 0}));
        RunFrames(30);
        return true;
    }

    // Where the newest running copy of the named particle effect is, if one runs.
    static std::optional<Core::Vector2> EffectAt(const std::string& particle)
    {
        std::optional<Core::Vector2> found;
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse()) {
            const Core::THolder<MP_Emitter> emitter = manager.GetEmitter(id);
            if (emitter && emitter->IsCopy() && emitter->GetName() == particle) found = emitter->GetPosition();
        }
        return found;
    }
};

} // namespace blindplay
