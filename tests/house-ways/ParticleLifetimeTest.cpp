// The particle manager lets go of every emitter when the program ends, and the screens that played
// them go with it: nothing of a closed title or room is held any more, and a second start in the
// same process loads its effects once, as the first did, rather than finding the first start's
// (whose atlases went with the first engine).
#include "core2/MP_Atlas_WRAP.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "support/ScreenRunTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ParticleLifetimeTest : public gamescreentest::ScreenRunTest {
protected:
    // The program's end, as the player closes it; the engine stays for a start again.
    void EndProgram()
    {
        Application::Instance().Shutdown();
        m_started = false;
    }

    struct Table {
        int templates = 0;
        int copies = 0;
    };
    static Table Emitters()
    {
        Table table;
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse())
            if (const Core::THolder<MP_Emitter> emitter = manager.GetEmitter(id))
                ++(emitter->IsCopy() ? table.copies : table.templates);
        return table;
    }

    static int CopiesNamed(const std::string& name)
    {
        int copies = 0;
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse())
            if (const Core::THolder<MP_Emitter> emitter = manager.GetEmitter(id))
                copies += emitter->IsCopy() && emitter->GetName() == name ? 1 : 0;
        return copies;
    }

    // The engine textures of the manager's atlases.
    static std::vector<HTEXTURE> AtlasTextures()
    {
        std::vector<HTEXTURE> textures;
        const MP_Manager& manager = MP_Manager::GetInstance();
        for (int i = 0; i < manager.GetAtlasCount(); ++i)
            if (const auto* atlas = dynamic_cast<const MP_Atlas_WRAP*>(manager.GetAtlas(i)))
                textures.push_back(atlas->GetTexture());
        return textures;
    }

    // Only the test's own holder still counts the object.
    template <class T>
    static void ExpectHeldOnlyHere(const Core::THolder<T>& object, const char* what)
    {
        ASSERT_TRUE(object) << what;
        EXPECT_EQ(object->GetRefCount(), 1) << what << " is still held after the program's end";
    }
};

// The title's smoke and waves play copies of their own; once the program ends the manager holds no
// emitter, and neither the menu nor the parts that played them are held by anything.
TEST_F(ParticleLifetimeTest, TheTitleAndItsEffectsGoWithTheProgram)
{
    StartProgram();
    Core::THolder<Screens::CMainMenuScreen> menu = TopAs<Screens::CMainMenuScreen>();
    ASSERT_TRUE(menu);
    RunFrames(5);
    const std::vector<const wchar_t*> parts = {L"Smoke_1", L"Smoke_2", L"korvane_waves_v"};
    std::vector<Core::THolder<Core::CComponent>> held;
    for (const wchar_t* part : parts) {
        held.push_back(menu->GetRole<Core::CComponent>(part));
        ASSERT_TRUE(held.back()) << "the title has no part named so";
    }
    ASSERT_GT(Emitters().copies, 0) << "the title plays no effect";

    EndProgram();
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitterCount(), 0);
    ExpectHeldOnlyHere(menu, "the title");
    menu = nullptr; // its members went with it
    for (const auto& part : held)
        ExpectHeldOnlyHere(part, "a part of the title that played an effect");
}

// A room (its hint wheel and scene effects) ends with the program the same way.
TEST_F(ParticleLifetimeTest, ARoomAndItsEffectsGoWithTheProgram)
{
    Core::THolder<Screens::CGameScreen> room = PlayRoom("MailRoom", 4);
    ASSERT_TRUE(room);
    RunFrames(5);
    ASSERT_GT(Emitters().copies, 0) << "the room plays no effect";

    EndProgram();
    EXPECT_EQ(MP_Manager::GetInstance().GetEmitterCount(), 0);
    ExpectHeldOnlyHere(room, "the room");
}

// The title's effects leave the manager with the title: once the room is up, no copy of them runs.
TEST_F(ParticleLifetimeTest, TheTitlesEffectsLeaveWithTheTitle)
{
    StartProgram();
    ASSERT_GT(CopiesNamed("Smoke_1"), 0) << "the title plays no smoke";
    Core::THolder<Screens::CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    RunFrames(5);
    for (const char* name : {"Smoke_1", "Smoke_2", "Smoke_3", "korvane_waves_v", "korvane_waves_trail"})
        EXPECT_EQ(CopiesNamed(name), 0) << name << " still runs under the room";
}

// Every start loads the effect files once: the second start finds as many loaded emitters as the
// first, not the first start's beside its own.
TEST_F(ParticleLifetimeTest, AStartAgainLoadsItsEffectsOnce)
{
    StartProgram();
    const Table first = Emitters();
    ASSERT_GT(first.templates, 0) << "no effect was loaded";

    RestartEngine();
    StartProgram();
    const Table again = Emitters();
    EXPECT_EQ(again.templates, first.templates);
    EXPECT_EQ(again.copies, first.copies);
}

// The title's atlases, the saved copies of its effects and the atlases' textures on the engine go
// at the program's end too, while the engine that made them is still there.
TEST_F(ParticleLifetimeTest, TheAtlasesAndTheirTexturesGoWithTheProgram)
{
    StartProgram();
    RunFrames(5);
    const std::vector<HTEXTURE> atlases = AtlasTextures();
    ASSERT_FALSE(atlases.empty()) << "the title's effects have no atlas";

    EndProgram();
    MP_Manager& manager = MP_Manager::GetInstance();
    EXPECT_EQ(manager.GetAtlasCount(), 0);
    EXPECT_EQ(manager.GetCopyCount(), 0);
    EXPECT_EQ(Magic_GetEmitterCount(), 0) << "effects are still loaded in the particle library";
    for (const HTEXTURE texture : atlases)
        EXPECT_EQ(engine->FindTexture(texture), nullptr) << "an atlas's texture is still on the engine";
}

} // namespace
