#pragma once
// What the comic tests share: a cut scene's parts found by name, a page's caption, and the caption's
// red letters counted in a drawn frame.
#include "core2/ClipRect.h"
#include "core2/Container.h"
#include "core2/Label.h"
#include "game/screens/Comix.h"
#include "game/screens/CutSceneScreen.h"
#include "support/ComicPageButton.h"
#include "support/ScreenPixels.h"
#include "support/ScreenRunTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace blindlast {

class ComicRun : public gamescreentest::ScreenRunTest {
protected:
    struct OpenedComic {
        Core::THolder<Screens::CCutSceneScreen> screen;
        Core::THolder<Core::CComponent> root;
        Core::THolder<Screens::CComix> comic;
        Core::THolder<Core::CComponent> lastPage;
    };
    // The cut scene opened, and its comic of that name found in it.
    void OpenComic(const std::string& scene, const std::wstring& name, OpenedComic& opened)
    {
        opened.screen = OpenCutScene(scene);
        ASSERT_TRUE(opened.screen);
        opened.root = opened.screen;
        opened.comic = Core::DynamicCast<Screens::CComix>(Find(opened.root, name));
        ASSERT_TRUE(opened.comic);
    }
    // The closing cut scene opened and its last page reached by the page button, pressed as soon as
    // each page may be turned.
    void OpenClosingLastPage(OpenedComic& closing)
    {
        ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0607", L"Comix12", closing));
        auto& last = closing.lastPage;
        const auto lastInSight = [&] {
            last = Find(closing.root, L"Comix12_page5");
            return last && last->IsVisible() && last->GetWorldAlpha() > 0.99f;
        };
        for (int turn = 0; turn < 40 && !lastInSight(); ++turn) {
            RunUntil([&] { return !closing.comic->IsBusy(); }, 300);
            if (!lastInSight()) ClickAt(testsupport::kComicPageX, testsupport::kComicPageY);
        }
        ASSERT_TRUE(lastInSight()) << "the last page never came";
    }
    // A line of the closing's last page lies inside the page's window (its lines roll there).
    static bool LineInWindow(const Core::THolder<Core::CComponent>& lastPage)
    {
        const auto page = Core::DynamicCast<Core::CContainer>(lastPage);
        if (!page) return false;
        Core::THolder<Core::CComponent> window;
        std::vector<Core::THolder<Core::CLabel>> lines;
        for (const auto& child : page->GetChildren()) {
            if (const auto label = Core::DynamicCast<Core::CLabel>(child)) lines.push_back(label);
            if (Core::DynamicCast<Core::CClipRect>(child)) window = child;
        }
        if (!window) return false;
        const Core::Rect seen = window->GetBounds();
        for (const auto& line : lines) {
            const auto block = line->GetTextBlock();
            if (!line->IsVisible() || !block) continue;
            const Core::Rect words = block->GetBounds();
            if (words.top < seen.bottom && words.bottom > seen.top) return true;
        }
        return false;
    }
    // A rolling line's white letters and their soft edges on the dark band: grey, not coloured.
    static bool LineOrBand(const blindplay::Colour& c)
    {
        const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        return hi < 80 || hi - lo < 40;
    }
    // A page's first label: its caption.
    static Core::THolder<Core::CLabel> CaptionOf(const Core::THolder<Core::CComponent>& page)
    {
        const auto container = Core::DynamicCast<Core::CContainer>(page);
        if (!container) return nullptr;
        for (const auto& child : container->GetChildren())
            if (const auto label = Core::DynamicCast<Core::CLabel>(child)) return label;
        return nullptr;
    }
    // The red letters drawn inside the box in the next frame.
    int RedInk(const Core::Rect& box)
    {
        const blindplay::ScreenPixels frame(*engine, [&] { RunFrames(1); });
        int ink = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const blindplay::Colour c = frame.At(x, y);
                ink += c.r > 140 && c.g < 100 && c.b < 100 ? 1 : 0;
            }
        return ink;
    }
};

} // namespace blindlast
