/*
 * Judges by the drawn frame whether a player could see and hit what the campaign run clicks and
 * drags. A puzzle move first has its aim checked, then sends the pointer input, then has the
 * resulting screen checked for raw text ids, hidden pieces and boxes that lie over something. Each
 * of these checks runs one frame of the engine and asks PixelCheck about that frame's quads, so
 * checking also moves the game on. Faults from aim and sight end in Report, which uses the shared
 * set m_sightFaults to tell a repeated one once. The row check differs: it takes its caller's
 * PixelCheck and appends to its caller's list.
 */
#include "CampaignWalk.h"
#include "core2/Animation.h"
#include "core2/Label.h"
#include "game/scene/TutorialStrategy.h"
#include "support/PuzzleParts.h"
#include "support/TextIdCheck.h"
#include <cctype>

using namespace Screens;

namespace campaigntest {
namespace {

using Part = std::pair<std::string, Core::THolder<Core::CComponent>>;

// Fractions are cut off, so (512.9, 384.2) reads "(512, 384)". The digits matter only to the
// reader, since Report leaves them out when it compares faults.
std::string Point(Core::Vector2 p)
{
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

// The listed objects of a hidden-object level still to be found and shown.
std::vector<Part> ListedObjects(const CGameScreen& room)
{
    std::vector<Part> listed;
    const auto* player = room.GetPlayer().Get();
    // A scene without "_HO_" in its name gives an empty list, so in ordinary rooms the boxes are
    // not compared with any scene object.
    if (!player || player->GetSceneName().find("_HO_") == std::string::npos) return listed;
    for (const auto& layer :
         Core::Xml::LayerSet(Core::Xml::CXmlDocument::FromFile(ISpy::ScenePath(player->GetSceneName(), "_1.xml"))
                                 .RootElement()
                                 .FirstChildElement())
             .layers) {
        // The scene's layer file gives the names, and the player gives the live object for each. A
        // name with no object, or with one not shown, is passed over.
        if (layer.name.rfind("im_", 0) != 0) continue;
        const auto object = player->FindGameObject(layer.name);
        if (object && testsupport::PixelCheck::Shown(*object)) listed.emplace_back("listed " + layer.name, object);
    }
    return listed;
}

// A line that leaves on its own: an animation removed when it has played.
bool FadesByItself(Core::CComponent& box)
{
    const auto* line = dynamic_cast<Core::CAnimation*>(&box);
    return line && line->IsAutoRemove();
}

// The tutorial box, the remark and the dialog on show over the room.
std::vector<Part> Boxes(const CGameScreen& room, const Core::THolder<ISpy::CTutorialStrategy>& tutorial,
                        const Core::THolder<ISpy::CDialogStrategy>& dialog)
{
    std::vector<Part> boxes;
    if (tutorial)
        if (const auto& box = tutorial->GetBox(); box && testsupport::PixelCheck::Shown(*box))
            boxes.emplace_back("tutorial box", box);
    // A remark has no strategy to ask for it, so it is recognised by its build: a shown container
    // directly under the HUD panel that holds a label named Text.
    if (const auto hud = room.GetPlayer() ? room.GetPlayer()->GetHudPanel() : nullptr)
        for (const auto& child : hud->GetChildren())
            if (const auto container = Core::DynamicCast<Core::CContainer>(child))
                if (Core::DynamicCast<Core::CLabel>(container->FindChild(L"Text")) &&
                    testsupport::PixelCheck::Shown(*container))
                    boxes.emplace_back("remark", child);
    if (dialog)
        if (const auto& window = dialog->GetDialogWindow(); window && testsupport::PixelCheck::Shown(*window))
            boxes.emplace_back("dialog", window);
    return boxes;
}

} // namespace

void CampaignWalk::CheckSight(const std::string& when)
{
    engine->ForgetQuads();
    // One frame serves all the checks below, so pieces, listed objects and boxes are compared as
    // they stood at the same moment.
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    testsupport::PixelCheck check(*engine, quads);
    std::vector<std::string> faults = testsupport::CheckNoRawIds(Top());
    const auto add = [&](std::vector<std::string> more) { faults.insert(faults.end(), more.begin(), more.end()); };
    std::vector<Part> pieces, listed;
    // A puzzle that no longer hangs in a container is not judged. The list of pieces then stays
    // empty, and the boxes are held only against the listed objects.
    if (m_puzzle && Core::ParentContainerOf(*m_puzzle)) {
        add(testsupport::CheckPuzzleParts(check, *m_puzzle));
        for (const auto& piece : testsupport::PuzzleParts(*m_puzzle))
            pieces.emplace_back(m_puzzleKey + " " + piece.name, piece.part);
    }
    if (const auto room = TopAs<CGameScreen>()) {
        for (const auto& [name, object] : ListedObjects(*room)) {
            add(check.CheckVisible(name, object));
            listed.emplace_back(name, object);
        }
        for (const auto& [name, box] :
             Boxes(*room, Strategy<ISpy::CTutorialStrategy>(*room), Strategy<ISpy::CDialogStrategy>(*room))) {
            add(check.CheckInside(name, box));
            for (const auto& [what, part] : listed)
                add(check.CheckApart(name, box, what, part));
            // A puzzle's line fades by itself within seconds: it may lie over a piece's edge
            // meanwhile (the pieces' own sight check above still holds with it drawn), never a box
            // that stays.
            if (FadesByItself(*box)) continue;
            for (const auto& [what, part] : pieces)
                add(check.CheckApart(name, box, what, part));
        }
    }
    for (const std::string& fault : faults)
        Report(when, fault);
}

// Shown items must each be visible and must not overlap one another. Without an inventory strategy
// or its controller nothing is added.
void CampaignWalk::CheckRow(testsupport::PixelCheck& check, const CGameScreen& room, std::vector<std::string>& faults)
{
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
    if (!inventory || !inventory->GetController()) return;
    std::vector<Part> items;
    for (const auto& item : inventory->GetController()->GetItems())
        if (item && testsupport::PixelCheck::Shown(*item))
            items.emplace_back("row item " + Core::WideToUtf8(item->GetName()), item);
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (auto fault : check.CheckVisible(items[i].first, items[i].second))
            faults.push_back(fault);
        // Starting at i + 1 compares each pair once: three items give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < items.size(); ++j)
            for (auto fault : check.CheckApart(items[i].first, items[i].second, items[j].first, items[j].second))
                faults.push_back(fault);
    }
}

// Must run before the input it judges, because the move may shift or remove the piece. Does
// nothing when no puzzle is set. A fault is reported but does not stop the move.
void CampaignWalk::CheckAim(Vector2 press, std::optional<Vector2> drop, const std::string& move, Aim aim)
{
    if (!m_puzzle) return;
    engine->ForgetQuads();
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    const testsupport::PixelCheck check(*engine, quads);
    const auto parts = testsupport::PuzzleParts(*m_puzzle);
    // Empty when a shown piece is there; else what the player sees there instead.
    const auto aimed = [&](Vector2 p, bool mustHit) -> std::string {
        bool listed = false;
        for (const auto& piece : parts) {
            // A piece with its own hit rule is asked by that rule, otherwise by its component's
            // hit test. Where pieces overlap, one that shows at the point is enough, so a covered
            // piece beneath it is no fault.
            if (!(piece.hits ? piece.hits(p) : piece.part->HitTest(p))) continue;
            listed = true;
            if (check.ShowsAt(*piece.part, p)) return {};
        }
        // An empty spot is a fault only for a press that must land on a piece. A drop passes
        // false, since it may aim at a free place, but it still fails on a piece that something
        // covers.
        if (!listed) return mustHit ? "no tracked piece there; seen there: " + check.ShownAt(p) : std::string();
        return "its piece is covered by " + check.ShownAt(p);
    };
    std::string fault = aimed(press, aim == Aim::Piece);
    if (!fault.empty())
        fault = "pressed at " + Point(press) + ": " + fault;
    else if (drop && !(fault = aimed(*drop, false)).empty())
        fault = "dropped at " + Point(*drop) + ": " + fault;
    Report(m_puzzleKey + ", " + move, fault);
    // The picture is taken for each faulty aim, even when Report has already told that fault and
    // stays silent. The static counter runs on across puzzles, which keeps the file names apart.
    if (!fault.empty() && std::getenv("QUENLITH_SCREEN_PNGS")) {
        static int shot = 0;
        testsupport::SaveFramePng(
            *engine, [&] { RunFrames(1); },
            std::string(std::getenv("QUENLITH_SCREEN_PNGS")) + "/aim-" + m_puzzleKey + std::to_string(++shot) + ".png");
    }
}

void CampaignWalk::Report(const std::string& when, const std::string& fault)
{
    if (fault.empty()) return;
    // A fault met again after another move (the same piece, somewhere else) is told once.
    std::string key;
    // Dropping the digits makes "pressed at (512, 384)" and "pressed at (40, 90)" the same key.
    // The puzzle's key is part of it, so the same fault in a differently named puzzle is still
    // told. The cast is needed because isdigit is undefined for negative char values.
    for (const char c : m_puzzleKey + fault)
        if (!std::isdigit(static_cast<unsigned char>(c))) key += c;
    if (m_sightFaults.insert(key).second) ADD_FAILURE() << when << ": " << fault;
}

// Finds where a partly covered piece can be pressed: of the sampled points that hit the part and
// show it, the one closest to `near`. If none qualifies it returns `near` itself, so the result is
// not proof that the part is visible.
CampaignWalk::Vector2 CampaignWalk::SeenPoint(const THolder<Core::CComponent>& part, Vector2 near)
{
    engine->ForgetQuads();
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    const testsupport::PixelCheck check(*engine, quads);
    const Core::Rect b = part->GetBounds();
    constexpr int kSteps = 16;
    std::optional<Vector2> best;
    for (int row = 0; row < kSteps; ++row)
        for (int column = 0; column < kSteps; ++column) {
            // Samples lie at the middle of the cells of a 16 by 16 grid, off the outer edge. A
            // part from x 100 to 260 is tried at 105, 115 and so on up to 255.
            const Vector2 p(b.left + (column + 0.5f) * (b.right - b.left) / kSteps,
                            b.top + (row + 0.5f) * (b.bottom - b.top) / kSteps);
            const auto far = [&](Vector2 q) {
                return (q.x - near.x) * (q.x - near.x) + (q.y - near.y) * (q.y - near.y);
            };
            // Squared distances order the points as true ones would. On a tie the earlier point
            // stays, counted row by row from the top.
            if (part->HitTest(p) && check.ShowsAt(*part, p) && (!best || far(p) < far(*best))) best = p;
        }
    return best.value_or(near);
}

void CampaignWalk::PuzzleClick(Vector2 at, const std::string& move, Aim aim)
{
    CheckAim(at, std::nullopt, move, aim);
    ClickAt(at);
    CheckSight(m_puzzleKey + " after " + move);
}

// For a control that need not be among the puzzle's tracked pieces: the control itself must show
// at its centre, and the piece list is not consulted.
void CampaignWalk::PuzzleClick(const THolder<Core::CComponent>& control, const std::string& move)
{
    const Vector2 at = Centre(*control);
    engine->ForgetQuads();
    const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
    const testsupport::PixelCheck check(*engine, quads);
    if (!check.ShowsAt(*control, at))
        Report(m_puzzleKey + ", " + move, "pressed at " + Point(at) + ": covered by " + check.ShownAt(at));
    ClickAt(at);
    CheckSight(m_puzzleKey + " after " + move);
}

void CampaignWalk::PuzzleDrag(Vector2 from, Vector2 to, int steps, const std::string& move)
{
    CheckAim(from, to, move);
    Drag(from, to, steps);
    CheckSight(m_puzzleKey + " after " + move);
}

// Moves in equal steps with a frame asked for at each, so the game sees the path and not just its
// ends. From x 100 to 140 in 4 steps the pointer passes 110, 120, 130 and 140. With zero steps the
// loop is skipped, so nothing is divided by zero and the pointer goes straight to the end.
void CampaignWalk::Drag(Vector2 from, Vector2 to, int steps)
{
    Pointer(from.x, from.y, 1);
    Pointer(from.x, from.y, 1, true);
    for (int i = 1; i <= steps; ++i) {
        const Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        Pointer(at.x, at.y, 1);
    }
    Pointer(to.x, to.y, 1, false, true);
}

} // namespace campaigntest
