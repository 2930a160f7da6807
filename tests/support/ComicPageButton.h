#pragma once
// Where a comic's page button stands on the 1024 x 768 screen.

namespace testsupport {

inline constexpr float kComicPageX = 912.0f, kComicPageY = 24.0f;

} // namespace testsupport
