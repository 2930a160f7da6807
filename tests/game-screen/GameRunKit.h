#pragma once
// The kit lives in tests/support now; this name stays for tests written before the move.
#include "support/GameRunKit.h"
