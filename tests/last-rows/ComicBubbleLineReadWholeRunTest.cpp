// The opening comic's page whose bubble changes its words ("Did you hear that noise below?", then
// "Only the engines, surely."): the page button pressed as the page has just come shows the first
// line whole and the page plays on; pressed once that line has been read, it ends the page with the
// second line whole, as a press ends any page.
#include "core2/Label.h"
#include "support/ComicPageButton.h"
#include "support/ComicRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ComicBubbleLineReadWholeRunTest : public blindlast::ComicRun {
protected:
    static Core::THolder<Core::CLabel> Line(const Core::THolder<Core::CComponent>& page, const std::wstring& words)
    {
        const auto container = Core::DynamicCast<Core::CContainer>(page);
        if (!container) return nullptr;
        for (const auto& child : container->GetChildren())
            if (const auto label = Core::DynamicCast<Core::CLabel>(child);
                label && label->GetText().find(words) != std::wstring::npos)
                return label;
        return nullptr;
    }
    bool TurnTo(Screens::CComix& comic, const std::wstring& page)
    {
        for (int turn = 0; turn < 20; ++turn) {
            RunUntil([&] { return !comic.IsBusy(); }, 300);
            const auto current = comic.GetCurrentPage();
            if (current && current->GetName() == page) return true;
            ClickAt(testsupport::kComicPageX, testsupport::kComicPageY);
        }
        return false;
    }
};

TEST_F(ComicBubbleLineReadWholeRunTest, APressShowsTheBubblesLineWholeBeforeTheNextOne)
{
    OpenedComic opened;
    ASSERT_NO_FATAL_FAILURE(OpenComic("CutScene0001", L"Comix2", opened));
    RunFrames(60);
    ClickAt(kSkipX, kSkipY); // the harbour comic before it
    ASSERT_TRUE(RunUntil([&] { return bool(opened.comic->GetCurrentPage()); }, 300)) << "the comic never began";
    ASSERT_TRUE(TurnTo(*opened.comic, L"Comix2_page6"));
    const auto page = opened.comic->GetCurrentPage();
    const auto first = Line(Core::THolder<Core::CComponent>(page), L"noise below");
    const auto second = Line(Core::THolder<Core::CComponent>(page), L"engines, surely");
    ASSERT_TRUE(first && second);
    ASSERT_LT(first->GetAlpha(), 0.99f) << "the first line was whole before the press";

    ClickAt(testsupport::kComicPageX, testsupport::kComicPageY);
    EXPECT_EQ(opened.comic->GetCurrentPage(), page) << "the press ended the page with its first line unread";
    EXPECT_GE(first->GetAlpha(), 0.99f) << "the press did not bring the first line whole";
    EXPECT_LT(second->GetAlpha(), 0.01f);

    // Read: the next press ends the page, its second line whole.
    RunFrames(10);
    ClickAt(testsupport::kComicPageX, testsupport::kComicPageY);
    EXPECT_NE(opened.comic->GetCurrentPage(), page);
    EXPECT_GE(second->GetAlpha(), 0.99f);
    EXPECT_LT(first->GetAlpha(), 0.01f);
}

} // namespace
