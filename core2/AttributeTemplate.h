#pragma once
// A set of attribute names an object answers to ("GameObject", "DragableObject", ...).
#include <unordered_set>

namespace Core {

template <class T>
class CAttributeTemplate {
public:
    using AttributeSet = std::unordered_set<T>;

    void AddAttributes(const AttributeSet& attributes) { m_attributes.insert(attributes.begin(), attributes.end()); }
    // Exact, case-sensitive membership.
    bool HasAttribute(const T& attribute) const { return m_attributes.count(attribute) != 0; }
    const AttributeSet& GetAttributes() const { return m_attributes; }

private:
    AttributeSet m_attributes;
};

} // namespace Core
