// Laying out and drawing a 400-character paragraph with the test font made by tools/make_font:
// the layout alone, a wrapping label's rebuild (layout, fit, align), and one drawn frame of it.
#include "core2/BitmapFont.h"
#include "core2/Device.h"
#include "core2/Label.h"
#include "core2/Scene.h"
#include "platform/ContentResolver.h"
#include "platform/EngineBackends.h"
#include "platform/HeadlessEngine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::wstring Paragraph()
{
    const std::wstring sentence =
        L"The liner's brass clock stopped at ^^FFCC00midnight^^FFFFFF, and nobody saw who did it. ";
    std::wstring text;
    while (text.size() < 400)
        text += sentence;
    return text.substr(0, 400);
}

struct TextBench {
    explicit TextBench(bool drawPixels) : engine(platform::InstallHeadlessEngine())
    {
        platform::SetContentRoot(std::string(QUENLITH_SOURCE_DIR) + "/tests/text/data");
        engine.System_SetStateInt(ScreenWidth, 1024);
        engine.System_SetStateInt(ScreenHeight, 768);
        engine.System_Initiate();
        engine.SetDrawPixels(drawPixels);
        Core::CDevice::Instance().Init(&engine);
        font = Core::CBitmapFont::Create("fonts/TestSans.bin");
        scene = Core::CScene::Create();
        Core::CDevice::Instance().AddLayer(scene);
    }
    ~TextBench()
    {
        scene->Clear();
        Core::CDevice::Instance().ReleaseResources();
        platform::UninstallEngine();
    }

    platform::HeadlessEngine& engine;
    Core::THolder<Core::CBitmapFont> font;
    Core::THolder<Core::CScene> scene;
    const std::wstring text = Paragraph();
};

void BM_LayoutParagraph(benchmark::State& state)
{
    TextBench bench(false);
    for (auto _ : state) {
        auto block = bench.font->LayoutText(bench.text, 1, 6, 0xFFFFFFFF, 500, false);
        benchmark::DoNotOptimize(block.Get());
        block->Remove(false);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bench.text.size()));
}
BENCHMARK(BM_LayoutParagraph);

void BM_LabelRebuild(benchmark::State& state)
{
    TextBench bench(false);
    auto label = Core::CLabel::Create(bench.font, bench.text, 1, 6, 0xFFFFFFFF, 2, 2, 500, false, true);
    label->SetSize({500, 120}); // too tall: laid out twice and shrunk
    for (auto _ : state)
        label->Rebuild();
    label->Remove(false);
}
BENCHMARK(BM_LabelRebuild);

void BM_DrawParagraph(benchmark::State& state)
{
    TextBench bench(state.range(0) != 0);
    auto label = Core::CLabel::Create(bench.font, bench.text, 1, 6, 0xFFFFFFFF, 2, 2, 500, false, true);
    label->SetPositionXY(512, 384);
    label->SetScene(bench.scene);
    for (auto _ : state) {
        Core::CDevice::Instance().Render();
        bench.engine.ClearRecord();
    }
    label->Remove(false);
}
BENCHMARK(BM_DrawParagraph)->Arg(0)->Arg(1)->ArgName("pixels");

} // namespace
