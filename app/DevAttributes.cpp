#include "app/DevAttributes.h"
#include "core2/Xml/XmlDocument.h"

const std::string& DevAttributesFileName()
{
    static const std::string name = "devattributes.xml";
    return name;
}

std::unordered_map<std::string, std::string>& DevAttributes()
{
    static std::unordered_map<std::string, std::string> attributes = [] {
        std::unordered_map<std::string, std::string> map;
        LoadDevAttributes(DevAttributesFileName(), map);
        return map;
    }();
    return attributes;
}

void LoadDevAttributes(const std::string& fileName, std::unordered_map<std::string, std::string>& into)
{
    try {
        Core::Xml::CXmlDocument doc;
        doc.LoadFile(fileName);
        Core::Xml::CXmlElement root = doc.RootElement();
        for (Core::Xml::CXmlElement child : root.Children())
            into[child.GetAttribute("name")] = child.GetAttribute("value");
    } catch (const Core::Xml::CXmlException&) {
        // A missing or broken file leaves what was read.
    }
}
