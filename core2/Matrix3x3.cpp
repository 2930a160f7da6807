/*
 * Composes, inverts and applies affine 2D transforms on row vectors, so in a product the left
 * matrix acts first: doubling times a move by (5, 0) takes (1, 0) to (2, 0) and then (7, 0).
 */
#include "core2/Matrix3x3.h"
#include <cmath>

namespace Core {

void MultiplyAffine(Matrix3x3& destination, const Matrix3x3& a, const Matrix3x3& b)
{
    Matrix3x3 r;
    r.m00 = a.m00 * b.m00 + a.m01 * b.m10;
    r.m01 = a.m00 * b.m01 + a.m01 * b.m11;
    r.m10 = a.m10 * b.m00 + a.m11 * b.m10;
    r.m11 = a.m10 * b.m01 + a.m11 * b.m11;
    r.m20 = a.m20 * b.m00 + a.m21 * b.m10 + b.m20;
    r.m21 = a.m20 * b.m01 + a.m21 * b.m11 + b.m21;
    r.m02 = 0.0f;
    r.m12 = 0.0f;
    r.m22 = 1.0f;
    destination = r;
}

bool InvertMatrix3x3(Matrix3x3& destination, const Matrix3x3& m)
{
    const float d = m.m00 * m.m11 - m.m01 * m.m10;
    // The determinant is the area scale: shrinking both axes to 0.0005 gives 0.00000025 and is
    // refused.
    if (std::fabs(d) < 0.000001f) return false;
    const float c = 1.0f / d;
    Matrix3x3 i;
    i.m00 = (m.m11 * m.m22 - m.m21 * m.m12) * c;
    i.m01 = -(m.m01 * m.m22 - m.m21 * m.m02) * c;
    i.m10 = -(m.m10 * m.m22 - m.m20 * m.m12) * c;
    i.m11 = (m.m00 * m.m22 - m.m20 * m.m02) * c;
    i.m20 = (m.m10 * m.m21 - m.m20 * m.m11) * c;
    i.m21 = -(m.m00 * m.m21 - m.m20 * m.m01) * c;
    i.m02 = 0.0f;
    i.m12 = 0.0f;
    i.m22 = 1.0f;
    destination = i;
    return true;
}

void TransformPoint(Vector2& destination, const Vector2& source, const Matrix3x3& m)
{
    // Both inputs are read first, since the destination may be the source and y would otherwise
    // use the new x.
    const float x = source.x;
    const float y = source.y;
    destination.x = x * m.m00 + y * m.m10 + m.m20;
    destination.y = x * m.m01 + y * m.m11 + m.m21;
}

} // namespace Core
