#pragma once
// The verbs of the game's scripts. A scripted action stores its verb as a number, and rooms and
// insets number their verbs apart: a room's 1 gives an item where an inset's 1 shows a part. Both
// interpreters, the hint and the cursor read the number through one of the two tables below.
#include <array>
#include <cstdint>

namespace ISpy {

enum class ScriptVerb : std::uint8_t {
    None, // a number that names no verb does nothing
    // Both scripts
    TakeItem,
    SetShown,
    SetActive,
    SetShownAndActive,
    // Rooms
    GoToLocation,
    OpenInset,
    StartDialog,
    OpenLocation,
    TakeInHand,
    AdvanceObject,
    SetPendingEvent,
    ShowRemark,
    AddJournalRecord,
    PlaySound,
    StartMinigame,
    RevealMapButton,
    RevealJournalButton,
    SpendItem,
    DelayedEvent,
    SetInsetPart,
    NextChapter,
    SetBackShown,
    PlayBack,
    BeginHiddenObjectPart,
    ShowCompletedIcon,
    HideCompletedIcon,
    ScriptedNotice,
    CursorShape, // read by the cursor over the object; running it does nothing
    SetCursor,
    NoHint, // read by the hint: the object is never its target; running it does nothing
    StopSound,
    RandomCardPriority, // read by the task cards; running it does nothing
    PlayObjectAnimation,
    ShowTutorial,
    ClickListedObject,
    SetAmbient,
    MarkMapKnown,
    ChangeLocationWithMusic,
    // Insets
    PostEvent,
    PostEventNoHint, // as PostEvent, but the hint does not lead to the part
    CloseInset,
    SelectJournalEntry,
    CountPart,
};

namespace ScriptVerbTables {

using V = ScriptVerb;

inline constexpr std::array<ScriptVerb, 39> kRoom = {
    V::None,
    V::TakeItem,
    V::SetShown,
    V::GoToLocation,
    V::OpenInset,
    V::StartDialog,
    V::OpenLocation,
    V::SetActive,
    V::TakeInHand,
    V::SetShownAndActive,
    V::AdvanceObject,
    V::SetPendingEvent,
    V::ShowRemark,
    V::AddJournalRecord,
    V::PlaySound,
    V::StartMinigame,
    V::RevealMapButton,
    V::RevealJournalButton,
    V::SpendItem,
    V::DelayedEvent,
    V::SetInsetPart,
    V::NextChapter,
    V::SetBackShown,
    V::PlayBack,
    V::BeginHiddenObjectPart,
    V::ShowCompletedIcon,
    V::HideCompletedIcon,
    V::ScriptedNotice,
    V::CursorShape,
    V::SetCursor,
    V::NoHint,
    V::StopSound,
    V::RandomCardPriority,
    V::PlayObjectAnimation,
    V::ShowTutorial,
    V::ClickListedObject,
    V::SetAmbient,
    V::MarkMapKnown,
    V::ChangeLocationWithMusic,
};

inline constexpr std::array<ScriptVerb, 11> kInset = {
    V::None,       V::SetShown,           V::TakeItem,        V::SetActive, V::SetShownAndActive, V::PostEvent,
    V::CloseInset, V::SelectJournalEntry, V::PostEventNoHint, V::CountPart, V::CursorShape,
};

template <std::size_t N>
constexpr ScriptVerb Look(const std::array<ScriptVerb, N>& table, std::int32_t kind)
{
    return kind > 0 && static_cast<std::size_t>(kind) < N ? table[static_cast<std::size_t>(kind)] : V::None;
}

} // namespace ScriptVerbTables

// The verb of a room script's action number.
constexpr ScriptVerb RoomVerb(std::int32_t kind) { return ScriptVerbTables::Look(ScriptVerbTables::kRoom, kind); }

// The verb of an inset script's action number.
constexpr ScriptVerb InsetVerb(std::int32_t kind) { return ScriptVerbTables::Look(ScriptVerbTables::kInset, kind); }

} // namespace ISpy
