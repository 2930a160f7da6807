/*
 * Turns a folder name known only at run time into a call on the matching folder class. The three
 * public functions share one chain of name comparisons and differ only in the callable they pass.
 */
#include "catalogue/FolderTable.h"
#include "anims/registry/Folders.h"

namespace Anims {

namespace {

// Calls f with a null pointer of the folder class named `folder`; false for an unknown name.
template <class Fn>
bool WithFolder(std::string_view folder, Fn&& f)
{
// The null pointer carries only the type: "Items" matches #F and f receives an Items*, which must
// not be dereferenced.
#define QUENLITH_FOLDER_CASE(F) \
    if (folder == #F) { \
        f(static_cast<F*>(nullptr)); \
        return true; \
    }
    // A folder without a line here counts as unknown, even if kFolderNames lists it.
    QUENLITH_FOLDER_CASE(CutScenes)
    QUENLITH_FOLDER_CASE(JImages)
    QUENLITH_FOLDER_CASE(Animations)
    QUENLITH_FOLDER_CASE(AWD_NauticalLock)
    QUENLITH_FOLDER_CASE(PianoButtons)
    QUENLITH_FOLDER_CASE(SlideButtons)
    QUENLITH_FOLDER_CASE(FirstAidFitPipes)
    QUENLITH_FOLDER_CASE(RushHourPuzzle)
    QUENLITH_FOLDER_CASE(FlashCards)
    QUENLITH_FOLDER_CASE(MailSorting)
    QUENLITH_FOLDER_CASE(MinigamesList)
    QUENLITH_FOLDER_CASE(Backs)
    QUENLITH_FOLDER_CASE(InsetsAnim)
    QUENLITH_FOLDER_CASE(JournalRecords)
    QUENLITH_FOLDER_CASE(Chapters)
    QUENLITH_FOLDER_CASE(Items)
    QUENLITH_FOLDER_CASE(Characters)
#undef QUENLITH_FOLDER_CASE
    return false;
}

} // namespace

Core::THolder<Core::CContainer> CreateFromFolder(std::string_view folder, const std::string& key)
{
    Core::THolder<Core::CContainer> made;
    // Create is called on the class that decltype(f) points to; for an unknown folder the lambda
    // never runs and the holder stays default-constructed.
    WithFolder(folder, [&](auto* f) { made = std::remove_pointer_t<decltype(f)>::Create(key); });
    return made;
}

std::vector<std::string> RegisteredKeysOf(std::string_view folder)
{
    std::vector<std::string> keys;
    WithFolder(folder, [&](auto* f) { keys = std::remove_pointer_t<decltype(f)>::GetRegisteredKeys(); });
    return keys;
}

bool IsKnownFolder(std::string_view folder)
{
    return WithFolder(folder, [](auto*) {});
}

} // namespace Anims
