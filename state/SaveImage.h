#pragma once
// The save file's bytes read as profiles (the tag, then the profile list), and what a damaged or
// cut file can still give, alone or with the backup of the save before it.
#include "state/RecordIO.h"
#include <cstdint>
#include <optional>
#include <string>

namespace State {

struct SaveImage {
    // The first four bytes of a save file.
    static constexpr std::uint32_t kFileTag = 14483;
    // No save the game writes comes near this: a player's record holds an entry per room, object,
    // puzzle, item and journal page of the campaign (13 kB for a new player over 35 rooms), well
    // under 1 MiB for the whole campaign played, so 64 MiB holds a hundred such players and more. A longer file is damage (or no save
    // at all) and is never read: read whole it would cost its size and more in memory and time.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{64} << 20;

    ProfileMap profiles;
    std::wstring current;
    ProfileListRead read = ProfileListRead::Damaged;
    // The key of the profile a cut or damage went through; empty when its name is unknown.
    std::optional<std::wstring> cutProfile;
};

// A file without the tag, or with bytes after its list, reads as damage.
SaveImage ReadSaveImage(const std::string& bytes);

// The best list a file that did not read whole and the backup (the save before it) give together:
// the profiles the file read whole (they are newer), then every profile the backup read whole,
// then the file's cut profile with defaults for its missing part where the backup has none. The
// backup's own cut profile comes last, where neither has it whole. The current name is the
// backup's where it read one that is kept (the file's is stored last, so a cut file has none).
// A whole file is returned as it is.
SaveImage MergeWithBackup(const SaveImage& live, const SaveImage& backup);

// A current name lost with the end of a cut file: when just one named profile was read, it is the
// player's; otherwise the name stays lost (start-up then takes the empty-name profile).
void RecoverCurrentName(SaveImage& image);

} // namespace State
