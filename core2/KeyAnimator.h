#pragma once
#include "core2/AnimKeyStrategy.h"
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/TransformKey.h"
#include "core2/Updateble.h"

namespace Core {

// Moves one component along a list of transform key frames: position, scale, angle and alpha are
// set together, and only when the evaluated key differs from what the target shows (at the last
// key) or lies between two keys.
class CKeyAnimator : public IUpdateble {
public:
    CKeyAnimator(THolder<CComponent> target, const TransformKeyList& keys);

    void Update(const float& position) override;

    const THolder<CComponent>& GetTarget() const { return m_target; }
    CTransformKeyStrategy& GetStrategy() { return m_strategy; }

private:
    THolder<CComponent> m_target;
    CTransformKeyStrategy m_strategy;
};

// A new key animator over a copy of the list (the list itself is not kept).
THolder<IUpdateble> MakeKeyAnimator(THolder<CComponent> target, const TransformKeyList& keys);

} // namespace Core
