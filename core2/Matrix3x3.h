#pragma once
#include "core2/Vector2.h"

namespace Core {

// 3 x 3 matrix stored row by row. Points are row vectors: (x, y) maps to
// (x*m00 + y*m10 + m20, x*m01 + y*m11 + m21); the third row is the translation and the third
// column stays (0, 0, 1).
struct Matrix3x3 {
    float m00 = 1.0f, m01 = 0.0f, m02 = 0.0f;
    float m10 = 0.0f, m11 = 1.0f, m12 = 0.0f;
    float m20 = 0.0f, m21 = 0.0f, m22 = 1.0f;

    static constexpr Matrix3x3 Identity() { return {}; }

    bool operator==(const Matrix3x3& o) const = default;
};

// destination = a x b (affine part only). The product is complete before it is stored, so the
// destination may be a or b.
void MultiplyAffine(Matrix3x3& destination, const Matrix3x3& a, const Matrix3x3& b);

// False, with the destination untouched, when |m00*m11 - m01*m10| is below 1e-6.
bool InvertMatrix3x3(Matrix3x3& destination, const Matrix3x3& source);

// destination = source mapped through the matrix; destination may be the source.
void TransformPoint(Vector2& destination, const Vector2& source, const Matrix3x3& matrix);

} // namespace Core
