#pragma once
#include <vector>

namespace Core {

// A full transform as a key-frame value. The four further floats take part in comparison and
// arithmetic only while hasExtra is set; no key the program makes uses them.
struct CTransformKey {
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float angle = 0.0f;
    float alpha = 1.0f;
    float extra[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    bool hasExtra = false;

    bool NotEqual(const CTransformKey& other) const;
    static CTransformKey Add(const CTransformKey& a, const CTransformKey& b);
    static CTransformKey Scale(const CTransformKey& a, float s);
};

// A key at a normalised time (0 at the start of the timeline, 1 at its end).
template <class Key>
struct TKeyFrame {
    float time = 0.0f;
    Key key;
};

using TransformKeyFrame = TKeyFrame<CTransformKey>;
// Key frames in ascending time; the last one has time >= 1 (that is how it is recognised).
using TransformKeyList = std::vector<TransformKeyFrame>;

// Appends a key with the four further floats zero and their flag clear.
void AddTransformKey(TransformKeyList& list, float time, float x, float y, float scaleX, float scaleY, float angle,
                     float alpha);

} // namespace Core
