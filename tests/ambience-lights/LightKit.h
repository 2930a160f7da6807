#pragma once
// The lights by class name through the catalogue, their children by index, and the values a child
// shows once its object has played for a while.
#include "anims/registry/Catalogue.h"
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Component.h"
#include "core2/StringUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace lightstest {

// Channels as the looks order them: x, y, width, height, angle, alpha.
enum Value { X, Y, W, H, Angle, Alpha };

inline float ValueOf(const Core::CComponent& c, Value v)
{
    switch (v) {
    case X: return c.GetPosition().x;
    case Y: return c.GetPosition().y;
    case W: return c.GetScale().x;
    case H: return c.GetScale().y;
    case Angle: return c.GetAngle();
    case Alpha: return c.GetAlpha();
    }
    return 0.0f;
}

// A new object of the catalogued class (asset name such as "SB_light"), built at once.
inline Core::THolder<Core::CAnimation> Made(const std::string& name)
{
    const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(Core::Utf8ToWide(name));
    EXPECT_TRUE(entry) << name;
    return entry ? Core::DynamicCastToAnimation(Core::THolder<Core::CComponent>(entry->create())) : nullptr;
}

inline Core::THolder<Core::CComponent> Child(const Core::THolder<Core::CAnimation>& a, std::size_t i)
{
    return a->FindChild(L"tempComponent" + std::to_wstring(i));
}

// The object advanced by `seconds` in one update of its own timeline.
inline Core::THolder<Core::CAnimation> Played(const std::string& name, float seconds)
{
    Core::THolder<Core::CAnimation> a = Made(name);
    if (a) a->Update(seconds);
    return a;
}

} // namespace lightstest
