#pragma once
// The puzzles the chapters' rooms hold besides the letters and the mail (the tables of
// tools/content/demo/campaign/puzzles/): each started by a click on its scene object when the run is in the
// room, solved by pointer input as the README plays it (the pieces found by their look, the moves
// from the demo's list of its level where the README names one), and paying once.
#include "CampaignLooks.h"
#include "CampaignWalk.h"
#include "support/DrawnWaves.h"

namespace campaigntest {

// The solvers, each given the puzzle and its origin on the screen.
class PuzzleSolvers : public CampaignWalk {
protected:
    // The pixels of the next frame as drawn.
    testsupport::FramePixels DrawnPixels();
    // The quads of the next frame.
    Quads Frame()
    {
        return testsupport::DrawnFrame(*engine, [&] { RunFrames(1); });
    }
    void TurnValves(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void CarryCoinPairs(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void LiftTrunkCoins(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void SlideTilesAndTakeNote(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void SailTargetShipOut(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void ThrowAtTheHat(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void WeighAndCupTheFake(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void TurnLeftPianoRing(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void PlaceLoosePhotoPiece(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void PackLooseAidPiece(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void MoveTheMatch(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void PourTheWine(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void TuneTheWheels(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    // One wheel of the radio (0 left, 1 middle, 2 right) turned until the yellow wave, drawn above
    // the row `above`, agrees with the blue one in what it sets; true once it lies on the blue one.
    bool TurnWheelUntilAgreed(Vector2 centre, int above, std::size_t wheel);
    void ScrewTheHandle(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
};

class CampaignPuzzles : public PuzzleSolvers {
protected:
    using Solver = void (PuzzleSolvers::*)(Minigames::CMiniGameCoreBase&, Vector2);
    struct RoomPuzzle {
        const char* scene;
        const char* object;
        const char* puzzle;
        Solver solve;
    };
    static constexpr RoomPuzzle kRoomPuzzles[] = {
        {"TurbineEngineRoom_1", "it_pipes", "pipespuzzle", &CampaignPuzzles::TurnValves}, // level 1
        {"BoilerRoom_1", "it_pipes", "pipespuzzle", &CampaignPuzzles::TurnValves},        // level 0
        {"ThirdClassGeneralRoom_2", "it_coins", "coinpuzzle", &CampaignPuzzles::CarryCoinPairs},
        {"ThirdClassCabin_2", "it_trunklock", "trunklockpuzzle", &CampaignPuzzles::LiftTrunkCoins},
        {"FirstClassStaircase_3", "it_slide", "slidepuzzle", &CampaignPuzzles::SlideTilesAndTakeNote},
        {"WheelhouseBridge_3", "it_rushhour", "rushhourpuzzle", &CampaignPuzzles::SailTargetShipOut},
        {"ForecastleWellDeck_4", "it_hat", "hatfishing", &CampaignPuzzles::ThrowAtTheHat},
        {"MailRoom_4", "it_counterfeit", "findthecounterfeit", &CampaignPuzzles::WeighAndCupTheFake},
        {"FirstClassParlorSuite_5", "it_pianolock", "pianolockpuzzle", &CampaignPuzzles::TurnLeftPianoRing},
        {"FirstClassParlorSuite_5", "it_photo", "photopuzzle", &CampaignPuzzles::PlaceLoosePhotoPiece},
        {"Steambaths_5", "it_firstaid", "firstaidfitpuzzle", &CampaignPuzzles::PackLooseAidPiece},
        {"Steambaths_5", "it_pipes", "pipespuzzle", &CampaignPuzzles::TurnValves}, // level 2
        {"SmokeRoom_6", "it_matches", "matchstickpuzzle", &CampaignPuzzles::MoveTheMatch},
        {"SmokeRoom_6", "it_wine", "dividewine", &CampaignPuzzles::PourTheWine},
        {"WirelessRoom_6", "it_radio", "cryptographicsequenser", &CampaignPuzzles::TuneTheWheels},
        {"WirelessRoom_6", "it_doorhandle", "doorhandle", &CampaignPuzzles::ScrewTheHandle},
    };

    // Each puzzle of the room solved from its object; the object goes and a click there opens nothing.
    void SolveRoomPuzzles(const Screens::CGameScreen& room);
};

} // namespace campaigntest
