/*
 * Builds small comics for the playback tests and drives them frame by frame. SetUp puts a
 * recording sound layer under the sound manager and names the player; MakeComic then assembles the
 * pages, subscribes the fixture to the end signal and makes the comic a root. From there Step is
 * what moves time: it advances the frame count, which Now turns into seconds, and then the
 * animations, the sounds and the roots.
 */
#include "ComicKit.h"
#include "state/GameData.h"
#include "state/ProfileManager.h"
#include "core2/AnimationUpdater.h"
#include "core2/GameSound.h"
#include "core2/SoundByName.h"
#include "core2/StringUtils.h"
#include <cstdlib>
#include <memory>

using namespace State;

using namespace Core;

namespace comictest {

THolder<CAnimation> CTestComic::AddPage(const PageLayout& layout)
{
    THolder<CAnimation> page = CAnimation::Create();
    page->SetName(Utf8ToWide(layout.name));
    page->SetLength(layout.length);
    page->SetStart(0.0f);
    page->SetEnd(layout.length);
    page->SetLoops(0);
    page->SetTransform(layout.x, layout.y, 1.0f, 1.0f, 0.0f, 0.0f);
    AddChild(THolder<CComponent>(page));
    page->SetLayer(layout.layer);
    // The map key is the same name the child carries, and Page finds the page by it.
    pages[layout.name] = THolder<CComponent>(page);
    // Without an anchor the places map gets no entry, which the tests count.
    if (layout.anchor) {
        THolder<CContainer> place = CContainer::Create();
        place->SetName(Utf8ToWide(layout.name + "_place"));
        place->SetTransform(layout.anchor->x, layout.anchor->y, layout.anchor->scale, layout.anchor->scale, 0.0f, 1.0f);
        AddChild(THolder<CComponent>(place));
        places[layout.name + "_place"] = THolder<CComponent>(place);
    }
    return page;
}

THolder<CAnimation> CTestComic::Page(const std::string& name)
{
    auto it = pages.find(name);
    // find, unlike operator[], adds no empty entry for an unknown name.
    return it == pages.end() ? nullptr : DynamicCastToAnimation(it->second);
}

void ComicTest::SetUp()
{
    ControlTestBase::SetUp();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1); // the manager starts over SDL2_mixer before the swap
    auto owned = std::make_unique<platform::CFakeSoundLayer>();
    // Taken before the move: the manager owns the layer afterwards and this pointer only borrows
    // it.
    sound = owned.get();
    sound->AcceptAnyPath(true);
    GetGameSound().Restart(std::move(owned));
    GetGameSound().SetSoundFolder("");
    Core::SoundSuppressed = false;
    CGameData::Instance().currentProfileName = L"Ann";
    CProfileManager::Instance().GetCurrentProfile().displayName = L"Ann";
}

void ComicTest::TearDown()
{
    comic = nullptr;
    ControlTestBase::TearDown();
    // Last, so the manager still runs while the comic and the roots go.
    GetGameSound().Shutdown();
}

THolder<CTestComic> ComicTest::MakeComic(const std::vector<PageLayout>& pages)
{
    THolder<CTestComic> made(new CTestComic());
    for (const PageLayout& layout : pages)
        made->AddPage(layout);
    made->ComicFinished.Add(MakeDelegate(this, &ComicTest::OnComicFinished));
    Root(made);
    return made;
}

void ComicTest::Step()
{
    // Counted first, so an end signal raised during this step is recorded under this step's
    // number.
    ++frame;
    AnimationUpdater::Update(dt);
    GetGameSound().UpdateActions(dt);
    for (const auto& root : roots)
        root->Tick(dt);
}

void ComicTest::StepUntil(float seconds)
{
    // Stops on the first frame at or past the time: 2.5 s is frame 40.
    while (Now() < seconds)
        Step();
}

bool ComicTest::SoundPlaying(const std::string& name) const
{
    for (int channel : GetGameSound().GetChannels(name)) {
        if (sound->ChannelStatus(channel) != 0) return true;
    }
    return false;
}

std::vector<PageLayout> ThreePages()
{
    return {
        {"Comix7_page1", 1.0f, 10, Anchor{-256.0f, -128.0f, 0.5f}, 0.0f, 0.0f},
        {"Comix7_page2", 1.0f, 20, Anchor{256.0f, -128.0f, 0.5f}, 16.0f, 8.0f},
        {"Comix7_page3", 1.0f, 30, Anchor{0.0f, 192.0f, 0.25f}, 0.0f, 0.0f},
    };
}

} // namespace comictest
