#include "state/SaveImage.h"
#include "state/ProfileManager.h"
#include "core2/MemoryInputStream.h"

SaveImage ReadSaveImage(const std::string& bytes)
{
    SaveImage image;
    Core::CMemoryInputStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (in.Available() >= 4 && in.ReadUInt32() == CProfileManager::kFileTag)
        image.read = ReadProfileListUpToTheCut(image.profiles, image.current, in, &image.cutProfile);
    return image;
}

SaveImage MergeWithBackup(const SaveImage& live, const SaveImage& backup)
{
    if (backup.read != ProfileListRead::Whole || live.read == ProfileListRead::Whole)
        return live;
    if (live.read == ProfileListRead::Damaged)
        return backup;
    SaveImage merged = backup;
    merged.read = ProfileListRead::Cut;
    merged.cutProfile.reset();
    for (const auto& [name, record] : live.profiles)
        if (name != live.cutProfile || !backup.profiles.contains(name))
            merged.profiles.Store(record);
    if (merged.profiles.contains(live.current))
        merged.current = live.current;
    return merged;
}

void RecoverCurrentName(SaveImage& image)
{
    if (!image.current.empty() && image.profiles.contains(image.current))
        return;
    // A cut before the cut profile's name: it may have been the player's.
    if (image.cutProfile && image.cutProfile->empty())
        return;
    const std::wstring* only = nullptr;
    for (const auto& [name, record] : image.profiles) {
        if (name.empty())
            continue;
        if (only)
            return;
        only = &name;
    }
    if (only)
        image.current = *only;
}
