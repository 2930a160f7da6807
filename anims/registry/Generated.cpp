// The stores of nearly every generated class (no list, the default map), compiled once here rather
// than in every unit that makes such a class.
#include "anims/registry/Generated.h"

namespace Anims {

template class TGeneratedStores<std::tuple<>, std::tuple<NamedChildren>>;

} // namespace Anims
