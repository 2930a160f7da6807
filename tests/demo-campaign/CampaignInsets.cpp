/*
 * Works the insets of a room by pointer clicks and drags, driven by the step table. On the first
 * visit to a room each of its steps opens an inset, hands it to the routine for its kind of work,
 * closes it if it is still open, and then compares the inventory and the room's saved state with
 * what the step promises. The routines reach the inset through the room's inset strategy and watch
 * it for closing, since solving a lock may close it at any moment. Waits are bounded, so a stuck
 * inset ends in a failed check.
 */
#include "CampaignInsets.h"
#include "CampaignLooks.h"
#include "families/insets/InsetPuzzles.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/HandPrint.h"
#include "game/scene/NauticalLock.h"
#include "support/scene/DialDrag.h"
#include <sstream>

using namespace ISpy;
using namespace Screens;
using namespace State;

namespace campaigntest {

namespace {

// The powder brush lies in the smoke room, taken before the wireless room's print.
constexpr const char* kBrushScene = "SmokeRoom_6";

} // namespace

// Steps run in table order, which matters where one object serves two of them: it_attache opens
// insetSliderBar first and insetAttache on the next click.
void CampaignInsets::OpenInsetsOf(const CGameScreen& room)
{
    if (!room.GetPlayer()) return; // a cut scene plays over it
    const std::string scene = room.GetPlayer()->GetSceneName();
    // The room is marked before its steps run, so coming back neither repeats them nor retries one
    // that failed, and no item is counted twice.
    if (!m_insetRooms.insert(scene).second) return;
    if (scene == kBrushScene) {
        ClickAt(LayerCentre(scene, "it_powderbrush"));
        RunFrames(60);
        EXPECT_TRUE(Profile().inventory.contains(CHandPrint::kBrushItem));
    }
    for (const InsetStep& step : kInsetSteps) {
        if (scene != step.scene) continue;
        SCOPED_TRACE(step.inset);
        const int before = ItemCount(step.gains);
        EXPECT_TRUE(MeetInset(room, step)) << step.inset;
        if (step.gains) {
            EXPECT_EQ(ItemCount(step.gains), before + 1) << step.gains << " paid once";
        }
        if (step.lockGoes) {
            EXPECT_EQ(ObjectOf(scene, step.object).present, 0) << step.object << " stays solved";
        }
    }
}

int CampaignInsets::ItemCount(const char* item)
{
    // The null test comes first because a step may hand out nothing; an item not in the inventory
    // counts as 0, which lets a first gain read as 0 to 1.
    if (!item || !Profile().inventory.contains(item)) return 0;
    return Profile().inventory.at(item).count;
}

std::vector<std::string> CampaignInsets::Words(const char* text)
{
    // Splitting on whitespace turns an empty string into an empty list, so a step without moves,
    // such as insetWoodenPanel1, is just opened and closed.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool CampaignInsets::MeetInset(const CGameScreen& room, const InsetStep& step)
{
    const auto host = Strategy<ISpy::CInsetStrategy>(room);
    ClickAt(LayerCentre(step.scene, step.object));
    RunFrames(30); // the fade-in and a puzzle's set-up
    if (!host->GetInset() || host->GetInsetName() != step.inset) {
        ADD_FAILURE() << "open: \"" << host->GetInsetName() << "\", flags 32: " << room.GetPlayer()->TestFlags(32)
                      << ", 16: " << room.GetPlayer()->TestFlags(16) << ", 8: " << room.GetPlayer()->TestFlags(8)
                      << " present " << ObjectOf(step.scene, step.object).present;
        return false;
    }
    // Noted once the right inset is open, before any work, so a failure in the work does not also
    // show up as an inset never met.
    met.insert(std::string("InsetsAnim/") + step.inset);
    CheckPixels(std::string("inset ") + step.inset);
    switch (step.work) {
    case InsetWork::Parts: ClickParts(room, *host, step.moves); break;
    case InsetWork::Dial: TurnWardrobeDial(*host); break;
    case InsetWork::Tiles: PressTiles(*host, step.moves); break;
    case InsetWork::Slider: DragSlider(*host); break;
    case InsetWork::Dust: DustPrint(room, *host); break;
    }
    RunFrames(20);
    // An inset that its own script has closed has no button left to click, so this is asked again
    // after the work.
    if (host->GetInset()) {
        CheckPixels(std::string("inset ") + step.inset + " worked");
        ClickCloseButton(*host);
    }
    RunUntil([&] { return !host->GetInset(); }, 80);
    RunFrames(10);
    PressThrough(room); // the remark the inset's event made
    return !host->GetInset();
}

void CampaignInsets::ClickCloseButton(const ISpy::CInsetStrategy& host)
{
    Core::THolder<Core::CComponent> frame;
    host.GetInset()->GetFrame(frame);
    const auto frameBox = Core::DynamicCast<Core::CContainer>(frame);
    ASSERT_TRUE(frameBox);
    const auto button = frameBox->FindChild(L"InsetCloseBtn");
    ASSERT_TRUE(button);
    ClickAt(Centre(*button));
}

void CampaignInsets::PickItem(const CGameScreen& room, const std::string& item)
{
    const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
    // A failed ASSERT leaves only this method; the caller carries on, and its next click is then
    // made without the item.
    const THolder<CInventoryItem> held = inventory->GetController()->FindItem(item);
    ASSERT_TRUE(held) << item;
    Pointer(512, 740, 30);
    // The item's place is read after the pointer has moved to the panel, because the panel's
    // movement carries the item with it.
    ClickAt(held->LocalToWorld({0, 0}));
    RunFrames(10);
    EXPECT_EQ(room.GetPlayer()->GetHeldItem(), item);
}

void CampaignInsets::ClickParts(const CGameScreen& room, const ISpy::CInsetStrategy& host, const char* moves)
{
    // A click where parts lie in a pile goes to one of them: the pile is clicked again until
    // every part has answered.
    for (int round = 0; round < 8 && host.GetInset(); ++round)
        for (const std::string& move : Words(moves)) {
            // "it_key@tweezers" splits into the part it_key and the item tweezers; without an @
            // the position is npos and substr keeps the whole word.
            const std::size_t at = move.find('@');
            const std::string name = move.substr(0, at);
            // Parts that have already answered are skipped, so later rounds click only what is
            // left.
            if (!Answers(host, name)) continue;
            const auto& parts = host.GetInset()->GetNamedChildren();
            const auto part = parts.find(name);
            ASSERT_TRUE(part != parts.end() && part->second && part->second->IsVisible()) << name;
            if (at != std::string::npos) PickItem(room, move.substr(at + 1));
            ClickAt(Centre(*part->second));
            // A taken item flies to the inventory, and the inset takes no click meanwhile.
            RunUntil([&] { return !room.GetPlayer()->TestFlags(8); }, 120);
            RunFrames(10);
            PressThrough(room); // a remark the click made
            if (!host.GetInset()) return;
        }
    for (const std::string& move : Words(moves))
        EXPECT_FALSE(Answers(host, move.substr(0, move.find('@')))) << move << " still wants a click";
}

bool CampaignInsets::Answers(const ISpy::CInsetStrategy& host, const std::string& name)
{
    const InsetState* state = host.GetOpenInsetState();
    if (!state) return false;
    const auto part = state->objects.find(name);
    // A part missing from the saved state counts as done, the same as one whose present is 0.
    return part != state->objects.end() && part->second.present != 0;
}

void CampaignInsets::TurnWardrobeDial(const ISpy::CInsetStrategy& host)
{
    const auto dial = Core::DynamicCast<CSafeLock>(host.GetHelperSpecial());
    CSafeLock::PartHolder lock;
    ASSERT_TRUE(dial && dial->GetLock(lock));
    // Replays each step of the computed drag through the run's own pointer, with its press and
    // release.
    const auto frame = [&](const testsupport::Step& step) { Pointer(step.x, step.y, 1, step.press, step.release); };
    testsupport::scene::DragDial(lock->LocalToWorld({0, 0}), {-0.1651f, 5.22f, -5.28f}, frame);
    RunUntil([&] { return !host.GetInset(); }, 60);
}

void CampaignInsets::PressTiles(const ISpy::CInsetStrategy& host, const char* moves)
{
    const auto lock = Core::DynamicCast<CNauticalLock>(host.GetHelperSpecial());
    ASSERT_TRUE(lock);
    // The tiles as drawn: the pictures of the size five share, side by side in one row; each
    // column pressed where its tile shows, counted from the left.
    std::vector<Shape> tiles;
    const auto shapes = OpaqueShapes(testsupport::DrawnFrame(*engine, [&] { RunFrames(1); }), [](const Shape& s) {
        return s.width > 30 && s.width < 300 && s.height > 30 && s.height < 300;
    });
    // A shape is kept when at least kColumns shapes, itself included, share its size and row, when
    // it matches the first one kept, and when it does not lie within 5 units of one already kept,
    // which drops a picture drawn twice in one place.
    for (const Shape& shape : shapes) {
        const auto alike = [&](const Shape& o) {
            return std::fabs(o.width - shape.width) < 2 && std::fabs(o.height - shape.height) < 2 &&
                   std::fabs(o.at.y - shape.at.y) < 10;
        };
        const bool seen = std::any_of(tiles.begin(), tiles.end(), [&](const Shape& t) {
            return std::hypot(t.at.x - shape.at.x, t.at.y - shape.at.y) < 5;
        });
        if (!seen && tiles.size() < static_cast<std::size_t>(CNauticalLock::kColumns) &&
            std::count_if(shapes.begin(), shapes.end(), alike) >= CNauticalLock::kColumns &&
            (tiles.empty() || alike(tiles.front())))
            tiles.push_back(shape);
    }
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(CNauticalLock::kColumns)) << "the tiles in a row";
    // Shapes are kept in the order found, so sorting by x is what makes button0 the leftmost.
    std::sort(tiles.begin(), tiles.end(), [](const Shape& a, const Shape& b) { return a.at.x < b.at.x; });
    for (const std::string& name : Words(moves)) {
        // Only the last character counts: "button2" gives 2. A character below '0' wraps to a huge
        // number, which the check below catches.
        const auto column = static_cast<std::size_t>(name.back() - '0');
        ASSERT_LT(column, tiles.size()) << name;
        ClickAt(tiles[column].at);
        RunUntil([&] { return !host.GetInset() || !lock->IsBusy(); }, 60); // the slide
    }
    RunUntil([&] { return !host.GetInset(); }, 60);
}

void CampaignInsets::DragSlider(const ISpy::CInsetStrategy& host)
{
    const auto slider = Core::DynamicCast<CAttacheSlider>(host.GetHelperSpecial());
    CAttacheSlider::ControlHolder cursor;
    ASSERT_TRUE(slider && slider->GetCursor(cursor));
    const Vector2 from = Centre(*cursor);
    // Ten units more than the track: for a track of 200 the pointer goes 210 left, in 20 moves of
    // 10.5.
    const float travel = slider->GetTrackEndX() - slider->GetTrackStartX() + 10;
    Pointer(from.x, from.y, 2);
    Pointer(from.x, from.y, 1, true);
    for (int i = 1; i <= 20; ++i)
        Pointer(from.x - travel * static_cast<float>(i) / 20, from.y, 1);
    Pointer(from.x - travel, from.y, 2, false, true);
    // Asked right after the release, before the frames in which the inset closes.
    EXPECT_TRUE(slider->IsSolvedNow());
    RunUntil([&] { return !host.GetInset(); }, 60);
}

void CampaignInsets::DustPrint(const CGameScreen& room, const ISpy::CInsetStrategy& host)
{
    const auto print = Core::DynamicCast<CHandPrint>(host.GetHelperSpecial());
    ASSERT_TRUE(print);
    PickItem(room, CHandPrint::kBrushItem);
    const Vector2 centre = Centre(*print);
    Pointer(centre.x, centre.y, 2);
    // Even sweeps go from -50 to +50 around the centre and odd ones back, 10 units a move, so each
    // starts where the last ended and the brush never jumps. Eight sweeps are the limit if the
    // progress stalls.
    for (int sweep = 0; sweep < 8 && host.GetInset() && print->GetProgress() < CHandPrint::kMaximum; ++sweep)
        for (int i = 0; i <= 10; ++i)
            Pointer(centre.x + static_cast<float>(sweep % 2 ? 5 - i : i - 5) * 10, centre.y + 20, 1);
    EXPECT_FLOAT_EQ(print->GetProgress(), CHandPrint::kMaximum);
    CheckPixels("inset insetHandPrint dusted");
    RunUntil([&] { return !host.GetInset(); }, 60);
}

} // namespace campaigntest
