#pragma once
// Writing a file so that no crash, kill, full disk or second writer leaves it torn, and keeping a
// damaged file aside without ever replacing an earlier copy. Paths are native; errors come back
// as text naming what failed and the system's reason (empty means success).
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace platform {

// Writes bytes to a new file of a unique name beside path (mode 0600, or mode), flushes it to the
// disk, calls beforeReplace, moves it over path in one step and flushes the folder. On failure path
// is untouched and the new file is removed. No link is ever followed: the new file is created
// exclusively, and the move replaces a link at path rather than writing where it points.
std::string ReplaceFileContents(const std::string& path, const std::string& bytes,
                                const std::function<void()>& beforeReplace = {}, unsigned mode = 0600);

// Removes what interrupted writes of path left (its unique-named new files); only for the one
// writer of path, before it writes.
void RemoveLeftoverNewFiles(const std::string& path);

// Copies path to the first free name of path + ".bad", ".bad.1", ".bad.2", ... (an existing copy is
// never replaced), reads the copy back to check it is whole and flushes it and its folder.
// copyPath gets the name used. On failure no partial copy is left.
std::string KeepCopyAside(const std::string& path, std::string& copyPath);

// Moves path to the first free name of the same series without reading it (a file too large to
// copy), and flushes the folder; an existing copy is never replaced. copyPath gets the name used.
std::string MoveAside(const std::string& path, std::string& copyPath);

// Reads a whole file; false (and the system's error in error) when it cannot be opened or read, or
// is no plain file (a folder, or a pipe or device, whose opening or reading could wait forever).
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
// The same for a file that may be no longer than limit bytes: a longer one is not read (nothing
// past the limit is held), and tooLarge (when given) tells it.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error, std::uint64_t limit,
                   bool* tooLarge);

// Opens a file for the engine's binary streams ("rb" or "wb"); null when it cannot be opened, and
// for reading when it is no plain file.
std::FILE* OpenBinaryFile(const std::string& path, const char* mode);

// Tests stand in a file the player may not read (root reads a file whatever its mode): a read of a
// path for which the check answers an error number fails with it; 0 reads on. Empty: none refused.
void RefuseReadsForTests(std::function<int(const std::string& path)> check);

// The system's text for an error number.
std::string ErrorText(int error);

} // namespace platform
