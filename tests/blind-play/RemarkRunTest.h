#pragma once
// Moved to tests/support/, as the blind-last tests use it too; kept here for the blind-play includes.
#include "support/RemarkRunTest.h"
