#pragma once
// A parsed XML document (UTF-8). Files are content files, opened through the content resolver.
#include "core2/Xml/XmlElement.h"
#include "platform/XmlParse.h"
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class TiXmlDocument;

namespace Core::Xml {

class CXmlDocument {
public:
    CXmlDocument();
    // Convenience: a document loaded from a content file (throws as LoadFile).
    static CXmlDocument FromFile(const std::string& path);

    // Throws CXmlException naming the file when it is missing, unreadable or malformed.
    void LoadFile(const std::string& path);
    // Throws CXmlException when the text is not well-formed. Nothing past the text is read.
    void Parse(std::string_view text);

    // The padding the text is handed to the XML library with (see platform/XmlParse.h).
    static constexpr std::size_t kParsePadding = platform::kXmlParsePadding;

    // Top-level elements (the first is the root).
    CXmlElement FirstChildElement(bool throwIfMissing = true) const;
    CXmlElement FirstChildElement(const std::string& name, bool throwIfMissing = true) const;
    // Keeps a literal name from converting to the bool of the nameless form.
    CXmlElement FirstChildElement(const char* name, bool throwIfMissing = true) const
    {
        return FirstChildElement(std::string(name), throwIfMissing);
    }
    CXmlElement RootElement() const { return FirstChildElement(true); }

private:
    void ParseNamed(std::string_view text, const std::string& source);

    std::shared_ptr<TiXmlDocument> m_doc;
};

} // namespace Core::Xml
