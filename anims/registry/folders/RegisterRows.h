#pragma once
// Expands a folder's rows of FolderRows.h into its registration: a live row enters class
// Anims::C<key> under <key>, a pending row enters nothing.
#include "anims/registry/folders/FolderRows.h"

#define QUENLITH_REGISTER_ROW(state, folder, key, kind, core) QUENLITH_REGISTER_##state(key)
#define QUENLITH_REGISTER_live(key) Add<C##key>(#key);
#define QUENLITH_REGISTER_pending(key)
