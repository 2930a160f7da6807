#pragma once
// The numbered value events of a scene. The numbers are part of the contract between the scene
// player, its strategies, the inset puzzles and the mini-game cores; gaps are unused numbers.
#include <cstdint>

namespace ISpy {

enum ScreenValueType : std::int32_t {
    AnyValue = 1,                   // subscription key only: receives every event after its own subscribers
    SceneMouseDown = 3,             // Position
    ListedObjectClicked = 4,        // Object
    ListedObjectTaken = 5,          // Object
    InteractiveObjectActivated = 6, // Object
    EmptyClick = 9,                 // Object or empty
    UnlistedObjectClicked = 11,     // Object
    HintRequested = 13,
    TaskEntryPressed = 15, // Object, Objects
    LevelComplete = 16,
    HudMouseDown = 20, // Position
    HudPressMissed = 21,
    CheatSolve = 22,
    MouseMove = 29, // Position
    HudPointerEnter = 30,
    HudPointerLeave = 31,
    InventoryLockToggle = 32, // Int, Text
    OpenInset = 34,           // Text, Int
    InventoryItemPicked = 35, // Text
    InsetClosed = 37,         // Text
    ItemToInventory = 38,     // Text, Object2, Flag1
    ItemSpent = 39,           // Text, Flag1, Flag2
    HintChoiceBegin = 40,
    HintChoiceEnd = 41,
    SceneMouseUp = 42, // Position
    DropHeldItem = 44,
    StartDialog = 47, // Text
    DialogEnded = 48,
    ScriptEvent = 49,        // Text
    HintItem = 50,           // Text
    StartMinigame = 51,      // Text
    InsetOpened = 52,        // Object2
    ClickInventoryItem = 53, // Text
    ShowTutorial = 54,       // Text
    HeldItemTargets = 56,    // Object, Objects
    DragBegin = 57,          // Object, Position
    DragMove = 58,           // Position
    DragEnd = 59,            // Position
    HiddenObjectPartBegin = 60,
    HiddenObjectPartEnd = 61,
    SetCursor = 62,      // Text, Object, Object2, Flag1
    MinigameOpened = 63, // Object2
    MinigameClosed = 64,
    ScriptedNotice = 65, // Text
    PlayerRemark = 67,   // Text
    MinigameResume = 68,
    DialogWindowClosed = 69,
    StopLoopEffect = 70,
    CancelPendingTutorial = 71,
};

} // namespace ISpy
