#pragma once
// The player profiles: which one is current, creating, selecting, renaming and deleting them, a
// new game in a profile, its options applied to the engine, the sound manager and the input
// manager, and the save file "Setting" in the per-user folder. The store itself lives in the game
// data (CGameData::profiles and currentProfileName). Also the wallpaper export of the bonus screen.
#include "state/Records.h"
#include "state/SaveImage.h"
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/InputStream.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace State {

class CProfileManager {
public:
    static constexpr std::uint32_t kFileTag = SaveImage::kFileTag;

    static CProfileManager& Instance();

    ProfileMap& GetProfiles();
    // The current profile; a missing one is created (under the current name) with defaults.
    ProfileRecord& GetCurrentProfile();
    // The current profile of the one manager.
    static ProfileRecord& Current() { return Instance().GetCurrentProfile(); }
    // Every name but the empty one, in store order, appended to names.
    void GetProfileNames(std::vector<std::wstring>& names);

    bool SelectProfile(const std::wstring& name, bool apply);
    bool CreateProfile(const std::wstring& name, bool selectExisting);
    bool RenameProfile(const std::wstring& oldName, const std::wstring& newName);
    bool DeleteProfile(const std::wstring& name);
    // A new game: the new-game values, the scene and inset states of the game data, its mini-game
    // state and the known characters.
    void ResetProfile(const std::wstring& name);

    void SetFullScreen(bool on);
    void SetWideScreen(bool on);
    void SetCustomCursor(bool on);
    // type 0 sound, 1 music, 2 ambient; the sound manager gets the value truncated toward zero.
    void SetVolume(int type, float volume);
    void ApplySettings();

    void Save();
    // The start of a run's saving: reads the save file and forgets the earlier run's failures.
    void Load();
    // The full-screen option of the profile that the save file names as current; nothing when
    // there is no readable save file or it names none (start-up then keeps its default).
    static std::optional<bool> SavedFullScreen();

    // The folder of the save file (ending in "\"), made when missing; empty when it cannot be
    // made (nothing is then read or saved: a later start would not look anywhere else).
    static std::wstring GetSaveFolder();
    // The folder the save file belongs in, made or not: what the player is told of.
    static std::wstring WantedSaveFolder();
    // Creates every folder of a "\"-separated path; false when a piece is a file or cannot be made.
    static bool CreateFolderPath(const std::wstring& path);

    // Copies sourceFolder + name (a content file) into the pictures folder, else into
    // "Wallpaper\" of the working folder, making the folder when neither exists; the destination,
    // or empty when no copy was made. noDestination tells that the picture was there but no folder
    // could take it.
    std::wstring CopyWallpaper(const std::wstring& name, const std::wstring& sourceFolder,
                               bool* noDestination = nullptr);
    bool SetWallpaper(const std::wstring& name, const std::wstring& folder);
    // Through the desktop's settings tool (GNOME's gsettings), stretched; false when there is none.
    bool SetDesktopWallpaper(const std::wstring& path);

    // The game's cursor visual (installed by the application once the visuals are registered).
    void SetCursorFactory(std::function<Core::THolder<Core::CComponent>()> factory);
    // Tests interrupt a save here, after the new file is complete and before it replaces the old.
    void SetBeforeReplaceHook(std::function<void()> hook);
    // Where the player is told, once per run, that the game cannot be saved (the text and the
    // system's reason). Without one the text waits for the game to show it (TakeSaveFailureMessage).
    void SetSaveFailureNotice(std::function<void(const std::string&)> notice);
    // What the player has not been shown yet: that the game cannot be saved, or keep a backup
    // (naming the save folder), or that the last save could not be read and what was kept; each
    // once per run.
    std::optional<std::wstring> TakeSaveFailureMessage();
    // A message taken but not seen to its end (its dialog closed before the player answered it)
    // waits again, before anything told since.
    void ReturnSaveFailureMessage(std::wstring text);
    // Saving off for this run (no single-instance lock could be made: another copy might write
    // the same file); the reason is logged. Load does not turn it back on.
    void SetSavingEnabled(bool on, const std::string& reason = {});
    // Saving off because the save folder cannot be written (no lock can be made in it): the player
    // is told at start-up (by Load) as of any save that cannot be made.
    void SetSavingOffAndTell(const std::string& reason);
    bool SavingEnabled() const { return !m_savingOff && !m_saveFileBlocked; }
    // Why the last save was not written; empty when it was (or none was tried).
    const std::string& LastSaveError() const { return m_lastSaveError; }

private:
    CProfileManager();
    // Empty when the save folder cannot be made.
    static std::wstring SettingPath();
    std::string SaveFolderMissing();
    bool KeepDamagedSaveFile(const std::string& path);
    void KeepAsideLater(const std::string& path, const SaveImage& live);
    SaveImage ReadBackup(const std::string& path, bool& there);
    void TellWhatWasKept(const SaveImage& kept, bool fromFile);
    void Adopt(SaveImage image);
    std::string KeepBackup(const std::string& path, const std::string& image);
    static std::string BackupPath(const std::string& path);
    void ReportSaveFailure(const std::string& error);
    static std::wstring TextWith(const wchar_t* id, const wchar_t* fallback, const std::wstring& value);
    static std::wstring FolderText(const wchar_t* id, const wchar_t* fallback);
    // To the notice when there is one, else waiting for the game to show it (joined to any other).
    void Tell(const std::wstring& text, const std::string& reason = {});

    std::function<Core::THolder<Core::CComponent>()> m_cursorFactory;
    std::function<void()> m_beforeReplace;
    std::function<void(const std::string&)> m_saveFailureNotice;
    bool m_keepAsideBeforeSaving = false; // the file on disk is damaged: keep a copy first
    bool m_saveFileTooLarge = false;      // ... moved aside, not copied: it was never read
    bool m_savingOff = false;
    std::string m_savingOffToTell;  // why saving is off, for the player at start-up
    bool m_saveFileBlocked = false; // the file exists but could not be read: never overwrite it
    bool m_keepBackupAside = false; // the backup did not read whole: keep a copy before replacing it
    bool m_backupTooLarge = false;  // ... moved aside, not copied: it was never read
    std::string m_backupBlocked;    // why the backup, there but unreadable, is never replaced
    bool m_playerTold = false;
    bool m_backupFailureTold = false;
    std::string m_lastSaveError; // the last save's failure, empty when it was written
    std::optional<std::wstring> m_pendingNotice;
    std::string m_lastWholeImage; // the save file as last read or written whole
};

} // namespace State
