#pragma once
// The chapters' insets met as a player meets them (the tables of tools/demo/campaign/insets/): in
// each room the run enters, every scene object that opens an inset is clicked, the inset is worked
// (its parts clicked, an item held where the script wants one, its lock solved by its
// combination, its print dusted), closed by its close button when its script leaves it open, and
// what it pays is counted: an item once, a solved lock gone from the room.
#include "CampaignWalk.h"
#include "anims/insets/InsetPuzzles.h"
#include "game/scene/AttacheSlider.h"
#include "game/scene/HandPrint.h"
#include "game/scene/NauticalLock.h"
#include "support/scene/DialDrag.h"
#include <sstream>

namespace campaigntest {

enum class InsetWork {
    Parts,  // the parts named, in order ("part" or "part@item" with the item held)
    Dial,   // the combination dial turned
    Tiles,  // the tile columns pressed, by button name
    Slider, // the handle dragged to the near end
    Dust,   // the print dusted with the powder brush
};

struct InsetStep {
    const char* scene;
    const char* object; // clicked in the room where its layer lies
    const char* inset;
    InsetWork work;
    const char* moves;     // the parts or buttons, space-separated
    const char* gains;     // the item it hands out, once; null: none
    bool lockGoes = false; // solved, its object takes no more clicks
};

inline constexpr InsetStep kInsetSteps[] = {
    {"ControlRoom_1", "it_buswheel", "insetBusWheel", InsetWork::Parts, "i_lock_close", nullptr},
    {"ControlRoom_1", "it_blueprints", "insetBlueprints", InsetWork::Parts, "it_blueprints", nullptr},
    {"TurbineEngineRoom_1", "it_blueprints2", "insetBlueprints2", InsetWork::Parts, "it_blueprints", nullptr},
    {"TurbineEngineRoom_1", "it_grate", "insetFloorGrate", InsetWork::Parts, "handle", nullptr},
    {"BoilerRoom_1", "it_barrels", "insetBarrels", InsetWork::Parts, "coin_1", "coin"},
    {"ThirdClassGeneralRoom_2", "it_suitcase", "insetTrunk", InsetWork::Parts, "lock portmone", nullptr},
    {"WheelhouseBridge_3", "it_drawer2", "insetSecondDrawer", InsetWork::Parts, "i_binocular_case", "binoculars"},
    {"WheelhouseBridge_3", "it_drawer3", "insetThirdDrawer", InsetWork::Parts, "i_tweezers i_knife", "tweezers"},
    {"WheelhouseBridge_3", "it_drawer4", "insetFourthDrawer", InsetWork::Parts, "back", nullptr},
    {"WheelhouseBridge_3", "it_captainphoto", "insetCaptainPhoto", InsetWork::Parts, "it_captainphoto", nullptr},
    {"ForecastleWellDeck_4", "it_tilelock", "insetNauticalLock", InsetWork::Tiles, "button2 button2 button2 button3 button4", nullptr, true},
    {"ForecastleWellDeck_4", "it_tilelockA", "insetNauticalLockA", InsetWork::Tiles, "button0 button1 button0 button1", nullptr, true},
    {"MailRoom_4", "it_candle", "insetLargeCandle", InsetWork::Parts, "it_key@tweezers", "waxkey"},
    {"MailRoom_4", "it_verandahletter", "insetVerandahLetter", InsetWork::Parts, "back", nullptr},
    {"FirstClassParlorSuite_5", "it_medallion", "insetMedallion", InsetWork::Parts, "whale@knife noteandmedallion", nullptr},
    {"FirstClassParlorSuite_5", "it_gmlletter", "insetLetterFromGML", InsetWork::Parts, "back", nullptr},
    {"FirstClassParlorSuite_5", "it_attache", "insetSliderBar", InsetWork::Slider, "", nullptr},
    {"FirstClassParlorSuite_5", "it_attache", "insetAttache", InsetWork::Parts, "overlay journal_in_attache", nullptr},
    {"FirstClassParlorSuite_5", "it_piano", "insetPiano", InsetWork::Parts, "piano_lock@waxkey", nullptr},
    {"Steambaths_5", "it_fountain", "insetFountain", InsetWork::Parts, "i_valve_handle", "radiatorvalve"},
    {"Steambaths_5", "it_woodenpanel", "insetWoodenPanel1", InsetWork::Parts, "", nullptr},
    {"SmokeRoom_6", "it_wardrobe", "insetWardrobeLock", InsetWork::Dial, "", nullptr},
    {"SmokeRoom_6", "it_wardrobe", "insetWardrobe", InsetWork::Parts, "paper8 paper7 paper6 paper5 paper4 paper3 paper2 paper1", nullptr},
    {"SmokeRoom_6", "it_noteontable", "insetNoteOnTable", InsetWork::Parts, "it_noteontable", nullptr},
    {"SmokeRoom_6", "it_journalpage", "insetLastJournalsPage", InsetWork::Parts, "it_lastjournalspage", nullptr},
    {"SmokeRoom_6", "it_whiskeybox", "insetWhiskeyBox", InsetWork::Parts, "i_flash_cards i_whiskey", nullptr},
    {"SmokeRoom_6", "it_fireplace", "insetFirePlace", InsetWork::Parts, "grate_close paper", nullptr},
    {"WirelessRoom_6", "it_handprint", "insetHandPrint", InsetWork::Dust, "", nullptr, true},
};

class CampaignInsets : public CampaignWalk {
protected:
    // The powder brush lies in the smoke room, taken before the wireless room's print.
    static constexpr const char* kBrushScene = "SmokeRoom_6";

    // Every inset step of the room, once per run.
    void OpenInsetsOf(const CGameScreen& room)
    {
        if (!room.GetPlayer()) return; // a cut scene plays over it
        const std::string scene = room.GetPlayer()->GetSceneName();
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

    static int ItemCount(const char* item)
    {
        if (!item || !Profile().inventory.contains(item)) return 0;
        return Profile().inventory.at(item).count;
    }
    static std::vector<std::string> Words(const char* text)
    {
        std::istringstream in(text);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        return words;
    }

    // The object clicked, the inset worked and closed; false when it did not open or close.
    bool MeetInset(const CGameScreen& room, const InsetStep& step)
    {
        const auto host = Strategy<ISpy::CInsetStrategy>(room);
        ClickAt(LayerCentre(step.scene, step.object));
        RunFrames(30); // the fade-in and a puzzle's set-up
        if (!host->GetInset() || host->GetInsetName() != step.inset) {
            ADD_FAILURE() << "open: \"" << host->GetInsetName() << "\", flags 32: " << room.GetPlayer()->TestFlags(32) << ", 16: " << room.GetPlayer()->TestFlags(16) << ", 8: " << room.GetPlayer()->TestFlags(8) << " present " << ObjectOf(step.scene, step.object).present;
            return false;
        }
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
        if (host->GetInset()) {
            CheckPixels(std::string("inset ") + step.inset + " worked");
            ClickCloseButton(*host);
        }
        RunUntil([&] { return !host->GetInset(); }, 80);
        RunFrames(10);
        PressThrough(room); // the remark the inset's event made
        return !host->GetInset();
    }

    void ClickCloseButton(const ISpy::CInsetStrategy& host)
    {
        Core::THolder<Core::CComponent> frame;
        host.GetInset()->GetFrame(frame);
        const auto frameBox = Core::DynamicCast<Core::CContainer>(frame);
        ASSERT_TRUE(frameBox);
        const auto button = frameBox->FindChild(L"InsetCloseBtn");
        ASSERT_TRUE(button);
        ClickAt(Centre(*button));
    }

    // The inventory panel rolled up and the item clicked: it is held.
    void PickItem(const CGameScreen& room, const std::string& item)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
        const THolder<CInventoryItem> held = inventory->GetController()->FindItem(item);
        ASSERT_TRUE(held) << item;
        Pointer(512, 740, 30);
        ClickAt(held->LocalToWorld({0, 0}));
        RunFrames(10);
        EXPECT_EQ(room.GetPlayer()->GetHeldItem(), item);
    }

    // Each part clicked, with its item held first where one is named.
    void ClickParts(const CGameScreen& room, const ISpy::CInsetStrategy& host, const char* moves)
    {
        // A click where parts lie in a pile goes to one of them: the pile is clicked again until
        // every part has answered.
        for (int round = 0; round < 8 && host.GetInset(); ++round)
            for (const std::string& move : Words(moves)) {
                const std::size_t at = move.find('@');
                const std::string name = move.substr(0, at);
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
    // The part still takes clicks, as the inset's saved state has it.
    static bool Answers(const ISpy::CInsetStrategy& host, const std::string& name)
    {
        const InsetState* state = host.GetOpenInsetState();
        if (!state) return false;
        const auto part = state->objects.find(name);
        return part != state->objects.end() && part->second.present != 0;
    }

    // The smoke room's combination, turned as the safe's is.
    void TurnWardrobeDial(const ISpy::CInsetStrategy& host)
    {
        const auto dial = Core::DynamicCast<CSafeLock>(host.GetHelperSpecial());
        CSafeLock::PartHolder lock;
        ASSERT_TRUE(dial && dial->GetLock(lock));
        const auto frame = [&](const testsupport::Step& step) { Pointer(step.x, step.y, 1, step.press, step.release); };
        testsupport::scene::DragDial(lock->LocalToWorld({0, 0}), {-0.1651f, 5.22f, -5.28f}, frame);
        RunUntil([&] { return !host.GetInset(); }, 60);
    }

    void PressTiles(const ISpy::CInsetStrategy& host, const char* moves)
    {
        const auto lock = Core::DynamicCast<CNauticalLock>(host.GetHelperSpecial());
        ASSERT_TRUE(lock);
        for (const std::string& name : Words(moves)) {
            const auto button = lock->GetButtons().find(name);
            ASSERT_TRUE(button != lock->GetButtons().end() && button->second) << name;
            ClickAt(Centre(*button->second));
            RunUntil([&] { return !host.GetInset() || !lock->IsBusy(); }, 60); // the slide
        }
        RunUntil([&] { return !host.GetInset(); }, 60);
    }

    // The handle pressed and dragged left past the near end of its track, then let go.
    void DragSlider(const ISpy::CInsetStrategy& host)
    {
        const auto slider = Core::DynamicCast<CAttacheSlider>(host.GetHelperSpecial());
        CAttacheSlider::ControlHolder cursor;
        ASSERT_TRUE(slider && slider->GetCursor(cursor));
        const Vector2 from = Centre(*cursor);
        const float travel = slider->GetTrackEndX() - slider->GetTrackStartX() + 10;
        Pointer(from.x, from.y, 2);
        Pointer(from.x, from.y, 1, true);
        for (int i = 1; i <= 20; ++i)
            Pointer(from.x - travel * static_cast<float>(i) / 20, from.y, 1);
        Pointer(from.x - travel, from.y, 2, false, true);
        EXPECT_TRUE(slider->IsSolvedNow());
        RunUntil([&] { return !host.GetInset(); }, 60);
    }

    // The brush taken from the inventory and swept to and fro over the print until it shows.
    void DustPrint(const CGameScreen& room, const ISpy::CInsetStrategy& host)
    {
        const auto print = Core::DynamicCast<CHandPrint>(host.GetHelperSpecial());
        ASSERT_TRUE(print);
        PickItem(room, CHandPrint::kBrushItem);
        const Vector2 centre = Centre(*print);
        Pointer(centre.x, centre.y, 2);
        for (int sweep = 0; sweep < 8 && host.GetInset() && print->GetProgress() < CHandPrint::kMaximum; ++sweep)
            for (int i = 0; i <= 10; ++i)
                Pointer(centre.x + static_cast<float>(sweep % 2 ? 5 - i : i - 5) * 10, centre.y + 20, 1);
        EXPECT_FLOAT_EQ(print->GetProgress(), CHandPrint::kMaximum);
        CheckPixels("inset insetHandPrint dusted");
        RunUntil([&] { return !host.GetInset(); }, 60);
    }

    std::set<std::string> m_insetRooms;
};

} // namespace campaigntest
