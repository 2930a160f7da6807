// Every puzzle's saved state, fuzzed: the game state of a profile read from the input, then the
// puzzle the first byte picks entered headless over it (its record checked, its board built) and
// taken down again.
#include "FuzzGame.h"
#include "PuzzleNumbers.h"
#include "anims/registry/Folders.h"
#include "state/GameData.h"
#include "state/ProfileRanges.h"
#include "state/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "game/minigames/MiniGameCoreBase.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace Minigames;
using namespace State;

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
        if (Core::THolder<CMiniGameCoreBase> first =
                Anims::MinigamesList::TryCreate<CMiniGameCoreBase>(std::string("coinpuzzle")))
            first->Remove(false);
        return Anims::MinigamesList::GetRegisteredKeys();
    }();
    return keys;
}

bool WriteSeeds(const std::string& folder);

} // namespace

// Every puzzle entered once over the new game, so that what a puzzle makes on its first entry
// (and keeps) is there before the first input.
void fuzz::WarmUp()
{
    fuzz::TargetSeedWriter() = WriteSeeds;
    NewGameImage();
    for (const std::string& key : PuzzleKeys()) {
        CProfileManager::Instance().GetCurrentProfile().gameState.lastMinigame = key;
        if (Core::THolder<CMiniGameCoreBase> core = Anims::MinigamesList::TryCreate<CMiniGameCoreBase>(key)) {
            core->Tick(0.05f);
            core->Remove(false);
        }
    }
    CProfileManager::Instance().GetCurrentProfile().gameState = GameStateRecord{};
    fuzz::ForgetLog();
}

namespace {

// The new game's image with one whole number set to value.
std::string ImageWith(std::size_t number, std::int32_t value)
{
    GameStateRecord state = CGameData::Instance().newGameState;
    *fuzz::PuzzleNumbers::Of(state)[number].value = value;
    Core::CMemoryOutputStream out;
    WriteGameStateRecord(state, out);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

// Where two images of one length differ: [first, last + 1); empty when they do not.
std::pair<std::size_t, std::size_t> Difference(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return {0, 0};
    std::size_t first = 0, end = a.size();
    while (first < a.size() && a[first] == b[first])
        ++first;
    while (end > first && a[end - 1] == b[end - 1])
        --end;
    return {first, end};
}

bool WriteSeed(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// Each whole number of every puzzle's first level (its own and its first piece's) at each extreme
// value: an overlay of those four bytes on the new game's image where the overlay's two offset
// bytes reach them, else the whole image.
bool WriteSeeds(const std::string& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::vector<std::string>& keys = PuzzleKeys();
    GameStateRecord state = CGameData::Instance().newGameState;
    const std::vector<fuzz::LevelNumber> numbers = fuzz::PuzzleNumbers::Of(state);
    std::size_t written = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto key = std::find(keys.begin(), keys.end(), numbers[i].key);
        if (key == keys.end()) continue;
        const char pick = static_cast<char>(key - keys.begin());
        // A marker unlike the number's own value shows where its bytes lie.
        const auto [at, end] = Difference(NewGameImage(), ImageWith(i, *numbers[i].value ^ 0x5A5A5A5A));
        if (end <= at) continue;
        for (std::int32_t value : fuzz::kExtremes) {
            const std::string image = ImageWith(i, value);
            std::string seed{pick};
            if (at <= 0xFFFF)
                seed += std::string{'\1', static_cast<char>(at >> 8), static_cast<char>(at & 0xFF)} +
                        image.substr(at, end - at);
            else
                seed += '\0' + image;
            const std::string name =
                numbers[i].key + "-" + std::to_string(i) + "-" + numbers[i].field + "-" + std::to_string(value);
            if (!WriteSeed(std::filesystem::path(folder) / name, seed)) return false;
            ++written;
        }
    }
    std::printf("%zu puzzle-state seeds\n", written);
    return written > 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartGame();
    if (size < 2 || PuzzleKeys().empty()) return 0;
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
    Core::THolder<CMiniGameCoreBase> core = Anims::MinigamesList::TryCreate<CMiniGameCoreBase>(key);
    if (core) {
        core->Tick(0.05f);
        core->Remove(false);
    }
    // Every input starts from no puzzle states, whatever the last one read.
    profile.gameState = GameStateRecord{};
    fuzz::ForgetLog();
    return 0;
}
