// The six puzzle insets as scene play opens them: created by name through the insets' folder over
// the demo content, drawn for one frame with every picture found, each puzzle finding the parts it
// moves; the same without any content; and the slider's handle drawn inside the slot's clipping.
#include "families/insets/InsetPuzzles.h"
#include "catalogue/FolderTable.h"
#include "anims/registry/TextureTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "platform/DebugOutput.h"
#include "platform/HeadlessEngine.h"
#include "support/DemoContentTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ISpy;

namespace puzzlelooks {
namespace {

using Core::THolder;

// These are the keys looked up under "InsetsAnim", so they must match the folder table's spelling
// exactly. Both loops over the puzzle insets run through this list.
const std::vector<std::string> kPuzzleInsets = {"insetWardrobeLock",  "insetSliderBar",    "insetSafe",
                                                "insetNauticalLockA", "insetNauticalLock", "insetHandPrint"};

// GetHelper fills the holder it is given and hands it back. Returning by value copies that holder
// before the local one goes out of scope.
THolder<Core::CComponent> HelperOf(ISpy::CInsetAnim& inset)
{
    THolder<Core::CComponent> out;
    return inset.GetHelper(out);
}

// What the puzzle's rules cannot find through its accessors; empty when it finds every part.
std::vector<std::string> MissingParts(const THolder<Core::CComponent>& helper)
{
    std::vector<std::string> missing;
    // Records a failure and carries on, so that one run names each part that is missing.
    auto need = [&](bool found, const char* what) {
        if (!found) missing.push_back(what);
    };
    // The kind of puzzle is found by trying the casts in turn, and the accessors of the first
    // match are asked. A helper that fits none of the four yields "a puzzle", so a wrong helper
    // cannot pass as complete.
    if (auto dial = Core::DynamicCast<CSafeLock>(helper)) {
        CSafeLock::PartHolder part;
        CSafeLock::ControlHolder skip;
        need(static_cast<bool>(dial->GetLock(part)), "Lock");
        need(static_cast<bool>(dial->GetSkip(skip)), "skip");
        need(static_cast<bool>(dial->GetSkipSpot(part)), "SkipSpot");
    } else if (auto slider = Core::DynamicCast<CAttacheSlider>(helper)) {
        CAttacheSlider::ControlHolder cursor;
        CAttacheSlider::PartHolder part;
        need(static_cast<bool>(slider->GetCursor(cursor)), "Cursor");
        need(static_cast<bool>(slider->GetBottom(part)), "Bottom");
        need(static_cast<bool>(slider->GetTop(part)), "Top");
    } else if (auto lock = Core::DynamicCast<CNauticalLock>(helper)) {
        CNauticalLock::PartHolder back;
        need(static_cast<bool>(lock->GetBackLock(back)), "backlock");
        // The count is checked apart from the holders: five entries with an empty one among them
        // fail in the loop, while four good entries fail here.
        need(lock->GetButtons().size() == 5, "five buttons");
        for (const auto& [key, button] : lock->GetButtons())
            need(static_cast<bool>(button), "a button");
    } else if (auto print = Core::DynamicCast<CHandPrint>(helper)) {
        // The size is tested first, so front() is not called on an empty list.
        need(print->GetParts().size() == 1 && print->GetParts().front(), "the print's part");
    } else {
        missing.push_back("a puzzle");
    }
    return missing;
}

// An empty list gives an empty string, so comparing with "" prints the missing names when the
// check fails.
std::string JoinedParts(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& p : parts)
        text += p + " ";
    return text;
}

class DemoRunTest : public testsupport::DemoContentTest {
protected:
    void SetUp() override
    {
        DemoContentTest::SetUp();
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        previousSink = platform::SetDebugOutputSink([this](const std::string& text) { debugText += text; });
        scene = Core::CScene::Create();
        Core::CDevice::Instance().AddLayer(scene);
    }
    void TearDown() override
    {
        // The scene is released while the engine still exists; as a member it would otherwise live
        // on until after the base class has torn down.
        scene = nullptr;
        platform::SetDebugOutputSink(previousSink);
        DemoContentTest::TearDown();
    }
    // Places the inset at (512, 384), the middle of a 1024 x 768 screen, and puts it in the scene.
    // An unknown key, or an object that is no inset, gives an empty holder, which callers assert
    // on.
    THolder<ISpy::CInsetAnim> Open(const std::string& key)
    {
        auto inset = Core::DynamicCast<ISpy::CInsetAnim>(Anims::CreateFromFolder("InsetsAnim", key));
        if (!inset) return inset;
        inset->SetPositionXY(512, 384);
        inset->SetScene(scene);
        return inset;
    }
    void DrawFrame()
    {
        Core::AnimationUpdater::Update(0.05f);
        // Clearing the record just before drawing leaves the quads and clips of this one frame, so
        // indexes into them count from the frame's start.
        scope->Engine().ClearRecord();
        scope->Engine().Gfx_BeginScene();
        Core::CDevice::Instance().Render();
        scope->Engine().Gfx_EndScene();
    }

    THolder<Core::CScene> scene;
    std::string debugText;
    std::function<void(const std::string&)> previousSink;
};

TEST_F(DemoRunTest, EveryPuzzleInsetOpensByNameDrawsWholeAndItsPuzzleFindsItsParts)
{
    for (const std::string& key : kPuzzleInsets) {
        SCOPED_TRACE(key);
        THolder<ISpy::CInsetAnim> inset = Open(key);
        ASSERT_TRUE(inset);
        DrawFrame();
        EXPECT_EQ(debugText.find("ERROR: Texture not found ("), std::string::npos) << debugText;
        // Emptied after each inset, so that a missing texture is reported under the key that
        // caused it and not again under the next.
        debugText.clear();
        // Guards the texture check above: a frame that drew nothing would report no missing
        // texture either.
        EXPECT_FALSE(scope->Engine().Quads().empty());
        EXPECT_EQ(JoinedParts(MissingParts(HelperOf(*inset))), "");
        inset->Remove(false);
    }
}

TEST_F(DemoRunTest, WithoutAnyPictureEveryPartStillExists)
{
    scope.reset();
    // The earlier scope has been reset by now, so two engines do not exist at once. The folder
    // named here does not exist under the build directory.
    scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768,
                                                               std::string(QUENLITH_BINARY_DIR "/no-such-content"));
    Anims::InitTextureResources();
    for (const std::string& key : kPuzzleInsets) {
        SCOPED_TRACE(key);
        // Created directly and not through Open, because nothing is drawn here and the parts need
        // no scene to be found.
        THolder<ISpy::CInsetAnim> inset =
            Core::DynamicCast<ISpy::CInsetAnim>(Anims::CreateFromFolder("InsetsAnim", key));
        ASSERT_TRUE(inset);
        EXPECT_EQ(JoinedParts(MissingParts(HelperOf(*inset))), "");
        if (key == "insetSafe") {
            // The count includes the helper, filed beside ten of the safe's own pictures.
            EXPECT_EQ(inset->GetNamedChildren().size(), 11u);
            EXPECT_TRUE(inset->GetNamedChildren()["safe_door"]);
        }
        inset->Remove(false);
    }
}

TEST_F(DemoRunTest, TheSlidersHandleDrawsInsideTheSlotAndTheBarHolderOutside)
{
    THolder<ISpy::CInsetAnim> inset = Open("insetSliderBar");
    ASSERT_TRUE(inset);
    DrawFrame();
    const auto& clips = scope->Engine().Clips();
    const auto& quads = scope->Engine().Quads();
    ASSERT_GE(clips.size(), 2u);
    // The slot: 514 x 192 around (1, 14) from the inset's centre; then the screen-wide lift.
    EXPECT_EQ(clips[0].x, 512 + 1 - 257);
    // Half the slot's height is 96, so the top edge lies at 384 + 14 - 96 = 302; in the same way
    // the left edge is 512 + 1 - 257 = 256.
    EXPECT_EQ(clips[0].y, 384 + 14 - 96);
    EXPECT_EQ(clips[0].w, 514);
    EXPECT_EQ(clips[0].h, 192);
    // Finds a picture by its drawn size: corners 0 to 1 give the width, corners 1 to 2 the height.
    // The comparison is exact and the first match wins; the index is the place in drawing order,
    // or -1 if no quad has that size.
    auto sized = [&](float w, float h) {
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const EngineQuad& q = quads[i].quad;
            if (q.v[1].x - q.v[0].x == w && q.v[2].y - q.v[1].y == h) return static_cast<int>(i);
        }
        return -1;
    };
    // The three sizes tell the slider's pieces apart: 20 x 60 is the handle, 502 x 78 the bar that
    // moves with it, and 456 x 174 the holder.
    const int handle = sized(20, 60);
    const int bar = sized(502, 78);
    const int holder = sized(456, 174);
    // The indexes are asserted before use, since -1 would read outside the recorded quads.
    ASSERT_GE(handle, 0);
    ASSERT_GE(bar, 0);
    ASSERT_GE(holder, 0);
    EXPECT_EQ(quads[handle].clip.w, 514) << "the handle is cut to the slot";
    EXPECT_EQ(quads[bar].clip.w, 514) << "the sliding bar is cut to the slot";
    EXPECT_EQ(quads[holder].clip.w, 1024) << "the bar holder draws whole";
    // A smaller index was drawn earlier, so the holder lies over the handle.
    EXPECT_LT(handle, holder);
    inset->Remove(false);
}

} // namespace
} // namespace puzzlelooks
