// Every close-up inset as scene play opens it, over the build's demo content: created by name
// through the insets' folder, put in a scene and drawn for one frame; every picture is found and
// the frame's close button takes the mouse at its place on the screen.
#include "InsetFixture.h"
#include "game/scene/InsetAnim.h"
#include "families/insets/InsetFrame.h"
#include "families/insets/Insets.h"
#include "catalogue/FolderTable.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "platform/DebugOutput.h"

#include <functional>

namespace insetlooks {
namespace {

using Core::THolder;

class DemoRunTest : public InsetTest {
protected:
    void SetUp() override
    {
        InsetTest::SetUp();
        previousSink = platform::SetDebugOutputSink([this](const std::string& text) { debugText += text; });
    }
    void TearDown() override
    {
        platform::SetDebugOutputSink(previousSink);
        InsetTest::TearDown();
    }
    std::string debugText;
    std::function<void(const std::string&)> previousSink;
};

TEST_F(DemoRunTest, EveryInsetOpensByNameDrawsAndShowsItsCloseButton)
{
    THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    int opened = 0;
    for (const Anims::FolderRow& row : Anims::kFolderRows) {
        if (std::string_view(row.folder) != "InsetsAnim") continue;
        const std::string key(row.key);
        SCOPED_TRACE(key);
        THolder<ISpy::CInsetAnim> inset = Core::DynamicCast<ISpy::CInsetAnim>(Anims::CreateFromFolder(row.folder, key));
        ASSERT_TRUE(inset);
        ++opened;
        inset->SetPositionXY(512, 384);
        inset->SetScene(scene);
        Core::AnimationUpdater::Update(0.05f);
        scope->Engine().Gfx_BeginScene();
        Core::CDevice::Instance().Render();
        scope->Engine().Gfx_EndScene();
        EXPECT_EQ(debugText.find("ERROR: Texture not found ("), std::string::npos) << debugText;
        debugText.clear();

        THolder<Core::CComponent> frameChild;
        auto frame = Core::DynamicCast<Anims::CInsetFrame>(inset->GetFrame(frameChild));
        ASSERT_TRUE(frame);
        THolder<Core::UI::CButton> close;
        ASSERT_TRUE(frame->GetCloseButton(close));
        // The button's 34 x 34 picture centred where the frame puts it, relative to the inset.
        const bool big = static_cast<bool>(Core::DynamicCast<Anims::CFrameBig>(frame));
        const float x = 512 + frame->GetPosition().x + (big ? 341 : 268);
        const float y = 384 + frame->GetPosition().y + (big ? -254 : -225);
        EXPECT_TRUE(close->HitTest({x, y}));
        EXPECT_TRUE(close->HitTest({x + 15, y - 15}));
        EXPECT_FALSE(close->HitTest({x + 30, y}));
        EXPECT_FALSE(close->HitTest({512, 384}));
        // Scene play reaches the button as a control of the inset's tree.
        EXPECT_TRUE(inset->HitTest({512, 384}));
        inset->Remove(false);
    }
    EXPECT_EQ(opened, 30);
}

} // namespace
} // namespace insetlooks
