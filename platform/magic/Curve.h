#pragma once
// A value over a particle's life (0..1): keys joined by straight lines, flat beyond the ends.
// Written in effect files as "0.5" or "0:0 0.2:1 1:0" (time:value pairs, times ascending).
#include <cstdint>
#include <string>
#include <vector>

namespace magic {

class Curve {
public:
    static Curve Constant(double value);
    // False for text that is no value and no key list.
    static bool Parse(const std::string& text, Curve& out);

    double At(double t) const;
    bool Empty() const { return m_keys.empty(); }

private:
    struct Key {
        double t;
        double value;
    };
    std::vector<Key> m_keys;
};

// The same for colours 0xRRGGBB ("FFFFFF" or "0:FFFFFF 1:FF8000"); channels blend separately.
class ColorCurve {
public:
    ColorCurve() : m_red(Curve::Constant(255)), m_green(Curve::Constant(255)), m_blue(Curve::Constant(255)) {}
    static bool Parse(const std::string& text, ColorCurve& out);
    std::uint32_t At(double t) const; // 0x00RRGGBB

private:
    Curve m_red, m_green, m_blue;
};

} // namespace magic
