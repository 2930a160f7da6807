#pragma once
// Operating-system services of the profile and wallpaper code: the per-user folders, file
// attributes, folder creation, file copy and replace, and running a program with an argument
// vector (never through a shell). Paths are UTF-8; a "\" in a path is taken as a separator.
#include <chrono>
#include <string>
#include <vector>

namespace platform {

// The per-user data folder: $XDG_DATA_HOME, else $HOME/.local/share; empty when neither is known.
std::string LocalDataFolder();
// The user's pictures folder: $XDG_PICTURES_DIR, else the entry of user-dirs.dirs, else
// $HOME/Pictures; empty when that folder does not exist (it is not created).
std::string PicturesFolder();
// Where that folder is or belongs, whether or not it exists; empty when nothing names it.
std::string PicturesFolderPath();

// "\" becomes "/".
std::string NativePath(const std::string& path);

enum class PathKind { Missing, Folder, File, Unreadable };
// What is at the path (Missing only when nothing is there; any other failure is Unreadable).
PathKind GetPathKind(const std::string& path);
// Creates one folder (its parent must exist).
bool MakeFolder(const std::string& path);
// Creates a folder and any missing parents; true when the folder is there afterwards.
bool MakeFolders(const std::string& path);

// Copies a file, replacing the destination (a link there is replaced, not followed); false when
// anything failed.
bool CopyFileReplacing(const std::string& source, const std::string& destination);
// Moves a file over another in one step (same folder).
bool ReplaceFile(const std::string& source, const std::string& destination);
// Flushes a written file to the disk.
bool SyncFile(const std::string& path);
bool RemoveFile(const std::string& path);

// The full path of a program found in an absolute folder of $PATH, or empty.
std::string FindProgram(const std::string& name);
// How long the game waits for a program it runs (on its only thread): a desktop's settings tool
// answers in a fraction of a second.
constexpr std::chrono::milliseconds kProgramTimeLimit{3000};
// Runs a program (found on $PATH) with these arguments and waits until it exits, at most `limit`;
// its exit code, or -1 when it could not be started, did not exit normally or was still running
// at the limit (it is then killed, with its process group).
int RunProgram(const std::vector<std::string>& argv, std::chrono::milliseconds limit = kProgramTimeLimit);
// The same, with what the program writes to its standard output (at most 64 KiB kept) in `output`.
int RunProgram(const std::vector<std::string>& argv, std::string& output,
               std::chrono::milliseconds limit = kProgramTimeLimit);

// An absolute path (relative ones are taken from the working folder).
std::string AbsolutePath(const std::string& path);
// "file://" and the absolute path with every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::string& absolutePath);
// The value of the environment variable; empty when it is not set.
std::string EnvironmentValue(const char* name);

} // namespace platform
