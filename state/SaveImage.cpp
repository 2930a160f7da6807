#include "state/SaveImage.h"
#include "core2/MemoryInputStream.h"

namespace State {

namespace {

bool KeptWhole(const SaveImage& image, const std::wstring& name)
{
    return image.profiles.contains(name) && image.cutProfile != name;
}

} // namespace

SaveImage ReadSaveImage(const std::string& bytes)
{
    SaveImage image;
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (in.Available() < 4 || in.ReadUInt32() != SaveImage::kFileTag) return image;
    image.read = ReadProfileListUpToTheCut(image.profiles, image.current, in, &image.cutProfile);
    // A count made smaller leaves a profile behind the list and reads its name as the current one.
    if (image.read == ProfileListRead::Whole && in.Available() > 0) {
        image.read = ProfileListRead::Damaged;
        image.current.clear();
        image.cutProfile = std::wstring();
    }
    return image;
}

SaveImage MergeWithBackup(const SaveImage& live, const SaveImage& backup)
{
    if (live.read == ProfileListRead::Whole) return live;
    if (live.profiles.empty() && (backup.read == ProfileListRead::Whole || backup.profiles.empty())) return backup;
    SaveImage merged;
    merged.read = ProfileListRead::Cut;
    // The file's order first: its profiles are newer, and the backup's whole copy of its cut one
    // is worth more than the cut one.
    for (const auto& [name, record] : live.profiles)
        merged.profiles.Store(KeptWhole(live, name) || !KeptWhole(backup, name) ? record
                                                                                : backup.profiles.find(name)->second);
    for (const auto& [name, record] : backup.profiles)
        if (!merged.profiles.contains(name)) merged.profiles.Store(record);
    if (backup.read == ProfileListRead::Whole && merged.profiles.contains(backup.current))
        merged.current = backup.current;
    else // a name lost with a profile that was not read whole may still have been the player's
        merged.cutProfile = live.cutProfile ? live.cutProfile : backup.cutProfile;
    return merged;
}

void RecoverCurrentName(SaveImage& image)
{
    if (!image.current.empty() && image.profiles.contains(image.current)) return;
    // A cut before the cut profile's name: it may have been the player's.
    if (image.cutProfile && image.cutProfile->empty()) return;
    const std::wstring* only = nullptr;
    for (const auto& [name, record] : image.profiles) {
        if (name.empty()) continue;
        if (only) return;
        only = &name;
    }
    if (only) image.current = *only;
}

} // namespace State
