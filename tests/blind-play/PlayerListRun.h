#pragma once
// Kept where the blind-play tests include it from; the fixture itself lives in tests/support/.
#include "support/PlayerListRun.h"
