#pragma once
// The save file's bytes read as profiles (the tag, then the profile list), and what a damaged or
// cut file can still give, alone or with a whole backup of the save before it.
#include "state/RecordIO.h"
#include <optional>
#include <string>

struct SaveImage {
    ProfileMap profiles;
    std::wstring current;
    ProfileListRead read = ProfileListRead::Damaged;
    std::optional<std::wstring> cutProfile; // the key of the profile the cut went through
};

// A file without the tag reads as damage.
SaveImage ReadSaveImage(const std::string& bytes);

// The best list a damaged or cut file and a whole backup (the save before it) give together:
// damage gives the backup; a cut keeps the profiles read whole before the cut (they are newer),
// the backup's copy of the cut profile (else the cut one with defaults for its missing part) and
// the backup's other profiles. The current name is the file's, else the backup's.
SaveImage MergeWithBackup(const SaveImage& live, const SaveImage& backup);

// A current name lost with the end of a cut file: when just one named profile was read, it is the
// player's; otherwise the name stays lost (start-up then takes the empty-name profile).
void RecoverCurrentName(SaveImage& image);
