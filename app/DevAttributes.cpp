#include "app/DevAttributes.h"
#include "core2/Xml/XmlDocument.h"
#include "platform/ContentResolver.h"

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
    // A player's copy has no such file: the first exception thrown in a process costs milliseconds
    // of start-up (the unwinder reads every library's tables), so the usual case throws none.
    if (!platform::ResolveContentPath(fileName)) return;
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
