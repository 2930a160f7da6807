// The boards of comics 6 to 12: their glue, page maps in reading order, anchors and the first child
// of a stepwise build; and what the clip windows of comics 8 and 12 cut, in the engine's record.
#include "families/comics/ComicBoards.h"
#include "anims/registry/TextureTable.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/Sprite.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/CutSceneKit.h"
#include "support/GeneratedConformance.h"
#include <algorithm>
#include <functional>

using namespace Core;

namespace cutscenetest {
namespace {

struct AnchorFacts {
    float x, y;
};

struct BoardFacts {
    std::wstring asset;
    std::string pagePrefix; // the pages of boards 81 to 84 are those of comics 8 to 11
    std::int32_t steps;
    std::vector<std::int32_t> pageLayers;
    std::vector<AnchorFacts> anchors;
    float scale;
};

std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

template <class T>
std::vector<std::string> CheckBoard(const BoardFacts& f)
{
    testsupport::GeneratedExpectation<T> e;
    e.assetName = f.asset;
    e.buildSteps = f.steps;
    std::vector<std::string> pages, places;
    for (std::size_t k = 0; k < f.pageLayers.size(); ++k) {
        pages.push_back(f.pagePrefix + "_page" + std::to_string(k + 1));
        places.push_back(pages.back() + "_place");
        // Pages wait hidden at the board's centre at scale 1 ("Comix12_page4" alone off it).
        const bool offCentre = pages.back() == "Comix12_page4";
        e.spots.push_back({Wide(pages.back()),
                           {offCentre ? -84.0f : 0.0f, offCentre ? -44.0f : 0.0f, 1.0f, 1.0f, 0.0f, 0.0f},
                           f.pageLayers[k]});
        e.spots.push_back({Wide(places.back()), {f.anchors[k].x, f.anchors[k].y, f.scale, f.scale, 0.0f, 1.0f}, 0});
    }
    e.maps = std::vector<std::vector<std::string>>{places, pages};
    for (const std::string& k : pages)
        e.kept.push_back(Wide(k));
    for (const std::string& k : places)
        e.kept.push_back(Wide(k));
    std::vector<std::string> problems = testsupport::CheckGenerated(e);

    // Built stepwise, the first step makes the background.
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    THolder<T> s = T::CreateChild(true);
    WarmUpQueue::Instance().ProcessOne();
    if (s->GetChildCount() != 1 || s->GetChildren().front()->GetName() != L"tempComponent0")
        problems.push_back("the first stepwise child is not the background");
    while (!WarmUpQueue::Instance().IsEmpty())
        WarmUpQueue::Instance().ProcessOne();
    s->Remove(false);
    return problems;
}

class LateBoardsTest : public CutSceneTest {};

TEST_F(LateBoardsTest, EveryBoardKeepsItsPagesAndAnchorsInReadingOrder)
{
    struct Row {
        const char* name;
        std::function<std::vector<std::string>()> check;
    };
    using namespace Anims;
    const Row rows[] = {
        {"Comix6",
         [] {
             return CheckBoard<CComix6>({L"Comix6",
                                         "Comix6",
                                         11,
                                         {10, 40, 40, 40, 40},
                                         {{-201, -174}, {248, -182}, {-334, 180}, {-52, 169}, {283, 167}},
                                         0.85f});
         }},
        {"Comix7",
         [] {
             return CheckBoard<CComix7>(
                 {L"Comix7", "Comix7", 9, {10, 20, 30, 40}, {{-306, -176}, {26, -160}, {316, -166}, {24, 214}}, 0.8f});
         }},
        {"Comix81",
         [] {
             return CheckBoard<CComix81>(
                 {L"Comix81", "Comix8", 7, {10, 20, 30}, {{-213, -171}, {259, -147}, {-3, 187}}, 0.7f});
         }},
        {"Comix82",
         [] {
             return CheckBoard<CComix82>({L"Comix82",
                                          "Comix9",
                                          9,
                                          {10, 20, 30, 40},
                                          {{-274, -155}, {158, -155}, {-281, 189}, {189, 186}},
                                          0.8f});
         }},
        {"Comix83",
         [] {
             return CheckBoard<CComix83>({L"Comix83",
                                          "Comix10",
                                          11,
                                          {10, 20, 30, 40, 50},
                                          {{-314, -189}, {-2, -192}, {316, -180}, {-324, 172}, {180, 180}},
                                          0.8f});
         }},
        {"Comix84",
         [] {
             return CheckBoard<CComix84>({L"Comix84", "Comix11", 5, {10, 20}, {{-220, 18}, {236, 18}}, 1.0f});
         }},
        {"Comix12",
         [] {
             return CheckBoard<CComix12>({L"Comix12",
                                          "Comix12",
                                          12,
                                          {10, 20, 30, 50, 550},
                                          {{-296, -152}, {12, -160}, {286, -162}, {-252, 162}, {242, 196}},
                                          0.7f});
         }},
    };
    for (const Row& row : rows)
        for (const std::string& problem : row.check())
            ADD_FAILURE() << row.name << ": " << problem;
}

// The closing board's own clip: the last child, "tempComponent11", 1024 × 768 at 560, held by no one
// but the board.
TEST_F(LateBoardsTest, TheClosingBoardMakesItsClipLast)
{
    THolder<Anims::CComix12> board = Anims::CComix12::Create();
    const auto& children = board->GetChildren();
    ASSERT_EQ(children.size(), 12u);
    const THolder<CComponent>& clip = children.back();
    EXPECT_EQ(clip->GetName(), L"tempComponent11");
    EXPECT_EQ(clip->GetLayer(), 560);
    EXPECT_EQ(clip->GetScale().x, 1024.0f);
    EXPECT_EQ(clip->GetScale().y, 768.0f);
    EXPECT_EQ(board->GetPages().size(), 5u);
    board->Remove(false);
}

// Draws one object centred on the screen and records the engine's calls.
class LateDrawTest : public CutSceneTest {
protected:
    void Draw(const THolder<CContainer>& object)
    {
        if (!scene) {
            scene = CScene::Create();
            CDevice::Instance().AddLayer(scene);
        }
        object->SetPositionXY(512, 384);
        object->SetScene(scene);
        scope->Engine().ClearRecord();
        scope->Engine().Gfx_BeginScene();
        CDevice::Instance().Render();
        scope->Engine().Gfx_EndScene();
    }
    void TearDown() override
    {
        if (scene) {
            CDevice::Instance().RemoveLayer(scene);
            scene->Clear();
        }
        CutSceneTest::TearDown();
    }
    // Pictures are drawn with the alpha pair, captions with the additive one.
    std::vector<platform::RecordedQuad> Quads(std::int32_t blendDst) const
    {
        std::vector<platform::RecordedQuad> out;
        for (const auto& q : scope->Engine().Quads())
            if (q.quad.blendDst == blendDst) out.push_back(q);
        return out;
    }
    static bool Is(const platform::PixelRect& r, int x, int y, int w, int h)
    {
        return r.x == x && r.y == y && r.w == w && r.h == h;
    }
    static bool Whole(const platform::PixelRect& r) { return Is(r, 0, 0, 1024, 768); }
    THolder<CScene> scene;
};

// The gun rises inside the window x −211 to −35, y 55 to 223; the caption at the closing layer,
// made after the closing rectangle, is not cut.
TEST_F(LateDrawTest, TheGunIsCutToItsWindowAndTheCaptionIsNot)
{
    THolder<CAnimation> page = DynamicCastToAnimation(Anims::CComix8_page2::Create());
    page->SetPosition(1.0f);
    Draw(THolder<CContainer>(page));
    const auto& clips = scope->Engine().Clips();
    ASSERT_GE(clips.size(), 2u);
    EXPECT_EQ(clips[0].x, 512 - 211);
    EXPECT_EQ(clips[0].y, 384 + 55);
    EXPECT_EQ(clips[0].w, 176);
    EXPECT_EQ(clips[0].h, 168);
    EXPECT_EQ(clips[1].w, 0) << "the closing rectangle covers the screen and lifts the window";
    const auto pictures = Quads(6);
    ASSERT_EQ(pictures.size(), 7u);
    int cut = 0;
    for (const auto& q : pictures)
        cut += Is(q.clip, 301, 439, 176, 168) ? 1 : (Whole(q.clip) ? 0 : 100);
    EXPECT_EQ(cut, 1) << "the gun alone is cut, the others not at all";
    EXPECT_TRUE(Is(pictures.back().clip, 301, 439, 176, 168)) << "the gun, at layer 7, is drawn last of the pictures";
    const auto caption = Quads(1);
    ASSERT_FALSE(caption.empty());
    for (const auto& q : caption)
        EXPECT_TRUE(Whole(q.clip));
    page->Remove(false);
}

// The people never show outside their window while they slide into it.
TEST_F(LateDrawTest, ThePeopleStayInsideTheirWindowThroughoutTheSlide)
{
    THolder<CAnimation> page = DynamicCastToAnimation(Anims::CComix8_page1::Create());
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 0.98f, 1.0f}) {
        page->SetPosition(t);
        Draw(THolder<CContainer>(page));
        const auto pictures = Quads(6);
        ASSERT_EQ(pictures.size(), 3u) << t;
        EXPECT_TRUE(Whole(pictures[0].clip)) << t;
        EXPECT_TRUE(Whole(pictures[1].clip)) << t;
        // The window: centre (−118, 88), 448 × 284.
        EXPECT_TRUE(Is(pictures[2].clip, 512 - 118 - 224, 384 + 88 - 142, 448, 284)) << t;
    }
    page->Remove(false);
}

// The first page of the closing comic draws by layer, not by build order: back, sky, the ship, the
// sea over the ship, the wave and the people in front.
TEST_F(LateDrawTest, TheClosingComicsFirstPageDrawsByLayer)
{
    THolder<CAnimation> page = DynamicCastToAnimation(Anims::CComix12_page1::Create());
    Draw(THolder<CContainer>(page));
    std::vector<std::pair<int, int>> sizes;
    for (const auto& q : Quads(6)) {
        float x0 = q.quad.v[0].x, x1 = x0, y0 = q.quad.v[0].y, y1 = y0;
        for (const auto& v : q.quad.v) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        sizes.emplace_back(static_cast<int>(x1 - x0 + 0.5f), static_cast<int>(y1 - y0 + 0.5f));
    }
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{
                         {544, 452}, {508, 150}, {270, 214}, {520, 266}, {520, 402}, {520, 360}}));
    page->Remove(false);
}

// The closing roll: the lines outside the 612 × 408 window are cut, the pictures never.
TEST_F(LateDrawTest, TheRollIsCutToItsWindowAndThePicturesAreNot)
{
    THolder<CAnimation> page = DynamicCastToAnimation(Anims::CComix12_page5::Create());
    for (float t : {0.0f, 0.3f, 0.6f, 1.0f}) {
        page->SetPosition(t);
        Draw(THolder<CContainer>(page));
        const auto pictures = Quads(6);
        ASSERT_EQ(pictures.size(), 3u) << t;
        for (const auto& q : pictures)
            EXPECT_TRUE(Whole(q.clip)) << t;
        for (const auto& q : Quads(1))
            EXPECT_TRUE(Is(q.clip, 512 - 306, 384 - 204, 612, 408)) << t;
    }
    // Halfway some lines stand in the window.
    page->SetPosition(0.5f);
    Draw(THolder<CContainer>(page));
    EXPECT_FALSE(Quads(1).empty());
    page->Remove(false);
}

// At rest on its anchor the roll's window shrinks with the page; the board's clip at 560 lifts it
// for everything drawn after it.
TEST_F(LateDrawTest, OnceTheRollRestsTheBoardsClipLiftsItsWindow)
{
    THolder<Anims::CComix12> board = Anims::CComix12::Create();
    THolder<CAnimation> page = DynamicCastToAnimation(board->GetPages().at("Comix12_page5"));
    THolder<CComponent> place = board->GetPlaces().at("Comix12_page5_place");
    page->SetPosition(1.0f);
    page->SetTransform(place->GetPosition().x, place->GetPosition().y, 0.7f, 0.7f, 0.0f, 1.0f);
    // Something drawn after the board's clip.
    THolder<CSprite> later = CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, 0xFFFFFFFF);
    later->SetTransform(0.0f, 0.0f, 64.0f, 64.0f, 0.0f, 1.0f);
    board->AddChild(THolder<CComponent>(later));
    later->SetLayer(600);
    Draw(THolder<CContainer>(board));
    const auto& clips = scope->Engine().Clips();
    ASSERT_GE(clips.size(), 2u);
    // 612 × 408 at 0.7 around the anchor (242, 196).
    EXPECT_NEAR(clips[0].w, 428, 1);
    EXPECT_NEAR(clips[0].h, 286, 1);
    EXPECT_NEAR(clips[0].x, 512 + 242 - 214, 1);
    EXPECT_NEAR(clips[0].y, 384 + 196 - 143, 1);
    EXPECT_EQ(clips[1].w, 0) << "the board's clip covers the screen and lifts the window";
    const auto pictures = Quads(6);
    ASSERT_FALSE(pictures.empty());
    EXPECT_TRUE(Whole(pictures.back().clip)) << "drawn after the board's clip, so not cut to the roll's window";
    board->Remove(false);
}

} // namespace
} // namespace cutscenetest
