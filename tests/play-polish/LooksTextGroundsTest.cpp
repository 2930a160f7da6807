// The words of a letter, a note or a journal page read on their paper: drawn with and without its
// texts, every close-up and journal picture shows its glyphs plainly apart from the ground under
// them, whether the text is laid over it or added onto it.
#include "support/ScenePixels.h"
#include "VisibleLabels.h"
#include "catalogue/FolderTable.h"
#include "core2/AnimationUpdater.h"
#include "core2/Device.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "support/DemoContentTest.h"
#include "support/PixelCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Core::THolder;
using playpolish::CollectLabels;
using playpolish::Luma;

// The lightness step between the cores of a text's glyphs and the ground they cover (of 255): white
// on a light paper stays well below it, light text or added ink on a dark paper above.
constexpr int kReadableStep = 80;
constexpr int kChangedStep = 24; // a pixel the text touches no more than its smoothing does not count

class LooksTextGroundsTest : public testsupport::DemoContentTest {
protected:
    void Draw()
    {
        platform::HeadlessEngine& engine = scope->Engine();
        engine.Gfx_BeginScene();
        engine.Gfx_Clear(0);
        Core::CDevice::Instance().Render();
        engine.Gfx_EndScene();
    }
    std::vector<int> Frame()
    {
        platform::HeadlessEngine& engine = scope->Engine();
        testsupport::DrawFrameWithPixels(engine, [&] { Draw(); });
        const HTEXTURE back = engine.BackBuffer();
        const std::size_t count = static_cast<std::size_t>(engine.Texture_GetWidth(back)) *
                                  static_cast<std::size_t>(engine.Texture_GetHeight(back));
        std::vector<int> lumas;
        lumas.reserve(count);
        const std::uint32_t* pixels = engine.Texture_Lock(back, true);
        for (std::size_t i = 0; pixels && i < count; ++i)
            lumas.push_back(Luma(pixels[i]));
        engine.Texture_Unlock(back);
        return lumas;
    }

    // The step over the pixels the picture's texts change; -1 when they draw nothing.
    int TextStep(const THolder<Core::CComponent>& look, const std::string& name)
    {
        std::vector<THolder<Core::CLabel>> labels;
        CollectLabels(look, labels);
        for (const auto& label : labels)
            if (label->GetText().empty()) label->SetText(L"The words a page is filled with later");
        const std::vector<int> with = Frame();
        testsupport::SaveFramePngIfAsked(
            scope->Engine(), [&] { Draw(); }, "text-" + name);
        for (const auto& label : labels)
            label->SetVisible(false);
        const std::vector<int> without = Frame();
        std::vector<int> steps;
        for (std::size_t i = 0; i < with.size(); ++i)
            if (const int step = std::abs(with[i] - without[i]); step >= kChangedStep) steps.push_back(step);
        if (steps.empty()) return -1;
        // The glyphs' cores, not their smoothed edges.
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 9 / 10),
                         steps.end());
        return steps[steps.size() * 9 / 10];
    }
};

TEST_F(LooksTextGroundsTest, EveryLetterNoteAndJournalPageReadsOnItsPaper)
{
    THolder<Core::CScene> scene = Core::CScene::Create();
    Core::CDevice::Instance().AddLayer(scene);
    int checked = 0;
    for (const Anims::FolderRow& row : Anims::kFolderRows) {
        const std::string_view folder(row.folder);
        if (folder != "InsetsAnim" && folder != "JournalRecords" && folder != "JImages") continue;
        THolder<Core::CComponent> look = Anims::CreateFromFolder(row.folder, std::string(row.key));
        ASSERT_TRUE(look) << row.key;
        look->SetPositionXY(512, 384);
        look->SetScene(scene);
        Core::AnimationUpdater::Update(0.05f);
        const int step = TextStep(look, std::string(row.key));
        if (step >= 0) {
            ++checked;
            EXPECT_GE(step, kReadableStep)
                << row.folder << "/" << row.key << ": its text stands off its paper by " << step;
        }
        look->Remove(false);
    }
    EXPECT_GE(checked, 8) << "the letters, the notes and the journal's pages";
    Core::CDevice::Instance().RemoveLayer(scene);
}

} // namespace
