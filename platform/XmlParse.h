#pragma once
// The one door through which any XML text reaches the XML library. The library reads a few bytes
// past the terminating NUL on some malformed text, and it parses by recursion, so text nested too
// deep would overflow the stack: the text is handed over padded, and refused beforehand when its
// elements nest deeper than any of our files ever do. tools/checks/check-xml-entry.sh keeps every other
// source from calling the library's parser itself.
#include <cstddef>
#include <string>
#include <string_view>

class TiXmlDocument;

namespace platform {

inline constexpr std::size_t kXmlParsePadding = 64;
inline constexpr int kXmlDepthLimit = 256;

// The deepest nesting of elements in the text, counted no lower than the XML library would nest
// them (comments, CDATA, declarations and quoted attribute values are skipped as it skips them).
// Stops counting once past limit.
int XmlNestingDepth(std::string_view text, int limit = kXmlDepthLimit);

// Parses text into doc (a fresh document). Returns false with error set when the text nests deeper
// than kXmlDepthLimit (doc is then left empty) or is not well-formed (doc keeps what was read
// before the fault, as the library leaves it).
bool ParseXml(TiXmlDocument& doc, std::string_view text, std::string& error);

} // namespace platform
