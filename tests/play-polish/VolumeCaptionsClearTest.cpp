// The volume captions of the options dialog and of the in-game menu stand clear of their sliders:
// nothing of a slider (its rail, its knob) is drawn over or under a caption's letters, so that
// "Music", "Sound effects" and "Ambient sound" read whole.
#include "support/ScenePixels.h"
#include "VisibleLabels.h"
#include "core2/StringUtils.h"
#include "game/screens/MenuScreen.h"
#include "game/screens/OptionsScreen.h"
#include "support/GameRunKit.h"

#include <string>
#include <vector>

using namespace Screens;

namespace {

using Core::THolder;

constexpr const wchar_t* kSliders[] = {L"SoundVolume", L"MusicVolume", L"AmbientVolume"};

class VolumeCaptionsClearTest : public gamescreentest::GameRunTest {
protected:
    playpolish::Frame Shown()
    {
        return playpolish::ReadFrame(*engine, [&] { RunFrames(1); });
    }

    // Where a slider draws over or under a label's letters, the frame changes when the sliders are
    // hidden; the letters are where the frame changes when the labels are hidden too.
    void ExpectCaptionsClear(Core::CContainer& dialog, const std::string& name)
    {
        EXPECT_TRUE(testsupport::SaveFramePng(
            *engine, [&] { RunFrames(1); }, playpolish::FramePath(name)));
        std::vector<THolder<Core::CComponent>> sliders;
        for (const wchar_t* slider : kSliders) {
            sliders.push_back(dialog.FindChild(slider));
            ASSERT_TRUE(sliders.back());
        }
        std::vector<THolder<Core::CLabel>> labels;
        for (const auto& child : dialog.GetChildren())
            playpolish::CollectLabels(child, labels);
        ASSERT_GE(labels.size(), 7u) << "three volume and four check-box captions";
        const playpolish::Frame whole = Shown();
        Show(sliders, false);
        const playpolish::Frame withoutSliders = Shown();
        Show(labels, false);
        const playpolish::Frame bare = Shown();
        Show(labels, true);
        Show(sliders, true);
        ASSERT_FALSE(whole.pixels.empty());
        for (const auto& label : labels) {
            const Core::Rect box = label->GetBounds();
            int letters = 0, covered = 0;
            for (int y = std::max(0, static_cast<int>(box.top));
                 y < std::min(whole.height, static_cast<int>(box.bottom)); ++y)
                for (int x = std::max(0, static_cast<int>(box.left));
                     x < std::min(whole.width, static_cast<int>(box.right)); ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * whole.width + x;
                    if (withoutSliders.pixels[at] == bare.pixels[at]) continue;
                    ++letters;
                    covered += whole.pixels[at] != withoutSliders.pixels[at] ? 1 : 0;
                }
            const std::string text = Core::NarrowCopy(label->GetText());
            EXPECT_GT(letters, 50) << name << ": \"" << text << "\" shows no letters";
            EXPECT_EQ(covered, 0) << name << ": a slider lies on " << covered << " of the " << letters
                                  << " pixels of the caption \"" << text << "\"";
        }
    }

    template <class T>
    static void Show(const std::vector<THolder<T>>& parts, bool shown)
    {
        for (const auto& part : parts)
            part->SetVisible(shown);
    }
};

TEST_F(VolumeCaptionsClearTest, TheOptionsDialogsCaptionsReadWhole)
{
    StartSeasonedPlayer();
    ASSERT_TRUE(ClickNamed(L"ButtonOption"));
    const THolder<COptionsScreen> options = WaitFor<COptionsScreen>();
    ASSERT_TRUE(options);
    ExpectCaptionsClear(*options, "options-captions");
}

TEST_F(VolumeCaptionsClearTest, TheInGameMenusCaptionsReadWhole)
{
    StartSeasonedPlayer();
    Profile().location = "ProfessorsRoom";
    const THolder<CGameScreen> room = PressPlay();
    ASSERT_TRUE(room);
    ClickAt(room->HudPart(L"MenuButton")->LocalToWorld({0, 0}));
    const THolder<CMenuScreen> menu = WaitFor<CMenuScreen>();
    ASSERT_TRUE(menu);
    ExpectCaptionsClear(*menu, "menu-captions");
}

} // namespace
