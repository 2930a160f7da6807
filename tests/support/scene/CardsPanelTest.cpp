#include "support/scene/CardsPanelTest.h"
#include "support/DemoContent.h"

using namespace ISpy;

namespace testsupport::scene {

void CardsPanelTest::SetUp()
{
    SceneTest::SetUp();
    UseContentRoot(kDemoContent);
    anchor = Core::Make<Core::CContainer>();
    for (int i = 0; i < 6; ++i) {
        auto place = Core::Make<Core::CContainer>();
        place->SetPosition(Core::Vector2{-300.0f + 120.0f * i, 20.0f});
        place->SetLayer(10 + i);
        places.push_back(place);
    }
    panel = Core::Make<CShopperCardsPanel>(anchor, places);
}

void CardsPanelTest::TearDown()
{
    panel = nullptr;
    SceneTest::TearDown();
}

} // namespace testsupport::scene
