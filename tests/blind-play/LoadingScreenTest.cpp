// The loading words between screens.
#include "SearchRun.h"
#include "blind-play/ScreenPixels.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/UI/ScreenTransitions.h"
#include "game/screens/LoadingWords.h"
#include "game/screens/MapScreen.h"
#include "game/screens/NextScreens.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// While the next screen loads behind the black of a screen change, the player reads that the game is
// loading: one frame shown between the fade-out and the new screen carries the loading words alone,
// lit in the middle of the screen over black.
namespace {

class LoadingWordsBetweenScreensRunTest : public blindplay::SearchRun {
protected:
    void SetUp() override
    {
        SearchRun::SetUp();
        blindplay::GameScreenSize(*engine);
    }
    void TearDown() override
    {
        engine->SetShownObserver(nullptr);
        SearchRun::TearDown();
    }

    // Lit pixels inside the middle band where the words stand, and outside it.
    struct Lit {
        int inside = 0, outside = 0;
    };
    Lit CountLit() const
    {
        Lit lit;
        const platform::CpuTexture* back = engine->FindTexture(engine->BackBuffer());
        if (!back) return lit;
        for (int y = 0; y < back->height; y += 2)
            for (int x = 0; x < back->width; x += 2) {
                const std::uint32_t p = back->pixels[static_cast<std::size_t>(y) * back->width + x];
                const int bright = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
                if (bright < 3 * 120) continue;
                const bool band = x > 212 && x < 812 && y > 324 && y < 444;
                ++(band ? lit.inside : lit.outside);
            }
        return lit;
    }

    // The frames shown while `act` starts a screen change and until `arrived` holds: how many show
    // words lit in the middle over an otherwise black screen.
    int FramesWithWordsAlone(const std::function<void()>& act, const std::function<bool()>& arrived)
    {
        int found = 0;
        engine->SetShownObserver([&] {
            const Lit lit = CountLit();
            if (lit.inside < 40 || lit.outside > 0) return;
            if (const char* dir = std::getenv("QUENLITH_SCREEN_PNGS"); dir && !found)
                engine->SaveTexturePng(engine->BackBuffer(), std::string(dir) + "/loading-words.png");
            ++found;
        });
        engine->SetDrawPixels(true);
        engine->SetScreenPixels(true);
        act();
        RunUntil(arrived, 200);
        engine->SetShownObserver(nullptr);
        engine->SetScreenPixels(false);
        engine->SetDrawPixels(false);
        return found;
    }
};

TEST_F(LoadingWordsBetweenScreensRunTest, TheDoorIntoTheSearchShowsTheLoadingWords)
{
    const Screen room = ReachTheDoor();
    ASSERT_TRUE(room);
    const int frames = FramesWithWordsAlone([&] { ClickAt(170, 330); },
                                            [&] {
                                                const auto top = TopAs<Screens::CGameScreen>();
                                                return top && top != room && top->GetPlayer();
                                            });
    const auto level = TopAs<Screens::CGameScreen>();
    ASSERT_TRUE(level && level != room) << "the door did not lead into the search";
    EXPECT_GE(frames, 1) << "the screen stayed black, wordless, while the search loaded";
}

TEST_F(LoadingWordsBetweenScreensRunTest, TheMapFromTheSearchShowsTheLoadingWords)
{
    const auto level = EnterSearch();
    ASSERT_TRUE(level);
    ClickAt(512, 700); // the first tutorial box closed
    RunFrames(20);
    // As the map button leaves a search once its room lets the player go.
    const int frames =
        FramesWithWordsAlone([&] { ChangeScreen(Top(), Screens::MapScreenFactory(), CreateFadeEffect(), true); },
                             [&] { return bool(TopAs<Screens::CMapScreen>()); });
    ASSERT_TRUE(TopAs<Screens::CMapScreen>()) << "the map did not open";
    EXPECT_GE(frames, 1) << "the screen stayed black, wordless, while the map loaded";
}

// Dropped, the words shown over the black are freed with their scene: nothing else holds either, so
// a program that changed screens leaves nothing behind when it closes.
TEST_F(LoadingWordsBetweenScreensRunTest, DroppedLoadingWordsAreFreedWithTheirScene)
{
    StartProgram();
    Core::CDevice& device = Core::CDevice::Instance();
    Core::THolder<Core::CComponent> words;
    device.SetWaitPictureMaker([&] { return words = Screens::MakeLoadingWords(); });
    device.ShowWaitFrame();
    ASSERT_TRUE(words) << "no loading words were made for the wait";
    const Core::THolder<Core::CScene> scene = words->GetScene();
    ASSERT_TRUE(scene) << "the loading words were drawn without a scene";
    device.SetWaitPictureMaker(&Screens::MakeLoadingWords); // the program's own maker back, the words dropped
    EXPECT_EQ(words->GetRefCount(), 1) << "something still holds the dropped loading words";
    EXPECT_EQ(scene->GetRefCount(), 1) << "something still holds the dropped words' scene";
}

} // namespace
