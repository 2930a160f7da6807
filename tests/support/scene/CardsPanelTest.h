#pragma once
// The task-card panel over the build's demo content: an anchor and six card places 120 pixels
// apart (layers 10 to 15), as the heads-up panel gives them.
#include "game/scene/ShopperCardsPanel.h"
#include "support/scene/SceneHarness.h"

namespace testsupport::scene {

class CardsPanelTest : public SceneTest {
protected:
    void SetUp() override;
    // The panel takes its cards apart itself: the sanitizer build reports any card, plate or
    // glow it leaves behind.
    void TearDown() override;

    Core::THolder<Core::CContainer> anchor;
    ISpy::CShopperCardsPanel::Places places;
    Core::THolder<ISpy::CShopperCardsPanel> panel;
};

} // namespace testsupport::scene
