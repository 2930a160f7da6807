/*
 * Checks the texture table against the engine, the manifest and the placeholder pictures.
 * InitTextureResources makes one resource per entry without opening an image; entries with the
 * same path share a sheet, and the sheet loads its texture when it is first needed. The fixture
 * starts a headless engine on the placeholder art, fills the table and collects debug output, so
 * tests can count textures, look at the last quad and read pixels. The manifest tests at the end
 * compare table, CSV file and pictures with each other, so a change to one of them has to be
 * followed in the others.
 */
#include "anims/registry/TextureTable.h"
#include "core2/Device.h"
#include "core2/Sprite.h"
#include "platform/ContentResolver.h"
#include "platform/DebugOutput.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"
#include "tools/content/PlaceholderRoles.h"
#include "tools/content/TextureManifest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Anims::TextureId;
using Core::CSprite;
using Core::THolder;

const std::string kManifest = std::string(QUENLITH_SOURCE_DIR) + "/anims/registry/TextureManifest.csv";
const std::string kPlaceholders = std::string(QUENLITH_BINARY_DIR) + "/content";

using ManifestRow = texture_manifest::Row;

// Reads the manifest into a map by path. A path listed twice would leave only its last row, which
// the size check in the manifest test would show. A failed read is reported, and the rows read so
// far are still returned.
std::map<std::string, ManifestRow> ReadManifest()
{
    std::vector<ManifestRow> rows;
    EXPECT_TRUE(texture_manifest::Read(kManifest, rows));
    std::map<std::string, ManifestRow> byPath;
    // The move is only a cast until the assignment runs, so the key is taken from row.path before
    // the row is emptied.
    for (ManifestRow& row : rows)
        byPath[row.path] = std::move(row);
    return byPath;
}

TextureId Id(std::size_t i) { return static_cast<TextureId>(i); }

// The placeholder art of the build as content, copied so that a test may delete pictures.
class TextureTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stops before the engine starts if the art was not built, as every picture check would
        // then fail for the wrong reason.
        ASSERT_TRUE(fs::exists(kPlaceholders + "/images")) << "build the placeholder_art target first";
        scope = std::make_unique<testsupport::HeadlessEngineScope>(1024, 768, kPlaceholders);
        // The sink must be set before the table is filled, so that messages from that step are
        // caught too.
        previousSink = platform::SetDebugOutputSink([this](const std::string& text) { debugText += text; });
        Anims::InitTextureResources();
    }
    void TearDown() override
    {
        // The sink captures this fixture, so the old one goes back before the fixture dies.
        platform::SetDebugOutputSink(previousSink);
        scope.reset();
    }

    // Makes a sprite on the table's own resource. The position is the sprite's centre, and w and h
    // are its size on screen in pixels.
    THolder<CSprite> SpriteOf(TextureId id, float x, float y, float w, float h)
    {
        THolder<CSprite> sprite = CSprite::Create(Anims::GetTextureEntry(id), 1, 6, 0xFFFFFFFF);
        sprite->SetPositionXY(x, y);
        sprite->SetScaleXY(w, h);
        return sprite;
    }
    // Drawing is what loads a texture in these tests, so many checks compare the state before and
    // after this call.
    void Draw(CSprite& sprite)
    {
        scope->Engine().Gfx_BeginScene();
        sprite.Render();
        scope->Engine().Gfx_EndScene();
    }

    std::unique_ptr<testsupport::HeadlessEngineScope> scope;
    // Grows with every message, so comparing the whole text also shows that nothing was reported
    // twice.
    std::string debugText;

private:
    std::function<void(const std::string&)> previousSink;
};

TEST_F(TextureTableTest, EveryEntryHeldOnceAndNoImageOpened)
{
    // Taken after SetUp has filled the table once, so the check below covers the second fill.
    const int textures = scope->Engine().TextureCount();
    Anims::InitTextureResources(); // again: the holders take new resources and let the old ones go
    std::set<const Core::CSheet*> sheets;
    for (std::size_t i = 0; i < Anims::TextureEntryCount; ++i) {
        // Bound by reference: a copied holder would add one to the count that must be exactly 1.
        const THolder<Core::CTextureResource>& holder = Anims::GetTextureEntry(Id(i));
        ASSERT_TRUE(holder) << i;
        EXPECT_EQ(holder->GetRefCount(), 1) << Anims::GetTextureEntryData(Id(i)).path;
        // GetLoadedTexture only reports and does not load, so it can prove that no image was
        // opened.
        EXPECT_EQ(holder->GetSheet()->GetLoadedTexture(), 0u);
        EXPECT_EQ(holder->GetAlphaThreshold(), 64);
        EXPECT_EQ(holder->GetAddressU(), 3);
        sheets.insert(holder->GetSheet().Get());
    }
    // 967 entries use 964 sheets, because three entries repeat a path that is already listed.
    EXPECT_EQ(sheets.size(), 964u);
    EXPECT_EQ(Anims::TextureEntryCount, 967u);
    EXPECT_EQ(scope->Engine().TextureCount(), textures);
    EXPECT_EQ(debugText, "");
}

TEST_F(TextureTableTest, TableCountsByHitModeAndRectangle)
{
    // Indexed by hit mode, so modes must stay within 0 to 2. The three totals make 83 + 727 + 157
    // = 967, the whole table.
    int hits[3] = {}, whole = 0;
    for (std::size_t i = 0; i < Anims::TextureEntryCount; ++i) {
        const Anims::TextureEntryData& e = Anims::GetTextureEntryData(Id(i));
        ++hits[e.hitMode];
        // A right and bottom edge of zero mark an entry that uses the whole picture.
        whole += (e.right == 0 && e.bottom == 0);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(std::string(e.path).rfind("images/", 0), 0u);
    }
    EXPECT_EQ(hits[0], 83);
    EXPECT_EQ(hits[1], 727);
    EXPECT_EQ(hits[2], 157);
    EXPECT_EQ(whole, 176);
}

TEST_F(TextureTableTest, TwiceListedPathsAreTwoResourcesOverOneSheetLoadedOnce)
{
    const auto& a = Anims::GetTextureEntry(TextureId::Items_fishingline1);
    const auto& b = Anims::GetTextureEntry(TextureId::Items_fishingline1_2);
    EXPECT_NE(a.Get(), b.Get());
    // The resources differ, but they point to the same sheet, and so to the same texture.
    EXPECT_EQ(a->GetSheet(), b->GetSheet());
    const int textures = scope->Engine().TextureCount();
    THolder<CSprite> first = SpriteOf(TextureId::Items_fishingline1, 50, 50, 64, 64);
    THolder<CSprite> second = SpriteOf(TextureId::Items_fishingline1_2, 150, 50, 64, 64);
    Draw(*first);
    Draw(*second);
    // Two sprites were drawn but only one texture was added, since the second found the sheet
    // loaded.
    EXPECT_EQ(scope->Engine().TextureCount(), textures + 1);
    EXPECT_EQ(first->GetResource(), a); // the sprite shares the entry's resource
}

TEST_F(TextureTableTest, UpSlideEntryToTakeIsNeverHit)
{
    EXPECT_EQ(Anims::GetTextureEntry(TextureId::Minigames_SlidePuzzle_UpSlide)->GetHitMode(), 0);
    EXPECT_EQ(Anims::GetTextureEntry(TextureId::Minigames_SlidePuzzle_UpSlide_Box)->GetHitMode(), 1);
    THolder<CSprite> sprite = SpriteOf(TextureId::Minigames_SlidePuzzle_UpSlide, 300, 300, 528, 530);
    // The point is the sprite's own centre, so only hit mode 0 can explain the miss.
    EXPECT_FALSE(sprite->HitTest({300, 300}));
}

TEST_F(TextureTableTest, WholeEntryReportsItsSizeAfterTheFirstDraw)
{
    const std::map<std::string, ManifestRow> manifest = ReadManifest();
    const auto& entry = Anims::GetTextureEntry(TextureId::ui_mainmenu_menu_win_bg);
    // The table has no size for this entry, and none is known until the picture is loaded.
    EXPECT_EQ(entry->GetWidth(), 0);
    EXPECT_EQ(entry->GetHeight(), 0);
    THolder<CSprite> sprite = SpriteOf(TextureId::ui_mainmenu_menu_win_bg, 512, 384, 452, 534);
    Draw(*sprite);
    const ManifestRow& row = manifest.at("images/ui/mainmenu/menu_win_bg.png");
    EXPECT_EQ(entry->GetWidth(), row.width);
    EXPECT_EQ(entry->GetHeight(), row.height);
}

TEST_F(TextureTableTest, BoxHitIncludesTheEdge)
{
    // A box of 64 round 100 reaches from 68 to 132, and both edges belong to it.
    THolder<CSprite> sprite = SpriteOf(TextureId::Items_axe, 100, 100, 64, 64);
    EXPECT_EQ(sprite->GetResource()->GetHitMode(), 1);
    EXPECT_TRUE(sprite->HitTest({132, 132}));
    EXPECT_TRUE(sprite->HitTest({68, 68}));
    EXPECT_FALSE(sprite->HitTest({132.01f, 100}));
    EXPECT_FALSE(sprite->HitTest({100, 67.99f}));
}

TEST_F(TextureTableTest, AlphaHitAt64AndMissAt63OnThePlaceholder)
{
    const TextureId id = TextureId::Insets_References_CargoHold_Barrel_Barrel_coin;
    const auto& entry = Anims::GetTextureEntry(id);
    ASSERT_EQ(entry->GetHitMode(), 2);
    const int w = static_cast<int>(Anims::GetTextureEntryData(id).right);
    const int h = static_cast<int>(Anims::GetTextureEntryData(id).bottom);
    // Centred at half its size and drawn at full size, the sprite covers the screen from 0 to w
    // and 0 to h, so a screen point is also a pixel of the picture.
    THolder<CSprite> sprite = SpriteOf(id, w / 2.0f, h / 2.0f, static_cast<float>(w), static_cast<float>(h));
    // GetTexture loads the picture if need be, so no draw is needed first.
    const HTEXTURE tex = entry->GetSheet()->GetTexture();
    ASSERT_NE(tex, 0u);
    // Walk the middle row from the left: transparent corner, the 63 ring, the 64 ring, the core.
    std::map<std::uint32_t, int> firstColumn;
    // The top byte of a pixel is its alpha. Since emplace ignores a key it already has, each alpha
    // keeps the leftmost column where it appears.
    for (int x = 0; x < w; ++x)
        firstColumn.emplace(scope->Engine().Pixel(tex, x, h / 2) >> 24, x);
    // Checked first because reading a missing key from the map would quietly give column 0.
    ASSERT_TRUE(firstColumn.count(63) && firstColumn.count(64) && firstColumn.count(255));
    // Half a pixel is added to aim at the middle of the pixel and not at the border between two.
    const auto at = [&](int x) { return Core::Vector2(x + 0.5f, h / 2 + 0.5f); };
    EXPECT_FALSE(sprite->HitTest(at(firstColumn[0])));
    EXPECT_FALSE(sprite->HitTest(at(firstColumn[63])));
    // The threshold is 64 and counts as a hit: the ring with alpha 63 is missed and the next one
    // is not.
    EXPECT_TRUE(sprite->HitTest(at(firstColumn[64])));
    EXPECT_TRUE(sprite->HitTest(at(firstColumn[255])));
}

TEST_F(TextureTableTest, DeletedImageIsReportedAtTheFirstDrawOnly)
{
    // Works on a copy, so deleting the picture leaves the build's own art whole.
    testsupport::TempDir copy;
    fs::create_directories(copy.Path() / "images");
    fs::copy(kPlaceholders + "/images/Items", copy.Path() / "images/Items", fs::copy_options::recursive);
    fs::remove(copy.Path() / "images/Items/wrench.png");
    platform::SetContentRoot(copy.Str());
    // The table is filled again after the root has changed, so the entries start from fresh
    // resources.
    Anims::InitTextureResources();
    THolder<CSprite> sprite = SpriteOf(TextureId::Items_wrench, 50, 50, 64, 64);
    const std::string line = "ERROR: Texture not found (images/Items/wrench.png)\n";
    Draw(*sprite);
    EXPECT_EQ(debugText, line);
    Draw(*sprite);
    // The text is still one line after a second draw, so the failed load was remembered and not
    // reported again.
    EXPECT_EQ(debugText, line);
    // The sprite is still drawn, as a quad without a texture.
    EXPECT_EQ(scope->Engine().Quads().back().quad.tex, 0u);
    THolder<CSprite> other = SpriteOf(TextureId::Items_axe, 50, 50, 64, 64);
    Draw(*other);
    // A picture that is there loads as usual, so one missing file does not spoil the others.
    EXPECT_NE(scope->Engine().Quads().back().quad.tex, 0u);
}

TEST_F(TextureTableTest, UnloadedTextureLoadsAgainIntoTheSameResource)
{
    THolder<CSprite> sprite = SpriteOf(TextureId::Items_axe, 50, 50, 64, 64);
    // A plain pointer is enough, since the table goes on holding the resource after the sprite is
    // removed.
    const Core::CTextureResource* resource = sprite->GetResource().Get();
    Draw(*sprite);
    // Passing true frees the texture but keeps the resource, and the next draw loads into it
    // again.
    sprite->Remove(true);
    EXPECT_EQ(resource->GetSheet()->GetLoadedTexture(), 0u);
    THolder<CSprite> again = SpriteOf(TextureId::Items_axe, 50, 50, 64, 64);
    Draw(*again);
    EXPECT_EQ(again->GetResource().Get(), resource);
    EXPECT_NE(resource->GetSheet()->GetLoadedTexture(), 0u);
}

TEST(TextureManifestTest, CoversEveryPathAndSizesEverySizedEntry)
{
    const std::map<std::string, ManifestRow> manifest = ReadManifest();
    // One row for each distinct path, which is also the number of sheets.
    EXPECT_EQ(manifest.size(), 964u);
    int sized = 0;
    for (std::size_t i = 0; i < Anims::TextureEntryCount; ++i) {
        const Anims::TextureEntryData& e = Anims::GetTextureEntryData(Id(i));
        auto it = manifest.find(e.path);
        ASSERT_NE(it, manifest.end()) << e.path;
        const ManifestRow& row = it->second;
        EXPECT_GT(row.width, 0) << e.path;
        EXPECT_GT(row.height, 0) << e.path;
        // Entries that share a path also share one row, so the row's mode may be higher than that
        // of a single entry.
        EXPECT_GE(row.hitMode, e.hitMode);
        // Whole entries carry no size to compare, so only the row's own mark is checked.
        if (e.right == 0 && e.bottom == 0) {
            EXPECT_EQ(row.rectangle, "whole") << e.path;
            continue;
        }
        ++sized;
        EXPECT_EQ(row.rectangle, "sized") << e.path;
        EXPECT_EQ(e.right, static_cast<float>(row.width)) << e.path;
        EXPECT_EQ(e.bottom, static_cast<float>(row.height)) << e.path;
        EXPECT_TRUE(row.origin == "stated" || row.origin == "drawn" || row.origin == "chosen") << e.path;
    }
    // The 967 entries less the 176 whole ones.
    EXPECT_EQ(sized, 791);
    const std::pair<const char*, std::pair<int, int>> telling[] = {
        {"images/Map/MapButtons/BoatDeck_on.png", {160, 120}},
        {"images/Items/axe.png", {64, 64}},
        {"images/Map/background.png", {1024, 768}},
    };
    for (const auto& [path, size] : telling) {
        EXPECT_EQ(manifest.at(path).width, size.first) << path;
        EXPECT_EQ(manifest.at(path).height, size.second) << path;
    }
}

// The pictures made round a "centre" mark: their subject alone, clear round it.
// Pictures whose top left corner shows what lay off the card: those centred on a mark, and those
// shifted right or down (a ship laid onto its cells).
std::set<std::string> MovedPictures()
{
    std::set<std::string> paths;
    std::ifstream in(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/ArtMarks.csv");
    // A file that can't be opened gives no lines, and so an empty set without an error.
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');)
            cells.push_back(cell);
        if (cells.size() >= 2 && cells[0] == "centre") paths.insert(cells[1]);
        // The cell count is tested first, so short rows never reach std::stoi, which throws on
        // text that is no number. A shift of 0 and 5 counts as moved and uncovers the corner; a
        // shift of -3 and 0 does not.
        if (cells.size() >= 4 && cells[0] == "shift" && (std::stoi(cells[2]) > 0 || std::stoi(cells[3]) > 0))
            paths.insert(cells[1]);
    }
    return paths;
}

// A shaped picture's corner is clear; a translucent one keeps a denser outline that a button
// under it still shows through; a shade is one faint tint; every other placeholder is an opaque card.
std::uint32_t ExpectedCornerAlpha(const std::vector<placeholder_roles::Rule>& rules, const std::string& path,
                                  const ManifestRow& row)
{
    using placeholder_roles::Role;
    // Read on the first call only, as this function runs for every row of the manifest.
    static const std::set<std::string> moved = MovedPictures();
    // Asked before the roles, so a moved picture has a clear corner whatever its role says.
    if (moved.count(path)) return 0u;
    const Role role = placeholder_roles::RoleOf(rules, path);
    // Alpha shapes, discs, signs, figures, rails, pictures drawn only by their marks, arrows,
    // crosses, soft glows and lights, halos, unlit wheels, the ways between places and the grips,
    // rounded off, leave their corners clear.
    if (row.hitMode == 2 || role == Role::Round || role == Role::Sign || role == Role::SignLeft ||
        role == Role::Figure || role == Role::Rail || role == Role::Clear || role == Role::ArrowLeft ||
        role == Role::ArrowRight || role == Role::Cross || role == Role::Glow || role == Role::Light ||
        role == Role::Link || role == Role::Halo || role == Role::DiscCore || role == Role::Grip)
        return 0u;
    if (role == Role::Shade) return 48u;
    // A pointer's arrow has its tip in the top left corner, but where the game shows the picture off
    // the pointer (the hand and glass pictures): there the tip stands inside and the corner is clear.
    if (role == Role::Pointer) {
        static const std::set<std::string> offPointer = {"images/cursorGlass.png", "images/cursorHand1.png",
                                                         "images/cursorHand2.png"};
        return offPointer.count(path) ? 0u : 255u;
    }
    // The remaining roles: 168 of 255 lets what lies behind show through, and 255 is opaque.
    return role == Role::Translucent ? 168u : 255u;
}

TEST(TextureManifestTest, PlaceholderArtLoadsForEveryPath)
{
    ASSERT_TRUE(fs::exists(kPlaceholders + "/images")) << "build the placeholder_art target first";
    // This test has no fixture, so it starts its own engine on the placeholder art.
    testsupport::HeadlessEngineScope scope(1024, 768, kPlaceholders);
    const std::map<std::string, ManifestRow> manifest = ReadManifest();
    std::vector<placeholder_roles::Rule> rules;
    ASSERT_TRUE(
        placeholder_roles::Read(std::string(QUENLITH_SOURCE_DIR) + "/tools/content/demo/PlaceholderRoles.csv", rules));
    int checked = 0;
    for (const auto& [path, row] : manifest) {
        const HTEXTURE tex = scope->Texture_Load(path.c_str());
        ASSERT_NE(tex, 0u) << path;
        EXPECT_EQ(scope->Texture_GetWidth(tex), row.width) << path;
        EXPECT_EQ(scope->Texture_GetHeight(tex), row.height) << path;
        // The top left pixel, shifted down to its alpha alone.
        const std::uint32_t corner = scope->Pixel(tex, 0, 0) >> 24;
        EXPECT_EQ(corner, ExpectedCornerAlpha(rules, path, row)) << path;
        // Freed at once, so that not all pictures are held in memory together.
        scope->Texture_Free(tex);
        ++checked;
    }
    // Without this count an empty manifest would pass, because the loop would check nothing.
    EXPECT_EQ(checked, 964);
}

} // namespace
