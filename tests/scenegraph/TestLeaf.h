/*
 * Supplies components for the scene graph tests that can be measured, hit and counted. Leaf sends
 * the corners of its unit square to world space for its bounds and brings points back to local
 * space for hit tests. Constructors and destructors keep the counts of live objects, one per class
 * for the whole program, and Leaf also records how it was removed.
 */
#pragma once
#include "core2/Component.h"
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/Scene.h"

namespace scenegraph_test {

// A leaf covering the unit square around its origin, placed by its world transform (the way
// drawables measure themselves); counts how many leaves are alive.
class Leaf : public Core::CComponent {
public:
    Leaf() { ++Alive(); }
    ~Leaf() override { --Alive(); }

    static int& Alive()
    {
        static int alive = 0;
        return alive;
    }

    bool HitTest(const Core::Vector2& point) override
    {
        const Core::Vector2 local = WorldToLocal(point);
        // The edges belong to the square, so a point at exactly 0.5 hits.
        return local.x >= -0.5f && local.x <= 0.5f && local.y >= -0.5f && local.y <= 0.5f;
    }
    Core::Rect GetBounds() override
    {
        Core::Rect r = Core::Rect::Empty();
        ExtendBounds(r);
        return r;
    }
    void ExtendBounds(Core::Rect& rect) override
    {
        static const Core::Vector2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (const auto& c : corners) {
            // All four corners are needed, because rotation can make each of them the outermost.
            const Core::Vector2 w = LocalToWorld(c);
            rect.Include(w.x, w.y);
        }
    }
    Core::THolder<Core::CComponent> Clone() override
    {
        Core::THolder<Leaf> copy(new Leaf);
        // Scene and removal records are not copied; the clone starts with its own.
        copy->CopyTransform(*this);
        copy->SetName(GetName());
        return copy;
    }
    void SetScene(Core::THolder<Core::CScene> s) override { scene = s; }
    Core::THolder<Core::CScene> GetScene() const override { return scene; }
    Core::THolder<Core::CScene> scene;
    int removeCalls = 0;
    bool lastRemoveFlag = false;
    void Remove(bool unloadTextures) override
    {
        ++removeCalls;
        lastRemoveFlag = unloadTextures;
        // The base call does the unlinking that the tests check.
        CComponent::Remove(unloadTextures);
    }
};

// Counts containers alive as well, for the tear-down tests.
class CountedContainer : public Core::CContainer {
public:
    CountedContainer() { ++Alive(); }
    ~CountedContainer() override { --Alive(); }
    static int& Alive()
    {
        static int alive = 0;
        return alive;
    }
};

inline Core::THolder<Leaf> MakeLeaf(const wchar_t* name = L"")
{
    Core::THolder<Leaf> leaf(new Leaf);
    leaf->SetName(name);
    return leaf;
}

} // namespace scenegraph_test
