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

void fuzz::WarmUp()
{
    NewGameImage();
    PuzzleKeys();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartGame();
    if (size < 2 || PuzzleKeys().empty())
        return 0;
    const std::string& key = PuzzleKeys()[data[0] % PuzzleKeys().size()];
    // Odd second byte: the input laid over the new game's states; even: the input is the stream.
    const std::string image = fuzz::OverlayOrRaw(NewGameImage(), data + 1, size - 1);
    // As the save reader keeps a profile cut short: what was read, defaults for the rest.
    ProfileRecord profile = CProfileManager::Instance().GetCurrentProfile();
    profile.gameState = GameStateRecord{};
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(image.begin(), image.end()));
    ReadGameStateRecord(profile.gameState, in);
    MendProfileRanges(profile);
    CProfileManager::Instance().GetCurrentProfile() = std::move(profile);
    CProfileManager::Instance().GetCurrentProfile().gameState.lastMinigame = key;
    Core::THolder<CMiniGameCoreBase> core = Anims::MinigamesList::TryCreate(key);
    if (core) {
        core->Tick(0.05f);
        core->Remove(false);
    }
    fuzz::ForgetLog();
    return 0;
}
