#pragma once
// Classes made by their factory only: no child factory, so never built stepwise or queued for
// warm-up; their catalogue entries have no child factory either.
#include "anims/registry/Generated.h"

#define QUENLITH_FACTORY_ONLY static void CreateChild(bool) = delete;
#define QUENLITH_FACTORY_CATALOGUE_ENTRY(Name, BaseClass, LookObj, ...)                               \
    ::Anims::CatalogueEntry{Name::kClassName, #BaseClass, &::Anims::CreateAsContainer<Name>, nullptr, &LookObj},
