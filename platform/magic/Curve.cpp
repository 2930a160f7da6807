/*
 * Turns the text of effect attributes into curves and evaluates them at a given time. Number and
 * colour curves share one splitter that yields time and value pairs in ascending order, which
 * evaluation relies on. A colour list is rewritten as three number lists, so both kinds follow the
 * same rules. Parsing fills a local curve first, and the caller's curve changes only on success.
 */
#include "platform/magic/Curve.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace magic {

namespace {

// The whole text must be one finite number. Empty text is refused first, since strtod would stop
// at its end and pass it as 0; errno catches values out of range, such as 1e999.
bool ParseNumber(const std::string& text, double& out)
{
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

bool ParseHexColor(const std::string& text, std::uint32_t& out)
{
    std::string digits = text;
    if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
    if (digits.size() != 6) return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    if (!end || *end != '\0') return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

// Splits "a:b c:d" (commas also separate) into (time, value text) pairs; a single value without
// a colon is one key at time 0.
bool SplitKeys(const std::string& text, std::vector<std::pair<double, std::string>>& out)
{
    std::string normalised = text;
    std::replace(normalised.begin(), normalised.end(), ',', ' ');
    std::istringstream words(normalised);
    std::string word;
    while (words >> word) {
        auto colon = word.find(':');
        if (colon == std::string::npos) {
            out.emplace_back(0.0, word);
            continue;
        }
        double t = 0;
        if (!ParseNumber(word.substr(0, colon), t)) return false;
        // Only the first colon splits: "0:1:2" gives the value text "1:2", which the value parsers
        // then refuse.
        out.emplace_back(t, word.substr(colon + 1));
    }
    if (out.empty()) return false;
    if (out.size() > 1 && text.find(':') == std::string::npos) return false; // several bare values: ambiguous
    // Equal times pass and make a step; a time that goes back is refused.
    for (std::size_t i = 1; i < out.size(); ++i)
        if (out[i].first < out[i - 1].first) return false;
    return true;
}

} // namespace

Curve Curve::Constant(double value)
{
    Curve curve;
    curve.m_keys.push_back({0.0, value});
    return curve;
}

bool Curve::Parse(const std::string& text, Curve& out)
{
    std::vector<std::pair<double, std::string>> keys;
    if (!SplitKeys(text, keys)) return false;
    Curve curve;
    for (auto& [t, valueText] : keys) {
        double value = 0;
        if (!ParseNumber(valueText, value)) return false;
        curve.m_keys.push_back({t, value});
    }
    out = std::move(curve);
    return true;
}

double Curve::At(double t) const
{
    if (m_keys.empty()) return 0;
    if (t <= m_keys.front().t) return m_keys.front().value;
    if (t >= m_keys.back().t) return m_keys.back().value;
    for (std::size_t i = 1; i < m_keys.size(); ++i) {
        const Key& b = m_keys[i];
        if (t <= b.t) {
            const Key& a = m_keys[i - 1];
            double span = b.t - a.t;
            if (span <= 0) return b.value;
            return a.value + (b.value - a.value) * (t - a.t) / span;
        }
    }
    return m_keys.back().value;
}

bool ColorCurve::Parse(const std::string& text, ColorCurve& out)
{
    std::vector<std::pair<double, std::string>> keys;
    if (!SplitKeys(text, keys)) return false;
    std::string red, green, blue;
    for (auto& [t, valueText] : keys) {
        std::uint32_t rgb = 0;
        if (!ParseHexColor(valueText, rgb)) return false;
        // The time is written with six decimals, and the colon keeps even a single colour a proper
        // key. "0:FFFFFF 1:FF8000" gives green the keys 0:255 and 1:128.
        std::string time = std::to_string(t) + ":";
        red += time + std::to_string((rgb >> 16) & 0xFF) + " ";
        green += time + std::to_string((rgb >> 8) & 0xFF) + " ";
        blue += time + std::to_string(rgb & 0xFF) + " ";
    }
    ColorCurve curve;
    if (!Curve::Parse(red, curve.m_red) || !Curve::Parse(green, curve.m_green) || !Curve::Parse(blue, curve.m_blue))
        return false;
    out = std::move(curve);
    return true;
}

std::uint32_t ColorCurve::At(double t) const
{
    // The clamp keeps each channel within 8 bits, so the shifted parts cannot overlap; adding 0.5
    // rounds to nearest. Halfway from FFFFFF to FF8000, green 191.5 becomes 192 and blue 127.5
    // becomes 128, giving 0xFFC080.
    auto channel = [t](const Curve& c) {
        double v = std::clamp(c.At(t), 0.0, 255.0);
        return static_cast<std::uint32_t>(v + 0.5);
    };
    return (channel(m_red) << 16) | (channel(m_green) << 8) | channel(m_blue);
}

} // namespace magic
