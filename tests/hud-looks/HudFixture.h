#pragma once
// The build's demo content on a headless engine (texture table, demo fonts, demo texts), and small
// probes of the heads-up looks: a part by path, its transform, the layer it draws at.
#include "anims/registry/TextureTable.h"
#include "core2/Animation.h"
#include "core2/AnimationUpdater.h"
#include "core2/Container.h"
#include "core2/TextTable.h"
#include "core2/UI/WarmUpQueue.h"
#include "support/DemoContentTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

namespace hudlooks {

using testsupport::kDemoContent;

// The part at the end of a path of child names, or empty.
inline Core::THolder<Core::CComponent> PartAt(const Core::CContainer& root, std::initializer_list<const wchar_t*> path)
{
    Core::THolder<Core::CComponent> node;
    const Core::CContainer* at = &root;
    for (const wchar_t* name : path) {
        if (!at) return nullptr;
        node = at->FindChild(name);
        if (!node) return nullptr;
        at = dynamic_cast<Core::CContainer*>(node.Get());
    }
    return node;
}

struct Pose {
    float x, y, scaleX, scaleY, angle, alpha;
};
inline Pose PoseOf(const Core::CComponent& c)
{
    return {c.GetPosition().x, c.GetPosition().y, c.GetScale().x, c.GetScale().y, c.GetAngle(), c.GetAlpha()};
}
inline void ExpectPose(const Core::CComponent& c, const Pose& p)
{
    SCOPED_TRACE(testing::Message() << "part " << std::string(c.GetName().begin(), c.GetName().end()));
    const Pose a = PoseOf(c);
    EXPECT_FLOAT_EQ(a.x, p.x);
    EXPECT_FLOAT_EQ(a.y, p.y);
    EXPECT_FLOAT_EQ(a.scaleX, p.scaleX);
    EXPECT_FLOAT_EQ(a.scaleY, p.scaleY);
    EXPECT_NEAR(a.angle, p.angle, 1e-6f);
    EXPECT_FLOAT_EQ(a.alpha, p.alpha);
}

class HudTest : public testsupport::DemoContentTest {};

} // namespace hudlooks
