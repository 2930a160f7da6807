#pragma once
// Shared with the blind-last tests: it lives in tests/support/.
#include "support/RoomPuzzleRun.h"
