#pragma once
// Named data that a scene's data document adds to one layer. The element is kept so that game code
// can read further attributes of it later.
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Xml/XmlElement.h"
#include <string>
#include <unordered_set>
#include <vector>

namespace Core::Xml {

class CAdditionalObjectData : public CRefCount {
public:
    // "Name" and a first child element whose children each carry a "Name" are required.
    static THolder<CAdditionalObjectData> Create(const CXmlElement& element);

    CXmlElement element;
    std::unordered_set<std::string> names;
    std::string name; // the layer this data belongs to

private:
    CAdditionalObjectData() = default;
};

class AdditionalDataList : public std::vector<THolder<CAdditionalObjectData>> {
public:
    AdditionalDataList() = default;
    // One data object per child element, in order; none when the element has no children.
    explicit AdditionalDataList(const CXmlElement& element);
    // The first data of that layer name, or an empty holder.
    THolder<CAdditionalObjectData> Find(std::string name) const;
};

} // namespace Core::Xml
