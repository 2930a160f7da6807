/*
 * Measures how deep the elements of an XML text nest, then hands the text to TinyXML only when the
 * depth is within the limit. XmlNestingDepth is a plain loop with a counter, so it can judge text
 * that would exhaust the stack of a recursive parser. Its two helpers return the index past a
 * construct, or the text's size when the end is missing, which finishes the scan.
 */
#include "platform/XmlParse.h"
#include <tinyxml.h>

namespace platform {

namespace {

// Index just past the first occurrence of end at or after from (text.size() when missing).
std::size_t PastNext(std::string_view text, std::size_t from, std::string_view end)
{
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
}

// Index past the '>' that ends the start tag at from; selfClosing tells whether it was "/>".
// Quoted values are stepped over whole, as the library reads them.
std::size_t PastStartTag(std::string_view text, std::size_t from, bool& selfClosing)
{
    selfClosing = false;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            const std::size_t close = text.find(c, at + 1);
            if (close == std::string_view::npos) return text.size();
            at = close;
        } else if (c == '>') {
            // The test at > from keeps the look back inside the tag: for "<>" there is no
            // character before the '>' to examine.
            selfClosing = at > from && text[at - 1] == '/';
            return at + 1;
        }
    }
    return text.size();
}

} // namespace

int XmlNestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    std::size_t at = 0;
    // Stops once deepest is limit + 1, so a result above limit means "too deep" and not the true
    // depth.
    while (deepest <= limit) {
        at = text.find('<', at);
        if (at == std::string_view::npos) break;
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--"))
            at = PastNext(text, at + 4, "-->");
        else if (rest.starts_with("<![CDATA["))
            at = PastNext(text, at + 9, "]]>");
        else if (rest.starts_with("<!") || rest.starts_with("<?"))
            at = PastNext(text, at + 2, ">");
        else if (rest.starts_with("</")) {
            // Held at 0 on a stray end tag; a negative depth would hide that many levels of the
            // start tags that follow.
            depth = depth > 0 ? depth - 1 : 0;
            at = PastNext(text, at + 2, ">");
        } else {
            bool selfClosing = false;
            at = PastStartTag(text, at + 1, selfClosing);
            if (!selfClosing && ++depth > deepest) deepest = depth;
        }
    }
    return deepest;
}

bool ParseXml(TiXmlDocument& doc, std::string_view text, std::string& error)
{
    doc.Clear();
    if (XmlNestingDepth(text) > kXmlDepthLimit) {
        error = "elements nested deeper than " + std::to_string(kXmlDepthLimit) + " levels";
        return false;
    }
    std::string padded;
    padded.reserve(text.size() + kXmlParsePadding);
    padded.append(text);
    padded.append(kXmlParsePadding, '\0');
    doc.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (!doc.Error()) return true;
    error = std::string(doc.ErrorDesc()) + " (row " + std::to_string(doc.ErrorRow()) + ", column " +
            std::to_string(doc.ErrorCol()) + ")";
    return false;
}

} // namespace platform
