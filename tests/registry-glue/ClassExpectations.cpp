#include "ClassExpectations.h"

namespace glue {

// A class is declared and catalogued (anims/registry/Catalogue.cpp) with its entry here; its
// accessors need probes (AccessorProbes.cpp).
const std::vector<ClassExpectation>& ClassExpectations()
{
    static const std::vector<ClassExpectation> expectations = [] {
        std::vector<ClassExpectation> all;
        for (auto* rows : {ClassExpectationRows1, ClassExpectationRows2, ClassExpectationRows3, ClassExpectationRows4})
            for (ClassExpectation& row : rows())
                all.push_back(std::move(row));
        return all;
    }();
    return expectations;
}

const ClassExpectation* FindExpectation(std::string_view cls)
{
    for (const ClassExpectation& e : ClassExpectations())
        if (e.cls == cls) return &e;
    return nullptr;
}

} // namespace glue
