#pragma once
// With QUENLITH_PICTURE_LIST set in the environment, what changed among the pictures on the card
// (core2's list of loaded and made sheets) to standard error, at most every two seconds:
// "pictures + <file or blank> WxH, held N[, written]" for one that came, "pictures - ..." for one
// that went. Beside the memory report's counts it names what a room or puzzle left behind.
#include <chrono>
#include <string>
#include <vector>

namespace app {

class PictureListReport {
public:
    // The lines that came and went between two listings, "+ line" and "- line", in listing order.
    static std::vector<std::string> Changes(const std::vector<std::string>& before,
                                            const std::vector<std::string>& now);
    // Once a frame: writes the changes since the last listing when one is due.
    void Frame();

private:
    bool m_on = false;
    bool m_read = false;
    std::chrono::steady_clock::time_point m_next{};
    std::vector<std::string> m_last;
};

} // namespace app
