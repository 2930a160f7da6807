/*
 * Reads named data from XML elements into counted objects that are looked up by name.
 */
#include "core2/Xml/AdditionalObjectData.h"

namespace Core::Xml {

THolder<CAdditionalObjectData> CAdditionalObjectData::Create(const CXmlElement& element)
{
    THolder<CAdditionalObjectData> data(new CAdditionalObjectData());
    data->element = element;
    data->name = element.GetAttribute("Name");
    // Only children of the first child element are read, and a repeated name is kept once.
    for (const auto& child : element.FirstChildElement().Children())
        data->names.insert(child.GetAttribute("Name"));
    return data;
}

AdditionalDataList::AdditionalDataList(const CXmlElement& element)
{
    for (const auto& child : element.Children())
        push_back(CAdditionalObjectData::Create(child));
}

THolder<CAdditionalObjectData> AdditionalDataList::Find(std::string name) const
{
    for (const auto& data : *this) {
        // With duplicate names the earliest element in the document wins.
        if (data && data->name == name) return data;
    }
    return {};
}

} // namespace Core::Xml
