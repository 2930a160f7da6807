// The save file "Setting": tag, profile list, current name, in the per-user folder.
#include "app/EngineState.h"
#include "app/GameData.h"
#include "app/ProfileManager.h"
#include "app/RecordIO.h"
#include "core2/DataInputStream.h"
#include "core2/MemoryOutputStream.h"
#include "core2/StringUtils.h"
#include "platform/EngineInterface.h"
#include "platform/MessageBox.h"
#include "platform/OsServices.h"
#include "platform/SafeFile.h"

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

void Log(const std::string& line)
{
    if (EngineInterface* engine = hgeCreate(ENGINE_VERSION)) {
        engine->System_Log(line.c_str());
        engine->Release();
    }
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

void CProfileManager::SetSaveFailureNotice(std::function<void(const std::string&)> notice)
{
    m_saveFailureNotice = std::move(notice);
}

void CProfileManager::SetSavingEnabled(bool on, const std::string& reason)
{
    m_savingOff = !on;
    if (!on)
        Log("Saving is off for this run: " + reason + "\n");
}

// The file is written under a unique name beside the old one and moved over it only when complete
// and on the disk, so a crash, a kill, a full disk or a second copy saving at the same moment
// leaves a whole file. A failure replaces nothing and is reported.
void CProfileManager::Save()
{
    if (m_savingOff || m_saveFileBlocked)
        return;
    const std::string path = Native(SettingPath());
    if (m_keepAsideBeforeSaving) {
        if (!KeepDamagedSaveFile(path))
            return;
        m_keepAsideBeforeSaving = false;
    }
    Core::CMemoryOutputStream out;
    out.WriteUInt32(kFileTag);
    GetCurrentProfile().fullScreen = EngineWindowed() ? 0 : 1;
    CGameData& data = CGameData::Instance();
    WriteProfileList(data.profiles, data.currentProfileName, out);
    const std::string error =
        platform::ReplaceFileContents(path, std::string(out.Bytes().begin(), out.Bytes().end()), m_beforeReplace);
    if (!error.empty())
        ReportSaveFailure(error);
}

void CProfileManager::ReportSaveFailure(const std::string& error)
{
    Log("The game could not be saved: " + error + "\n");
    if (m_playerTold)
        return;
    m_playerTold = true;
    const std::string text = "The game could not be saved.\n" + error;
    if (m_saveFailureNotice)
        m_saveFailureNotice(text);
    else
        platform::ShowMessageBox("Quenlith", text, true);
}

// The damaged file is copied aside, verified whole, before anything may replace it; when no copy
// can be made the live file stays.
bool CProfileManager::KeepDamagedSaveFile(const std::string& path)
{
    std::string copy;
    const std::string error = platform::KeepCopyAside(path, copy);
    if (!error.empty()) {
        ReportSaveFailure(error);
        return false;
    }
    Log("The damaged save file '" + path + "' was kept as '" + copy + "'\n");
    return true;
}

void CProfileManager::Load()
{
    m_keepAsideBeforeSaving = m_saveFileBlocked = m_playerTold = false;
    const std::string path = Native(SettingPath());
    if (!m_savingOff) // this copy holds the lock: no other one is writing
        platform::RemoveLeftoverNewFiles(path);
    auto stream = Core::CDataInputStream::Create();
    if (stream->Open(Core::Utf8ToWide(path))) {
        ReadSaveFile(*stream, path);
    } else if (platform::GetPathKind(path) != platform::PathKind::Missing) {
        // There, but not for us to read (permissions, a folder, a loop of links): the player's
        // profiles may be in it, so this run neither reads nor overwrites it.
        std::string bytes, error = "not a file";
        platform::ReadWholeFile(path, bytes, error);
        m_saveFileBlocked = true;
        Log("The save file '" + path + "' cannot be read (" + error +
            "): the defaults are used and nothing is saved this run\n");
    }
    ApplySettings();
}

void CProfileManager::ReadSaveFile(Core::CInputStream& in, const std::string& path)
{
    const bool tagged = in.Available() >= 4 && in.ReadUInt32() == kFileTag;
    ProfileMap profiles;
    std::wstring current;
    const ProfileListRead read = tagged ? ReadProfileListUpToTheCut(profiles, current, in) : ProfileListRead::Damaged;
    if (read != ProfileListRead::Damaged) {
        CGameData& data = CGameData::Instance();
        data.profiles = std::move(profiles);
        data.currentProfileName = std::move(current);
    }
    if (read != ProfileListRead::Whole) {
        // Another version, damaged or cut short: kept aside before anything is saved over it.
        m_keepAsideBeforeSaving = true;
        Log(std::string("The save file '") + path + "' is " + (read == ProfileListRead::Cut ? "cut short" : "damaged") +
            (read == ProfileListRead::Cut ? ": the profiles before the cut are kept\n" : ": the default profiles are used\n"));
    }
}

// The start-up mode, read before the engine opens its window so that no switch happens then.
// Anything short of a whole file leaves the decision to the default.
std::optional<bool> CProfileManager::SavedFullScreen()
{
    auto stream = Core::CDataInputStream::Create();
    if (!stream->Open(NativeWide(SettingPath())))
        return std::nullopt;
    if (stream->Available() < 4 || stream->ReadUInt32() != kFileTag)
        return std::nullopt;
    ProfileMap profiles;
    std::wstring current;
    if (ReadProfileListUpToTheCut(profiles, current, *stream) != ProfileListRead::Whole)
        return std::nullopt;
    const auto it = profiles.find(current);
    if (it == profiles.end())
        return std::nullopt;
    return it->second.fullScreen != 0;
}
