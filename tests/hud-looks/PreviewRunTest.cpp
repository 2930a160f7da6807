// The heads-up looks in the running layout preview, headless over the demo content: what it draws
// of the game screen at panel positions 0 and 1, the hint button along its arc, the remark bubble
// half way and the tutorial box with a tail shown.
#include "support/LayoutPreview.h"
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::ToolRun;

ToolRun Preview(const std::string& args) { return testsupport::RunLayoutPreview("--quads " + args); }

struct Quad {
    std::string picture;
    float x, y;
    int alpha;
};

// The "quad <picture> centre x,y alpha a" lines, in drawing order.
std::vector<Quad> Quads(const std::string& out)
{
    std::vector<Quad> quads;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        char picture[256] = {};
        Quad q{};
        if (std::sscanf(line.c_str(), "quad %255s centre %f,%f alpha %d", picture, &q.x, &q.y, &q.alpha) == 4) {
            q.picture = picture;
            quads.push_back(q);
        }
    }
    return quads;
}

const Quad* First(const std::vector<Quad>& quads, const std::string& picture)
{
    for (const Quad& q : quads)
        if (q.picture == picture) return &q;
    return nullptr;
}

std::string Gamewindow(const std::string& name) { return "images/ui/gamewindow/" + name + ".png"; }

TEST(HudPreview, PanelPositionOneLowersThePlateAndKeepsTheLayerOrder)
{
    const ToolRun up = Preview("--part InventoryPanel --position 0 CGameScreen");
    const ToolRun down = Preview("--part InventoryPanel --position 1 CGameScreen");
    ASSERT_EQ(up.status, 0) << up.out;
    ASSERT_EQ(down.status, 0) << down.out;
    const auto upQuads = Quads(up.out);
    const auto downQuads = Quads(down.out);
    const Quad* plateUp = First(upQuads, Gamewindow("panel"));
    const Quad* plateDown = First(downQuads, Gamewindow("panel"));
    ASSERT_TRUE(plateUp && plateDown) << up.out;
    EXPECT_FLOAT_EQ(plateDown->y - plateUp->y, 98.5f);
    EXPECT_FLOAT_EQ(plateDown->x, plateUp->x);
    // The bar's own sprites stay.
    EXPECT_FLOAT_EQ(First(downQuads, Gamewindow("line_down"))->y, First(upQuads, Gamewindow("line_down"))->y);

    // Pictures in the order of their layer sums within the panel: ropes 9, left gear 10, mechanism
    // 11, big gear 15, menu button 20, map button 23, plate 24, handles 25, line 30, ropes on the
    // plate 24 + 10.
    const std::vector<std::string> order = {
        Gamewindow("ropes"),       Gamewindow("sestr_left"), Gamewindow("mehanizm"), Gamewindow("shesternya"),
        Gamewindow("button_menu"), Gamewindow("map"),        Gamewindow("panel"),    Gamewindow("gear_handle"),
        Gamewindow("line_down"),   Gamewindow("kanaty"),
    };
    for (const auto* quads : {&upQuads, &downQuads}) {
        std::map<std::string, std::size_t> firstAt;
        for (std::size_t i = 0; i < quads->size(); ++i)
            firstAt.emplace((*quads)[i].picture, i);
        for (std::size_t k = 1; k < order.size(); ++k) {
            ASSERT_TRUE(firstAt.count(order[k - 1]) && firstAt.count(order[k])) << order[k];
            EXPECT_LT(firstAt[order[k - 1]], firstAt[order[k]]) << order[k - 1] << " before " << order[k];
        }
    }
}

TEST(HudPreview, HintGlowTravelsItsArc)
{
    const struct {
        const char* position;
        int alpha;
    } cases[] = {{"0", 0}, {"0.5", 255}, {"1", 0}};
    float lastX = 1e9f;
    for (const auto& c : cases) {
        const ToolRun run = Preview(std::string("--position ") + c.position + " CHintButton");
        ASSERT_EQ(run.status, 0) << run.out;
        const auto quads = Quads(run.out);
        const Quad* glow = First(quads, Gamewindow("hint_glow"));
        ASSERT_TRUE(glow) << run.out;
        EXPECT_EQ(glow->alpha, c.alpha) << c.position;
        EXPECT_LT(glow->x, lastX) << "the glow climbs from right to left";
        lastX = glow->x;
    }
}

TEST(HudPreview, RemarkBubbleHalfWayAndTutorialTailShown)
{
    const ToolRun tip = Preview("--time 2.5 CTip");
    ASSERT_EQ(tip.status, 0) << tip.out;
    const auto tipQuads = Quads(tip.out);
    const Quad* bar = First(tipQuads, Gamewindow("BlackBar"));
    ASSERT_TRUE(bar) << tip.out;
    EXPECT_EQ(bar->alpha, 255);
    EXPECT_FLOAT_EQ(bar->y, 384.0f - 331.0f);

    const ToolRun box = Preview("--show tlTail CTutBoxSmall");
    ASSERT_EQ(box.status, 0) << box.out;
    int shownTails = 0;
    int hiddenTails = 0;
    for (const Quad& q : Quads(box.out)) {
        if (q.picture != "images/Tutorials/TutorialTail.png") continue;
        (q.alpha > 0 ? shownTails : hiddenTails) += 1;
    }
    EXPECT_EQ(shownTails, 1) << box.out;
    EXPECT_EQ(hiddenTails, 3) << box.out;
    EXPECT_NE(box.out.find("\"tlTail\" sprite layer -1 at -250,-80 scale -34,-34 angle 0 alpha 1"), std::string::npos)
        << box.out;
}

} // namespace
