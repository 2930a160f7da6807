#pragma once
// What these tests share: the build's placeholder maker run on a test's own folder (to compare a
// content picture with the one its words make), and a room's remark and close-up as a player meets
// them (the remark's words checked whole and uncovered on the drawn frame).
#include "core2/Label.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InteractiveItemsStrategy.h"
#include "support/PictureWords.h"
#include "support/RunCommand.h"
#include "support/ScreenRunTest.h"
#include "tools/content/PlaceholderRoles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace blindlast {

// The maker run on `folder`: its "manifest.csv" and "marks.csv" read, the pictures made under "out".
inline testsupport::ToolRun MakePlaceholderArt(const std::string& folder)
{
    const std::string build = QUENLITH_BINARY_DIR, source = QUENLITH_SOURCE_DIR;
    return testsupport::RunCommand(build + "/tools/make_placeholder_art --manifest " + folder +
                                   "/manifest.csv --font " + build + "/placeholder_font/Placeholder.bin --out " +
                                   folder + "/out --roles " + source +
                                   "/tools/content/demo/PlaceholderRoles.csv --marks " + folder + "/marks.csv");
}

// A file's bytes, empty when there is none.
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using blindplay::WrittenWords;

// The build content's picture at `path`.
inline std::string ContentBytes(const std::string& path)
{
    return FileBytes(std::string(QUENLITH_BINARY_DIR) + "/content/" + path);
}

// The texture manifest's row of a picture ("path,width,height,..."), as the maker makes it; empty
// when it lists none.
inline std::string ManifestRow(const std::string& path)
{
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/anims/registry/TextureManifest.csv");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(path + ",", 0) == 0) return line;
    return {};
}

// The content's picture of a manifest row compared with the maker's picture written with `words`:
// true when they are the same to the byte.
inline bool ContentReads(const std::string& folder, const std::string& path, const std::string& words)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/manifest.csv") << ManifestRow(path) << "\n";
    std::ofstream(folder + "/marks.csv") << "name," << path << "," << words << "\n";
    const testsupport::ToolRun run = MakePlaceholderArt(folder);
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string made = FileBytes(folder + "/out/" + path);
    EXPECT_FALSE(made.empty()) << path;
    return !made.empty() && ContentBytes(path) == made;
}

class RemarkRun : public gamescreentest::ScreenRunTest {
protected:
    // The words of the remark bubble shown, checked whole and uncovered on the next frame; empty
    // when none shows.
    std::wstring SaidReadably(const Screens::CGameScreen& room)
    {
        const auto label = RemarkLabel(room);
        if (!label || label->GetWorldAlpha() < 0.5f) return {};
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        const Core::THolder<Core::CComponent> words(label);
        EXPECT_THAT(check.CheckTextInside("the remark", words), testing::IsEmpty());
        EXPECT_THAT(check.CheckUncovered("the remark", words), testing::IsEmpty());
        return label->GetText();
    }
    // Frames until the remark shown holds `words`; the remark's words, or empty.
    std::wstring WaitForRemark(const Screens::CGameScreen& room, const std::wstring& words, int frames = 200)
    {
        std::wstring said;
        RunUntil(
            [&] {
                const auto label = RemarkLabel(room);
                said = label && label->GetWorldAlpha() > 0.9f ? label->GetText() : std::wstring();
                return said.find(words) != std::wstring::npos;
            },
            frames);
        return said.find(words) != std::wstring::npos ? SaidReadably(room) : said;
    }
    // The close-up open in the room, or null.
    Core::THolder<ISpy::CInsetAnim> OpenInset(const Screens::CGameScreen& room)
    {
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        return inset ? inset->GetInset() : nullptr;
    }
    // A click on the middle of the open close-up's part of that name.
    void ClickPart(const Screens::CGameScreen& room, const std::string& name)
    {
        const auto inset = OpenInset(room);
        ASSERT_TRUE(inset) << "no close-up is open";
        const auto& parts = inset->GetNamedChildren();
        const auto part = parts.find(name);
        ASSERT_TRUE(part != parts.end() && part->second) << name;
        const Core::Rect b = part->second->GetBounds();
        ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    // The open close-up closed by its red cross.
    void CloseInset(const Screens::CGameScreen& room)
    {
        const auto inset = Strategy<ISpy::CInsetStrategy>(room);
        ASSERT_TRUE(inset && inset->GetCloseButton());
        const Core::Rect b = inset->GetCloseButton()->GetBounds();
        ClickAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        ASSERT_TRUE(RunUntil([&] { return !inset->GetInset(); }, 200)) << "the close-up did not close";
        RunFrames(20);
    }

private:
    static Core::THolder<Core::CLabel> RemarkLabel(const Screens::CGameScreen& room)
    {
        const auto items = Strategy<ISpy::CInteractiveItemsStrategy>(room);
        if (!items || !items->Tip) return {};
        return Core::DynamicCast<Core::CLabel>(items->Tip->FindChild(L"Text"));
    }
};

} // namespace blindlast
