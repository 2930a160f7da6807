/*
 * Each update fills a key with the target's present transform, hands it to the key strategy
 * together with the position, and writes it back to the target only when the strategy returns
 * true.
 */
#include "core2/KeyAnimator.h"

namespace Core {

CKeyAnimator::CKeyAnimator(THolder<CComponent> target, const TransformKeyList& keys) : m_target(target)
{
    m_strategy.SetKeys(keys);
}

void CKeyAnimator::Update(const float& position)
{
    // An animator without a target does nothing.
    if (!m_target) return;
    CComponent& target = *m_target;
    CTransformKey key;
    const Vector2 pos = target.GetPosition();
    const Vector2 scale = target.GetScale();
    key.x = pos.x;
    key.y = pos.y;
    key.scaleX = scale.x;
    key.scaleY = scale.y;
    key.angle = target.GetAngle();
    key.alpha = target.HasParent() ? target.GetWorldAlpha() : target.GetAlpha();
    if (!m_strategy.Evaluate(key, position)) return;
    target.SetTransform(key.x, key.y, key.scaleX, key.scaleY, key.angle, key.alpha);
}

THolder<IUpdateble> MakeKeyAnimator(THolder<CComponent> target, const TransformKeyList& keys)
{
    return THolder<IUpdateble>(new CKeyAnimator(target, keys));
}

} // namespace Core
