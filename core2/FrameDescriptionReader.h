#pragma once
// Reads a frame-animation description (sequences by position) and its atlas files (frame
// rectangles on one sheet image). Structural faults throw Xml::CXmlException; a faulty frame
// element of an atlas is skipped.
#include "core2/FramedAnimationDescription.h"
#include <string>

namespace Core {

struct FrameDescriptionRead {
    FramedAnimationDescription description;
    float largestWidth = 0; // of every frame element read
    float largestHeight = 0;
};

FrameDescriptionRead ReadFrameDescription(const std::string& path);

} // namespace Core
