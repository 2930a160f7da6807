// One frame of every item picture, every portrait, both scrolls and the view over the demo content:
// every picture is found.
#include "LooksFixture.h"
#include "families/insets/DialogLooks.h"
#include "anims/registry/Folders.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "platform/DebugOutput.h"

#include <functional>
#include <string>
#include <vector>

namespace itemdialog {
namespace {

using Core::THolder;

// Draws each registered item and portrait, then the dialog pieces, one at a time in a shared
// scene. A debug output sink gathers the engine's messages, and DrawOnce searches them for the
// missing texture error after the frame. A final count guards against a folder that registered too
// little.
class DrawTest : public LooksTest {
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        previousSink = platform::SetDebugOutputSink([this](const std::string& text) { debugText += text; });
    }
    // The sink's lambda captures this fixture, so the earlier sink must be back before the fixture
    // goes away.
    void TearDown() override
    {
        platform::SetDebugOutputSink(previousSink);
        LooksTest::TearDown();
    }
    // A null object leaves this helper early and is not counted, so the total at the end falls
    // short too. Clearing the text after each object ties a message to the object that caused it.
    void DrawOnce(const THolder<Core::CContainer>& object, const std::string& what)
    {
        ASSERT_TRUE(object) << what;
        object->SetPositionXY(512, 384);
        object->SetScene(scene);
        scope->Engine().Gfx_BeginScene();
        Core::CDevice::Instance().Render();
        scope->Engine().Gfx_EndScene();
        EXPECT_EQ(debugText.find("ERROR: Texture not found ("), std::string::npos) << what << ": " << debugText;
        debugText.clear();
        object->Remove(false);
        ++drawn;
    }

    THolder<Core::CScene> scene;
    std::string debugText;
    std::function<void(const std::string&)> previousSink;
    int drawn = 0;
};

TEST_F(DrawTest, EveryLookDrawsWithItsPictures)
{
    scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    // Asking for a factory registers the folder, so this has to come before the key lists are
    // read.
    ASSERT_TRUE(Anims::Items::GetFactory("coin"));
    ASSERT_TRUE(Anims::Characters::GetFactory("PLAYER"));
    for (const std::string& key : Anims::Items::GetRegisteredKeys())
        DrawOnce(Anims::Items::Create(key), key);
    for (const std::string& key : Anims::Characters::GetRegisteredKeys())
        DrawOnce(Anims::Characters::Create(key), key);
    DrawOnce(THolder<Core::CContainer>(Anims::CDialogScrollSmall::Create()), "DialogScrollSmall");
    DrawOnce(THolder<Core::CContainer>(Anims::CDialogScrollBig::Create()), "DialogScrollBig");
    DrawOnce(THolder<Core::CContainer>(Anims::CDialogView::Create()), "DialogView");
    // The 80 items are the 79 inventory ids plus ItemBase; 19 portraits, two scrolls and the view
    // make 102.
    EXPECT_EQ(drawn, 80 + 19 + 3);
    Core::CDevice::Instance().RemoveLayer(scene);
}

} // namespace
} // namespace itemdialog
