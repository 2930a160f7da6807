#pragma once
// The base of every cut scene: a control holding its comics, which it plays one after another in
// the order of its comics map. The generated cut scenes only make the comics; playing them (start,
// fades, skip, the screen change) belongs to the cut-scene screen.
#include "anims/comics/Comix.h"
#include "core2/ActionWorker.h"
#include "core2/OrderedMap.h"
#include "core2/UI/ControlBase.h"
#include <string>

class CCutScene : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    // Comic name to comic, in play order (not draw order).
    using ComicMap = Core::TOrderedMap<std::string, Core::THolder<CComix>>;

    virtual ComicMap& GetComics() = 0;
};
