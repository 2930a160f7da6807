/*
 * Compares, adds and scales key values field by field, and appends keys to a list. Together Add
 * and Scale can build a weighted mix of two keys.
 */
#include "core2/TransformKey.h"

namespace Core {

bool CTransformKey::NotEqual(const CTransformKey& o) const
{
    if (x != o.x || y != o.y || alpha != o.alpha || scaleX != o.scaleX || scaleY != o.scaleY || angle != o.angle)
        return true;
    // Only this key's flag is looked at, not the other's.
    if (hasExtra) {
        for (int i = 0; i < 4; ++i)
            if (extra[i] != o.extra[i]) return true;
    }
    return false;
}

CTransformKey CTransformKey::Add(const CTransformKey& a, const CTransformKey& b)
{
    CTransformKey r;
    r.x = a.x + b.x;
    r.y = a.y + b.y;
    r.scaleX = a.scaleX + b.scaleX;
    r.scaleY = a.scaleY + b.scaleY;
    r.angle = a.angle + b.angle;
    r.alpha = a.alpha + b.alpha;
    // The first key's flag governs the sum: while it is clear, the second key's further floats are
    // dropped.
    for (int i = 0; i < 4; ++i)
        r.extra[i] = a.hasExtra ? a.extra[i] + b.extra[i] : 0.0f;
    r.hasExtra = a.hasExtra;
    return r;
}

CTransformKey CTransformKey::Scale(const CTransformKey& a, float s)
{
    CTransformKey r;
    r.x = a.x * s;
    r.y = a.y * s;
    // Scale and alpha are weighted like the rest: a default key times 0.25 has scale 0.25, and
    // adding another times 0.75 brings it back to 1.
    r.scaleX = a.scaleX * s;
    r.scaleY = a.scaleY * s;
    r.angle = a.angle * s;
    r.alpha = a.alpha * s;
    for (int i = 0; i < 4; ++i)
        r.extra[i] = a.hasExtra ? a.extra[i] * s : 0.0f;
    r.hasExtra = a.hasExtra;
    return r;
}

void AddTransformKey(TransformKeyList& list, float time, float x, float y, float scaleX, float scaleY, float angle,
                     float alpha)
{
    TransformKeyFrame frame;
    frame.time = time;
    frame.key.x = x;
    frame.key.y = y;
    frame.key.scaleX = scaleX;
    frame.key.scaleY = scaleY;
    frame.key.angle = angle;
    frame.key.alpha = alpha;
    // Nothing is sorted here, so calls must come in ascending time.
    list.push_back(frame);
}

} // namespace Core
