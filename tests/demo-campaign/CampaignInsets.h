#pragma once
// The chapters' insets met as a player meets them (the tables of tools/content/demo/campaign/insets/): in
// each room the run enters, every scene object that opens an inset is clicked, the inset is worked
// (its parts clicked, an item held where the script wants one, its lock solved by its
// combination, its print dusted), closed by its close button when its script leaves it open, and
// what it pays is counted: an item once, a solved lock gone from the room.
#include "CampaignPuzzles.h"

namespace campaigntest {

enum class InsetWork {
    Parts,  // the parts named, in order ("part" or "part@item" with the item held)
    Dial,   // the combination dial turned
    Tiles,  // the tile columns pressed, "buttonN" the Nth from the left as drawn (from 0)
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
    {"ForecastleWellDeck_4", "it_tilelock", "insetNauticalLock", InsetWork::Tiles,
     "button2 button2 button2 button3 button4", nullptr, true},
    {"ForecastleWellDeck_4", "it_tilelockA", "insetNauticalLockA", InsetWork::Tiles, "button0 button1 button0 button1",
     nullptr, true},
    {"MailRoom_4", "it_candle", "insetLargeCandle", InsetWork::Parts, "it_key@tweezers", "waxkey"},
    {"MailRoom_4", "it_verandahletter", "insetVerandahLetter", InsetWork::Parts, "back", nullptr},
    {"FirstClassParlorSuite_5", "it_medallion", "insetMedallion", InsetWork::Parts, "whale@knife noteandmedallion",
     nullptr},
    {"FirstClassParlorSuite_5", "it_gmlletter", "insetLetterFromGML", InsetWork::Parts, "back", nullptr},
    {"FirstClassParlorSuite_5", "it_attache", "insetSliderBar", InsetWork::Slider, "", nullptr},
    {"FirstClassParlorSuite_5", "it_attache", "insetAttache", InsetWork::Parts, "overlay journal_in_attache", nullptr},
    {"FirstClassParlorSuite_5", "it_piano", "insetPiano", InsetWork::Parts, "piano_lock@waxkey", nullptr},
    {"Steambaths_5", "it_fountain", "insetFountain", InsetWork::Parts, "i_valve_handle", "radiatorvalve"},
    {"Steambaths_5", "it_woodenpanel", "insetWoodenPanel1", InsetWork::Parts, "", nullptr},
    {"SmokeRoom_6", "it_wardrobe", "insetWardrobeLock", InsetWork::Dial, "", nullptr},
    {"SmokeRoom_6", "it_wardrobe", "insetWardrobe", InsetWork::Parts,
     "paper8 paper7 paper6 paper5 paper4 paper3 paper2 paper1", nullptr},
    {"SmokeRoom_6", "it_noteontable", "insetNoteOnTable", InsetWork::Parts, "it_noteontable", nullptr},
    {"SmokeRoom_6", "it_journalpage", "insetLastJournalsPage", InsetWork::Parts, "it_lastjournalspage", nullptr},
    {"SmokeRoom_6", "it_whiskeybox", "insetWhiskeyBox", InsetWork::Parts, "i_flash_cards i_whiskey", nullptr},
    {"SmokeRoom_6", "it_fireplace", "insetFirePlace", InsetWork::Parts, "grate_close paper", nullptr},
    // Found, the smudge stays and says it is done (tests/blind-last/HandPrintDoneRunTest.cpp).
    {"WirelessRoom_6", "it_handprint", "insetHandPrint", InsetWork::Dust, "", nullptr},
};

class CampaignInsets : public CampaignPuzzles {
protected:
    // Every inset step of the room, once per run.
    void OpenInsetsOf(const Screens::CGameScreen& room);

private:
    static int ItemCount(const char* item);
    static std::vector<std::string> Words(const char* text);
    // The part still takes clicks, as the inset's saved state has it.
    static bool Answers(const ISpy::CInsetStrategy& host, const std::string& name);
    // The object clicked, the inset worked and closed; false when it did not open or close.
    bool MeetInset(const Screens::CGameScreen& room, const InsetStep& step);
    void ClickCloseButton(const ISpy::CInsetStrategy& host);
    // The inventory panel rolled up and the item clicked: it is held.
    void PickItem(const Screens::CGameScreen& room, const std::string& item);
    // Each part clicked, with its item held first where one is named.
    void ClickParts(const Screens::CGameScreen& room, const ISpy::CInsetStrategy& host, const char* moves);
    // The smoke room's combination, turned as the safe's is.
    void TurnWardrobeDial(const ISpy::CInsetStrategy& host);
    void PressTiles(const ISpy::CInsetStrategy& host, const char* moves);
    // The handle pressed and dragged left past the near end of its track, then let go.
    void DragSlider(const ISpy::CInsetStrategy& host);
    // The brush taken from the inventory and swept to and fro over the print until it shows.
    void DustPrint(const Screens::CGameScreen& room, const ISpy::CInsetStrategy& host);

    std::set<std::string> m_insetRooms;
};

} // namespace campaigntest
