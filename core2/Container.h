#pragma once
#include "core2/Component.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Core {

// A component that owns an ordered list of children and hands its scene, visibility and layer
// down to them (a child's layer = its relative layer + the container's layer). Hit tests and
// bounds ask the children in list order. Generated visual classes build their children in Build,
// at once or one piece per call (stepwise).
class CContainer : public CComponent {
public:
    using ChildList = std::vector<THolder<CComponent>>;

    CContainer();
    ~CContainer() override;

    static THolder<CContainer>& Create(THolder<CContainer>& out);
    static THolder<CContainer> Create();

    bool HitTest(const Vector2& point) override;
    void Remove(bool unloadTextures) override;
    Rect GetBounds() override;
    void ExtendBounds(Rect& rect) override;
    THolder<CComponent> Clone() override;
    void SetScene(THolder<CScene> scene) override;
    THolder<CScene> GetScene() const override;
    void SetVisible(bool visible) override;
    void SetLayer(std::int32_t layer) override;
    void RemoveChild(THolder<CComponent> child) override;
    // Builds the children; stepwise builds only the piece whose index is the current build step.
    virtual void Build(bool stepwise);

    // Appends the child (taking it from any other container). A child already in this list moves
    // to the end.
    void AddChild(THolder<CComponent> child);
    void CopyChildrenFrom(THolder<CContainer> source);
    void CopyChildrenFrom(const CContainer& source);
    const ChildList& GetChildren() const { return m_children; }
    std::size_t GetChildCount() const { return m_children.size(); }
    // The first child of that name, or null.
    THolder<CComponent> FindChild(const std::wstring& name) const;

    // While set, Remove passes true to the children whatever its own argument.
    void SetForceRemoveFlag(bool force) { m_forceRemove = force; }
    bool GetForceRemoveFlag() const { return m_forceRemove; }

    // Name of the generated visual class (without the leading "C").
    const std::wstring& GetAssetName() const { return m_assetName; }
    void SetAssetName(const std::wstring& name) { m_assetName = name; }

    // Stepwise building, driven by the warm-up queue: each BuildNextStep advances the current step
    // and then builds that piece, so pieces 0 .. count-1 are built in count calls. Remove ends a
    // build that is not done (see IsBuildDropped).
    void SetBuildStepCount(std::int32_t count) { m_buildStepCount = count; }
    std::int32_t GetBuildStepCount() const { return m_buildStepCount; }
    std::int32_t GetCurrentBuildStep() const { return m_currentBuildStep; }
    void SetCurrentBuildStep(std::int32_t step) { m_currentBuildStep = step; }
    std::int32_t GetRemainingBuildSteps() const;
    void BuildNextStep();
    bool IsBuildReady() const;
    // Taken apart before its last piece was built: it is built no further and has no step left.
    bool IsBuildDropped() const { return m_buildDropped; }

private:
    std::wstring m_assetName;
    ChildList m_children;
    THolder<CScene> m_scene;
    std::int32_t m_buildStepCount = 0;
    std::int32_t m_currentBuildStep = -1;
    bool m_forceRemove = false;
    bool m_buildDropped = false;
};

// The container that holds the component as a child, or null.
THolder<CContainer> ParentContainerOf(const CComponent& component);

} // namespace Core
