// The bonus screen's wallpaper export: a picture copied to the user's pictures folder and set as
// the desktop background through the desktop's own settings tool.
#include "state/ProfileManager.h"
#include "core2/StringUtils.h"
#include "platform/ContentResolver.h"
#include "platform/OsServices.h"

namespace State {

namespace {

// A plain file name: no folder part, nothing that climbs out of the destination.
bool IsPlainFileName(const std::wstring& name)
{
    return !name.empty() && name != L"." && name != L".." && name.find_first_of(L"/\\") == std::wstring::npos &&
           name.find(L'\0') == std::wstring::npos;
}

const char* const kFallbackFolder = "Wallpaper";

// A string setting as the settings tool prints it ('value', then a line break) without the quotes.
std::string SettingValue(std::string printed)
{
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r' || printed.back() == ' '))
        printed.pop_back();
    if (printed.size() >= 2 && printed.front() == '\'' && printed.back() == '\'')
        printed = printed.substr(1, printed.size() - 2);
    return printed;
}

bool IsFolder(const std::string& path) { return platform::GetPathKind(path) == platform::PathKind::Folder; }

// Only a pictures folder named by a full path is made: a relative one would land in the working folder.
bool HavePicturesFolder(const std::string& pictures, bool make)
{
    if (pictures.empty()) return false;
    return make ? pictures.front() == '/' && platform::MakeFolders(pictures) : IsFolder(pictures);
}

} // namespace

// Existing folders first: the pictures folder, then "Wallpaper" beside the program. When neither is
// there, the pictures folder is made (the desktop's own place for pictures), else the other one.
std::wstring CProfileManager::CopyWallpaper(const std::wstring& name, const std::wstring& sourceFolder,
                                            bool* noDestination)
{
    if (noDestination) *noDestination = false;
    if (!IsPlainFileName(name)) return {};
    const auto source = platform::ResolveContentPath(Core::WideToUtf8(sourceFolder + name));
    if (!source) return {};
    const std::string pictures = platform::PicturesFolderPath();
    const std::string file = Core::WideToUtf8(name);
    for (const bool make : {false, true}) {
        if (HavePicturesFolder(pictures, make) && platform::CopyFileReplacing(*source, pictures + "/" + file))
            return Core::Utf8ToWide(pictures + "/" + file);
        if ((make ? platform::MakeFolder(kFallbackFolder) : IsFolder(kFallbackFolder)) &&
            platform::CopyFileReplacing(*source, std::string(kFallbackFolder) + "/" + file))
            return Core::Utf8ToWide(kFallbackFolder) + L"\\" + name;
    }
    if (noDestination) *noDestination = true;
    return {};
}

bool CProfileManager::SetWallpaper(const std::wstring& name, const std::wstring& folder)
{
    std::wstring path = name;
    if (!folder.empty()) {
        path = folder + name;
    } else {
        const std::string pictures = platform::PicturesFolder();
        if (!pictures.empty()) path = Core::Utf8ToWide(pictures + "/") + name;
    }
    return SetDesktopWallpaper(path);
}

bool CProfileManager::SetDesktopWallpaper(const std::wstring& path)
{
    const std::string file = platform::AbsolutePath(Core::WideToUtf8(path));
    if (platform::GetPathKind(file) != platform::PathKind::File || platform::FindProgram("gsettings").empty())
        return false;
    const std::string uri = platform::FileUri(file);
    const std::string schema = "org.gnome.desktop.background";
    if (platform::RunProgram({"gsettings", "set", schema, "picture-uri", uri}) != 0) return false;
    // Newer desktops keep a second picture for the dark style; older ones lack the key (the tool
    // then fails, and nothing changes). A tool that does not answer in time stops the setting:
    // the game waits for each run.
    if (platform::RunProgram({"gsettings", "set", schema, "picture-uri-dark", uri}) < 0 ||
        platform::RunProgram({"gsettings", "set", schema, "picture-options", "stretched"}) < 0)
        return false;
    // The tool exits well also where no settings store keeps what it was told (no desktop
    // session): only the setting read back tells whether the background changed.
    std::string kept;
    return platform::RunProgram({"gsettings", "get", schema, "picture-uri"}, kept) == 0 && SettingValue(kept) == uri;
}

} // namespace State
