#include "EffectFixtures.h"
#include "LayerFixtures.h"

#include "core2/MP_Device_WRAP.h"
#include "platform/ContentResolver.h"
#include "support/HeadlessEngineScope.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace particles_test;

namespace {

std::string ReadProjectEffect(const char* name)
{
    std::vector<std::uint8_t> bytes;
    std::string former = platform::ContentRoot();
    platform::SetContentRoot(QUENLITH_SOURCE_DIR "/content");
    platform::ReadContentFile(std::string("effects/") + name, bytes);
    platform::SetContentRoot(former);
    return {bytes.begin(), bytes.end()};
}

} // namespace

// Every emitter of the project's effects shows particles once it has run a moment, so that each
// scene that plays one shows something.
TEST(ProjectEffects, EveryEmitterDrawsParticles)
{
    TestManager t;
    testsupport::HeadlessEngineScope scope(1024, 768, t.Dir().Str());
    Core::THolder<MP_Device_WRAP> device(new MP_Device_WRAP(1024, 768, &scope.Engine()));
    for (const char* file : {"ambience.ptc", "interface.ptc"})
        t.Load(ReadProjectEffect(file), file);
    ASSERT_GE(t.manager.GetEmitterCount(), 26);
    EXPECT_EQ(t.manager.GetAtlasCount(), 1); // all their images share one atlas

    std::vector<std::string> names;
    for (int id = t.manager.GetFirstEmitter(); id; id = t.manager.GetNextEmitter(id))
        names.push_back(t.manager.GetEmitter(id)->GetName());
    for (const std::string& name : names) {
        Core::THolder<MP_Emitter> e = t.Play(name.c_str());
        ASSERT_TRUE(e) << name;
        e->SetPositionXY(512, 384);
        e->Render();
        for (int frame = 0; frame < 30; ++frame)
            t.manager.UpdateEmitters(16);
        scope->ClearRecord();
        scope->Gfx_BeginScene();
        e->Render();
        scope->Gfx_EndScene();
        EXPECT_GT(scope->Quads().size(), 0u) << name;
        e->Remove(false);
    }
}

// A file cut short anywhere either opens (when the cut leaves a whole document) or fails cleanly.
TEST(ProjectEffects, TruncatedFilesNeverCrash)
{
    const std::string text = ReadProjectEffect("interface.ptc");
    ASSERT_FALSE(text.empty());
    LoadedEffects loaded;
    for (std::size_t length = 0; length < text.size(); length += 7) {
        MagicFile file = OpenText(text.substr(0, length));
        if (file) loaded.files.push_back(file);
    }
    std::string garbage = text;
    for (std::size_t i = 0; i < garbage.size(); i += 13)
        garbage[i] = static_cast<char>(garbage[i] ^ 0x5A);
    if (MagicFile file = OpenText(garbage)) loaded.files.push_back(file);
    SUCCEED();
}
