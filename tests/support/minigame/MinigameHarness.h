#pragma once
// Shared harness of the mini-game tests (minigame-core and every puzzle label).
//
//   #include "support/minigame/MinigameHarness.h"
//   using namespace testsupport::minigame;
//
//   class MyPuzzle : public MinigameTest {};           // scene player, profile, seeded GameRand
//   TEST_F(MyPuzzle, Solves) {
//       Levels(&GameStateRecord::tubepuzzleLevels, {level0});  // the profile's records (and the new game's)
//       auto& core = Host("tubepuzzle");               // created through MinigamesList, hosted
//       Wait(1.0f);                                    // frames without input (step clock)
//       Click(SkipButtonAt());                         // press, then release a frame later
//       EXPECT_EQ(Finishes(), (std::vector<int>{1}));
//   }
//
// - Host(key) sets the current mini-game key, creates the layout by key, gives it the scene player
//   (a bare scene with the recording strategy, Recorder()) and puts it at the screen's centre.
// - Input: Press, Release, Move, Click, Drag (press, moves, release) and LostRelease (the release
//   happens outside the window). Each is one or more frames of dt; Click waits out the button's
//   click delay.
// - PlayCount(sound) counts the sounds played so far (the recording sound layer).
// - Checklist(key, solve) runs the common checklist for one core (see MinigameChecklist.h).
#include "state/Records.h"
#include "core2/Vector2.h"
#include "game/minigames/MiniGameCoreBase.h"
#include "support/scene/SceneHarness.h"
#include <functional>
#include <string>
#include <vector>

namespace testsupport::minigame {

constexpr float kFrame = 1.0f / 60;
// Where the host puts a core: the frame's origin at the screen's centre.
inline constexpr Core::Vector2 kOrigin{512, 384};
// The 17 keys of MinigamesList.
extern const std::vector<std::string> kMinigameKeys;

class MinigameTest : public testsupport::scene::SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The record of a mini-game key in the current profile.
    State::MinigameRecord& Record(const std::string& key);
    // The level records of a puzzle, in the current profile and in the new game's state.
    template <class Level>
    void Levels(std::vector<Level> State::GameStateRecord::*levels, std::vector<Level> records)
    {
        ProfileState().*levels = records;
        NewGameState().*levels = std::move(records);
    }
    // `count` default level records (unsolved) for every puzzle, or none (every record missing).
    void FillAllLevels(int count);
    void ClearAllLevels();
    State::GameStateRecord& ProfileState();
    State::GameStateRecord& NewGameState();

    // Creates and hosts the core of key; fails the test when the key makes nothing.
    Minigames::CMiniGameCoreBase& Host(const std::string& key);
    // Hosts a core that the test makes itself (after the current key is set to key).
    Minigames::CMiniGameCoreBase& Host(const std::string& key,
                                       const std::function<Core::THolder<Minigames::CMiniGameCoreBase>()>& make);
    // The hosted core, or null.
    Minigames::CMiniGameCoreBase* Core() const { return m_core.Get(); }
    // Removes the hosted core as the host does after the finish event.
    void Unhost();
    const std::vector<int>& Finishes() const { return m_finishes; }
    void ClearFinishes()
    {
        m_finishes.clear();
        m_savedAtFinish.clear();
    }
    // The key's stored skip time as it was when each finish event was raised.
    const std::vector<float>& SavedAtFinish() const { return m_savedAtFinish; }

    // One frame: input, mouse routing to the core, its tick, then the scene player's update.
    void Frame(const testsupport::Step& step, float dt = kFrame);
    void Wait(float seconds, float dt = kFrame);
    void Move(Core::Vector2 at);
    void Press(Core::Vector2 at);
    void Release(Core::Vector2 at);
    void Click(Core::Vector2 at);
    void Drag(Core::Vector2 from, Core::Vector2 to, int moves = 4);
    // The pointer leaves the window with the button held and is released out there.
    void LostRelease();

    // Screen points of the frame's parts (the core at kOrigin).
    static Core::Vector2 SkipButtonAt() { return {kOrigin.x - 186, kOrigin.y - 342}; }
    static Core::Vector2 ResetButtonAt() { return {kOrigin.x, kOrigin.y - 342}; }
    static Core::Vector2 ExitButtonAt() { return {kOrigin.x + 186, kOrigin.y - 342}; }
    static Core::Vector2 WinExitButtonAt() { return {kOrigin.x, kOrigin.y - 342}; }
    static Core::Vector2 EmptySpaceAt() { return {kOrigin.x + 400, kOrigin.y + 300}; }

    int PlayCount(const std::string& sound);

private:
    void OnFinish(int result);

    Core::THolder<Minigames::CMiniGameCoreBase> m_core;
    std::vector<int> m_finishes;
    std::vector<float> m_savedAtFinish;
    Core::Vector2 m_pointer{0, 0};
};

} // namespace testsupport::minigame
