#pragma once
// The real program on the screen size its entry point asks for (1024 x 768); SavePngIfAsked saves
// the frame as a picture to look at when the run is asked for them (QUENLITH_SCREEN_PNGS names the folder).
#include "app/Application.h"
#include "core2/Container.h"
#include "core2/TextTable.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "state/GameData.h"
#include "support/DemoContent.h"
#include "support/GameRunKit.h"
#include "support/PixelCheck.h"

#include <cstdlib>
#include <string>

namespace gamescreentest {

class ScreenRunTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
    }

    // The program closed, its data and texts dropped, and the engine started again on this screen
    // size over the same per-user folder, as a player restarts it; the program itself not yet started.
    void RestartEngine()
    {
        Application::Instance().Shutdown();
        m_started = false;
        State::CGameData::Instance() = State::CGameData{};
        Core::GetTextTable().Clear();
        StartEngine(testsupport::kDemoContent);
        engine->System_SetStateInt(ScreenWidth, 1024);
        engine->System_SetStateInt(ScreenHeight, 768);
    }

    // The part of that name anywhere in the tree, or null.
    static Core::THolder<Core::CComponent> Find(const Core::THolder<Core::CComponent>& part, const std::wstring& name)
    {
        if (!part) return nullptr;
        if (part->GetName() == name) return part;
        const auto container = Core::DynamicCast<Core::CContainer>(part);
        if (!container) return nullptr;
        for (const auto& child : container->GetChildren())
            if (const auto found = Find(child, name)) return found;
        return nullptr;
    }

    // The puzzle `key` ("name-level-n") opened in the room as a script opens it: its core once up,
    // else null.
    template <class CoreT = Minigames::CMiniGameCoreBase>
    Core::THolder<CoreT> StartPuzzle(const Screens::CGameScreen& room, const std::string& key)
    {
        const auto host = Strategy<ISpy::CMinigameStrategy>(room);
        if (!host) return {};
        room.GetPlayer()->SendValue(ISpy::StartMinigame, ISpy::CScreenValueData(key));
        if (!RunUntil([&] { return bool(host->GetCore()); })) return {};
        return Core::DynamicCast<CoreT>(host->GetCore());
    }

    // `item` taken up from the inventory row as a player takes it: the row raised under the pointer,
    // the item clicked; a fatal failure when it is not in the row or not taken.
    void PickItem(const Screens::CGameScreen& room, const std::string& item)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
        ASSERT_TRUE(inventory);
        const auto held = inventory->GetController()->FindItem(item);
        ASSERT_TRUE(held) << item;
        Pointer(512, 740, 30);
        ClickAt(held->LocalToWorld({0, 0}));
        RunFrames(10);
        ASSERT_EQ(room.GetPlayer()->GetHeldItem(), item);
    }
};

} // namespace gamescreentest
