#pragma once
// Moved to tests/support/, where the folders that share it find it.
#include "support/WordsRun.h"
