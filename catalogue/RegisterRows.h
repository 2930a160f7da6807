#pragma once
// Expands a folder's rows of FolderRows.h into its registration, whose folder is called `into`:
// each row enters class Anims::C<key> under <key>.
#include "catalogue/FolderRows.h"

#define QUENLITH_REGISTER_ROW(folder, key, kind, core) into.Add<C##key>(#key);
