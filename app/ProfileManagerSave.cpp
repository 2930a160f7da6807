// The save file "Setting": tag, profile list, current name, in the per-user folder.
#include "app/GameData.h"
#include "app/ProfileManager.h"
#include "app/RecordIO.h"
#include "core2/DataInputStream.h"
#include "core2/DataOutputStream.h"
#include "core2/StringUtils.h"
#include "platform/EngineInterface.h"
#include "platform/OsServices.h"

namespace {

std::string Native(const std::wstring& path)
{
    return platform::NativePath(Core::WideToUtf8(path));
}

std::wstring NativeWide(const std::wstring& path)
{
    return Core::Utf8ToWide(Native(path));
}

// The platform's folder in the program's path form ("\" separators).
std::wstring ProgramPath(const std::string& nativePath)
{
    return Core::ReplaceAll(Core::Utf8ToWide(nativePath), L"/", L"\\");
}

bool EngineWindowed()
{
    EngineInterface* engine = hgeCreate(ENGINE_VERSION);
    if (!engine)
        return true;
    const bool windowed = engine->System_GetStateBool(Windowed);
    engine->Release();
    return windowed;
}

} // namespace

std::wstring CProfileManager::GetSaveFolder()
{
    const std::string base = platform::LocalDataFolder();
    std::wstring path = base.empty() ? std::wstring(L".\\Save\\")
                                     : ProgramPath(base) + L"\\" + Core::FormatWithString(L"{0}\\", "Quenlith");
    return CreateFolderPath(path) ? path : std::wstring();
}

bool CProfileManager::CreateFolderPath(const std::wstring& path)
{
    const std::vector<std::wstring> pieces = SplitString(path, L"\\", -1);
    std::wstring acc = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        acc += L"\\" + pieces[i];
        switch (platform::GetPathKind(Core::WideToUtf8(acc))) {
        case platform::PathKind::Folder:
            break;
        case platform::PathKind::Missing:
            if (!platform::MakeFolder(Core::WideToUtf8(acc)))
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

std::wstring CProfileManager::SettingPath()
{
    return GetSaveFolder() + L"Setting";
}

// The file is written beside the old one and moved over it only when complete, so a crash, a
// kill or a full disk during a save leaves the previous file whole.
void CProfileManager::Save()
{
    const std::wstring path = SettingPath();
    if (m_saveFileUnreadable) {
        KeepUnreadableSaveFile(path);
        m_saveFileUnreadable = false;
    }
    const std::wstring temp = path + L".tmp";
    auto stream = Core::CDataOutputStream::Create();
    if (!stream->Open(NativeWide(temp)))
        return;
    stream->WriteUInt32(kFileTag);
    GetCurrentProfile().fullScreen = EngineWindowed() ? 0 : 1;
    CGameData& data = CGameData::Instance();
    WriteProfileList(data.profiles, data.currentProfileName, *stream);
    stream->Close();
    if (stream->HasFailed() || !platform::SyncFile(Native(temp))) {
        platform::RemoveFile(Native(temp));
        return;
    }
    if (m_beforeReplace)
        m_beforeReplace();
    if (!platform::ReplaceFile(Native(temp), Native(path)))
        platform::RemoveFile(Native(temp));
}

void CProfileManager::Load()
{
    ProfileMap profiles;
    std::wstring current;
    switch (ReadSaveFile(SettingPath(), profiles, current)) {
    case SaveFileState::Read: {
        CGameData& data = CGameData::Instance();
        data.profiles = std::move(profiles);
        data.currentProfileName = std::move(current);
        break;
    }
    case SaveFileState::Unreadable:
        // Another version, or damaged: the game data's profiles stay, and the file is kept
        // aside before anything is saved over it.
        m_saveFileUnreadable = true;
        break;
    case SaveFileState::Missing:
        break;
    }
    ApplySettings();
}

std::optional<bool> CProfileManager::SavedFullScreen()
{
    ProfileMap profiles;
    std::wstring current;
    if (ReadSaveFile(SettingPath(), profiles, current) != SaveFileState::Read)
        return std::nullopt;
    const auto it = profiles.find(current);
    if (it == profiles.end())
        return std::nullopt;
    return it->second.fullScreen != 0;
}

CProfileManager::SaveFileState CProfileManager::ReadSaveFile(const std::wstring& path, ProfileMap& profiles,
                                                             std::wstring& current)
{
    auto stream = Core::CDataInputStream::Create();
    if (!stream->Open(NativeWide(path)))
        return SaveFileState::Missing;
    const bool tagged = stream->Available() >= 4 && stream->ReadUInt32() == kFileTag;
    return tagged && ReadProfileList(profiles, current, *stream) ? SaveFileState::Read : SaveFileState::Unreadable;
}

void CProfileManager::KeepUnreadableSaveFile(const std::wstring& path)
{
    platform::CopyFileReplacing(Native(path), Native(path + L".bad"));
}
