#pragma once
#include <stdexcept>
#include <string>

namespace Core::Xml {

// The one failure of the XML layer: a file that cannot be read or parsed, a required element or
// attribute that is missing (the message names it), a value that does not convert.
class CXmlException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Core::Xml
