/*
 * Adds a child through AddPart when the container is a CHandPrint, otherwise through AddChild.
 */
#include "families/insets/InsetPuzzles.h"

using namespace ISpy;

namespace Anims {

void AttachHandPrintPart(Core::CContainer& self, const Core::THolder<Core::CComponent>& child)
{
    if (auto* print = dynamic_cast<CHandPrint*>(&self))
        print->AddPart(child);
    else
        self.AddChild(child);
}

} // namespace Anims
