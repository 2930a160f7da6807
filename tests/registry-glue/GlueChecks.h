#pragma once
// The checks of one landed generated class against its expectation, through the catalogue of the
// declared classes (their factories and looks) and the accessor probes.
#include "ClassExpectations.h"
#include "anims/registry/Generated.h"
#include "core2/Container.h"
#include "core2/Holder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glue {

// The catalogue entry (factories and look) of a declared class, by its class name; null while the
// class has not landed.
const Anims::CatalogueEntry* FindCatalogued(std::string_view cls);

// What an accessor hands out: a child (counted once more) or a list or map, by its entries' names.
struct AccessorAnswer {
    Core::THolder<Core::CComponent> child;
    bool group = false;
    std::vector<std::wstring> entries;
};
// Calls the owner's accessor on the object; nullopt when the object is not of the owner's type.
using AccessorProbe = std::function<std::optional<AccessorAnswer>(Core::CContainer&)>;
// The probe of a glossary accessor, or null while its owner has not landed.
const AccessorProbe* FindAccessorProbe(std::string_view owner, std::string_view name);

// Whether the object is of the named base; nullopt when the base cannot be told from here yet.
std::optional<bool> IsOfBase(Core::CContainer& object, std::string_view base);

// The broken promises of a landed class; empty when it keeps them all.
std::vector<std::string> CheckClass(const ClassExpectation& e, const Anims::CatalogueEntry& c);

std::string Narrow(std::wstring_view w);

} // namespace glue
