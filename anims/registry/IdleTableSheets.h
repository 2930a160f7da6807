#pragma once
// The texture table holds every entry's resource for the program's life; an entry nobody else
// holds does not keep its picture loaded.
#include "core2/LoadedSheets.h"

namespace Anims {

// By sheet: how many of its table entries only the table holds.
Core::CLoadedSheets::StandingHolders IdleTableSheets();

} // namespace Anims
