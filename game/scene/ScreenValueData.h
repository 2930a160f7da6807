#pragma once
// The record a value event carries. Posted by value: a copy shares its holders and the records of
// its Objects list (they are counted, not copied), so a receiver that drops its own references
// cannot free what the post still carries.
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/Vector2.h"
#include <cstdint>
#include <list>
#include <string>

namespace Core::UI {
class CControlBase;
}

namespace ISpy {

class CScreenValueData : public Core::CRefCount {
public:
    CScreenValueData() = default;
    explicit CScreenValueData(std::int32_t value) : Int(value) {}
    explicit CScreenValueData(std::string text) : Text(std::move(text)) {}
    explicit CScreenValueData(const char* text) : Text(text) {}
    explicit CScreenValueData(Core::THolder<Core::CRefCount> object) : Object(std::move(object)) {}
    // A control (the open inset, the hosted puzzle) is the event's second object.
    explicit CScreenValueData(Core::THolder<Core::UI::CControlBase> control);
    CScreenValueData(float x, float y) : Position{x, y} {}
    CScreenValueData(const CScreenValueData&) = default;
    CScreenValueData& operator=(const CScreenValueData&) = default;

    // The first object as the class a receiver expects, or empty.
    template <class T>
    Core::THolder<T> ObjectAs() const
    {
        return Core::DynamicCast<T>(Object);
    }

    std::int32_t Int = 0;
    Core::THolder<Core::CRefCount> Object;
    std::string Text;
    Core::THolder<Core::CComponent> Object2;
    Core::Vector2 Position{0, 0};
    bool Flag1 = false;
    bool Flag2 = false;
    std::list<Core::THolder<CScreenValueData>> Objects;
};

} // namespace ISpy
