#pragma once
// The game screen's heads-up panel, a small scene, and stand-in item pictures in the Items folder
// (a 40 x 40 box around the item's origin takes the presses).
#include "families/layouts/Hud.h"
#include "game/scene/InventoryController.h"
#include "game/scene/InventoryStrategy.h"
#include "support/scene/SceneHarness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport::scene {

class CTestItem : public ISpy::CInventoryItem {
public:
    static constexpr float kHalf = 20.0f;
    static Core::THolder<CTestItem> Create() { return Core::THolder<CTestItem>(new CTestItem()); }
    bool HitTest(const Core::Vector2& point) override;
};

class InventoryTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the scene "Deck_0" with the inventory strategy after the recorder.
    ISpy::CInventoryStrategy& Start(int hiddenObjectPart = 0);
    // Posts the event and returns the types posted in answer to it, in order.
    std::vector<int> Answer(ISpy::ScreenValueType type, ISpy::CScreenValueData data);
    std::vector<int> Click(const std::string& id)
    {
        return Answer(ISpy::ClickInventoryItem, ISpy::CScreenValueData(id));
    }
    // A HUD press at a point in the task-card panel's coordinates.
    std::vector<int> HudPress(Core::Vector2 panelPoint);
    Core::Vector2 OnScreen(Core::Vector2 panelPoint);
    Core::THolder<ISpy::CInventoryItem> Item(const std::string& id);
    void Step(float seconds);

    Core::THolder<Anims::CGameScreenLayout> screen;
    Core::THolder<Anims::CInventoryPanel> panel;
    Core::THolder<Anims::CPanel> cards;
    Core::THolder<ISpy::CInventoryStrategy> strategy;
};

} // namespace testsupport::scene
