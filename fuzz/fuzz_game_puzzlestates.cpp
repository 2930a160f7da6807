// Every puzzle's saved state, fuzzed: the game state of a profile read from the input, then the
// puzzle the first byte picks entered headless over it (its record checked, its board built) and
// taken down again.
#include "FuzzGame.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "state/ProfileRanges.h"
#include "state/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "game/minigames/MiniGameCoreBase.h"

namespace {

// The new game's puzzle states as a stream: a well-formed image for inputs to change.
const std::string& NewGameImage()
{
    static const std::string image = [] {
        Core::CMemoryOutputStream out;
        WriteGameStateRecord(CGameData::Instance().newGameState, out);
        return std::string(out.Bytes().begin(), out.Bytes().end());
    }();
    return image;
}

// Every puzzle of the folder (which registers its keys on first use: one puzzle is made first).
const std::vector<std::string>& PuzzleKeys()
{
    static const std::vector<std::string> keys = [] {
        if (Core::THolder<CMiniGameCoreBase> first = Anims::MinigamesList::TryCreate(std::string("coinpuzzle")))
            first->Remove(false);
        return Anims::MinigamesList::GetRegisteredKeys();
    }();
    return keys;
}

} // namespace

// Every puzzle entered once over the new game, so that what a puzzle makes on its first entry
// (and keeps) is there before the first input.
void fuzz::WarmUp()
{
    NewGameImage();
    for (const std::string& key : PuzzleKeys()) {
        CProfileManager::Instance().GetCurrentProfile().gameState.lastMinigame = key;
        if (Core::THolder<CMiniGameCoreBase> core = Anims::MinigamesList::TryCreate(key)) {
            core->Tick(0.05f);
            core->Remove(false);
        }
    }
    CProfileManager::Instance().GetCurrentProfile().gameState = GameStateRecord{};
    fuzz::ForgetLog();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartGame();
    if (size < 2 || PuzzleKeys().empty())
        return 0;
    const std::string& key = PuzzleKeys()[data[0] % PuzzleKeys().size()];
    // Odd second byte: the input laid over the new game's states; even: the input is the stream.
    const std::string image = fuzz::OverlayOrRaw(NewGameImage(), data + 1, size - 1);
    // As the save reader keeps a profile cut short: what was read, defaults for the rest. Only
    // the puzzle states change: the rest of the profile stays as the game started it.
    ProfileRecord& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.gameState = GameStateRecord{};
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(image.begin(), image.end()));
    ReadGameStateRecord(profile.gameState, in);
    MendProfileRanges(profile);
    profile.gameState.lastMinigame = key;
    Core::THolder<CMiniGameCoreBase> core = Anims::MinigamesList::TryCreate(key);
    if (core) {
        core->Tick(0.05f);
        core->Remove(false);
    }
    // Every input starts from no puzzle states, whatever the last one read.
    profile.gameState = GameStateRecord{};
    fuzz::ForgetLog();
    return 0;
}
