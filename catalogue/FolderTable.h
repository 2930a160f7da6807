#pragma once
// The rows of the seventeen name folders as data, for the checks and the preview tool; the folders
// themselves register from the same rows (FolderRows.h).
#include "catalogue/FolderRows.h"
#include "core2/Container.h"
#include "core2/Holder.h"
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Anims {

// What a folder's creator hands out for a row.
enum class RowKind {
    Plain,       // a plain container, nothing run at activation
    SelfPlaying, // an animation already playing, endlessly
    Animation,   // an animation, not playing
    Item,        // an inventory item control, its child controls linked
    Portrait,    // a dialog portrait, on the right and hidden
    Placeholder, // an animation with a place for a scene object's picture
    JournalPage,
    Minigame, // a mini-game layout on its puzzle core, already initialised
    Inset,
    ChapterMap,
    CutScene,
};

struct FolderRow {
    std::string_view folder;
    std::string_view key;
    RowKind kind;
    std::string_view core; // the puzzle core of a MinigamesList row; empty elsewhere
};

namespace folder_rows_detail {
constexpr std::string_view Core(std::string_view core) { return core == "_" ? std::string_view{} : core; }
} // namespace folder_rows_detail

#define QUENLITH_ROW_DATA(folder, key, kind, core) \
    FolderRow{#folder, #key, RowKind::kind, folder_rows_detail::Core(#core)},

// One folder a line (the empty comments keep the formatter from running them together).
inline constexpr FolderRow kFolderRows[] = {
    QUENLITH_ROWS_CutScenes(QUENLITH_ROW_DATA)        //
    QUENLITH_ROWS_JImages(QUENLITH_ROW_DATA)          //
    QUENLITH_ROWS_Animations(QUENLITH_ROW_DATA)       //
    QUENLITH_ROWS_AWD_NauticalLock(QUENLITH_ROW_DATA) //
    QUENLITH_ROWS_PianoButtons(QUENLITH_ROW_DATA)     //
    QUENLITH_ROWS_SlideButtons(QUENLITH_ROW_DATA)     //
    QUENLITH_ROWS_FirstAidFitPipes(QUENLITH_ROW_DATA) //
    QUENLITH_ROWS_RushHourPuzzle(QUENLITH_ROW_DATA)   //
    QUENLITH_ROWS_FlashCards(QUENLITH_ROW_DATA)       //
    QUENLITH_ROWS_MailSorting(QUENLITH_ROW_DATA)      //
    QUENLITH_ROWS_MinigamesList(QUENLITH_ROW_DATA)    //
    QUENLITH_ROWS_Backs(QUENLITH_ROW_DATA)            //
    QUENLITH_ROWS_InsetsAnim(QUENLITH_ROW_DATA)       //
    QUENLITH_ROWS_JournalRecords(QUENLITH_ROW_DATA)   //
    QUENLITH_ROWS_Chapters(QUENLITH_ROW_DATA)         //
    QUENLITH_ROWS_Items(QUENLITH_ROW_DATA)            //
    QUENLITH_ROWS_Characters(QUENLITH_ROW_DATA)       //
};

#undef QUENLITH_ROW_DATA

// The seventeen folders in the order in which their statics come into being.
inline constexpr std::array<std::string_view, 17> kFolderNames = {
    "CutScenes",    "JImages",        "Animations",       "AWD_NauticalLock",
    "PianoButtons", "SlideButtons",   "FirstAidFitPipes", "RushHourPuzzle",
    "FlashCards",   "MailSorting",    "MinigamesList",    "Backs",
    "InsetsAnim",   "JournalRecords", "Chapters",         "Items",
    "Characters"};

// The folders by name, for code that has the name as text (the preview tool, the checks). An
// unknown folder behaves like an unknown key.
Core::THolder<Core::CContainer> CreateFromFolder(std::string_view folder, const std::string& key);
std::vector<std::string> RegisteredKeysOf(std::string_view folder);
bool IsKnownFolder(std::string_view folder);

} // namespace Anims
