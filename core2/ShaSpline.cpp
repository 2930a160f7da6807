/*
 * Builds one cubic spline for x and one for y, then measures the curve so that it can be addressed
 * by length. AddPoint and Clear both run Rebuild, which solves the cubics, samples them and sums
 * the length of each segment. GetPoint and GetDirection turn a length into a segment and a
 * parameter through Locate and evaluate the cubics there. Fewer than three points give no cubics
 * and no samples.
 */
#include "core2/ShaSpline.h"
#include <cmath>

std::vector<ShaSpline::Cubic> ShaSpline::SolveOpen(const std::vector<float>& p)
{
    std::vector<Cubic> segments;
    if (p.size() < 3) return segments;
    const std::size_t n = p.size() - 1;
    std::vector<float> gamma(n + 1), delta(n + 1), D(n + 1);

    // Tridiagonal system of the knot derivatives: forward elimination, then back substitution.
    gamma[0] = 0.5f;
    // Inner rows are D[i-1] + 4 D[i] + D[i+1] = 3 (p[i+1] - p[i-1]). The end rows have 2 on the
    // diagonal, which makes the second derivative zero at both ends. The values 0, 1, 0 give the
    // derivatives 1.5, 0, -1.5.
    for (std::size_t i = 1; i < n; ++i)
        gamma[i] = 1.0f / (4.0f - gamma[i - 1]);
    gamma[n] = 1.0f / (2.0f - gamma[n - 1]);

    delta[0] = 3.0f * (p[1] - p[0]) * gamma[0];
    for (std::size_t i = 1; i < n; ++i)
        delta[i] = (3.0f * (p[i + 1] - p[i - 1]) - delta[i - 1]) * gamma[i];
    delta[n] = (3.0f * (p[n] - p[n - 1]) - delta[n - 1]) * gamma[n];

    D[n] = delta[n];
    // The test comes before the decrement takes effect in the body, so the unsigned index runs
    // from n - 1 down to 0 and the loop ends without using a wrapped value.
    for (std::size_t i = n; i-- > 0;)
        D[i] = delta[i] - gamma[i] * D[i + 1];

    segments.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Cubic& s = segments[i];
        // The four coefficients make the cubic meet p[i] and p[i + 1] with the slopes D[i] and D[i
        // + 1], so neighbours join smoothly. For 0, 1, 0 the first segment is 1.5u - 0.5u^3.
        s.a = p[i];
        s.b = D[i];
        s.c = 3.0f * (p[i + 1] - p[i]) - 2.0f * D[i] - D[i + 1];
        s.d = 2.0f * (p[i] - p[i + 1]) + D[i] + D[i + 1];
    }
    return segments;
}

void ShaSpline::AddPoint(std::int32_t x, std::int32_t y)
{
    m_points.push_back({x, y});
    m_xValues.push_back(static_cast<float>(x));
    m_yValues.push_back(static_cast<float>(y));
    // The derivatives are solved together, so a new point can change every segment.
    Rebuild();
}

void ShaSpline::Clear()
{
    m_points.clear();
    m_xValues.clear();
    m_yValues.clear();
    // Rebuild returns before it sets the total when there are no segments, so it is reset here.
    m_totalLength = 0.0f;
    Rebuild();
}

void ShaSpline::Rebuild()
{
    m_xCoeffs = SolveOpen(m_xValues);
    m_yCoeffs = SolveOpen(m_yValues);
    m_samples.clear();
    m_segmentLengths.clear();
    if (m_xCoeffs.empty()) return;

    // The start is sampled once and each segment then adds its samples from j = 1, so joints are
    // not doubled: three points give 49 samples.
    m_samples.push_back({m_xCoeffs[0].At(0.0f), m_yCoeffs[0].At(0.0f)});
    float total = 0.0f;
    for (std::size_t i = 0; i < m_xCoeffs.size(); ++i) {
        m_segmentLengths.push_back(0.0f);
        for (std::uint32_t j = 1; j <= m_samplesPerSegment; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(m_samplesPerSegment);
            const Point next{m_xCoeffs[i].At(u), m_yCoeffs[i].At(u)};
            // This reference points into m_samples and must not be used after the push_back below,
            // which may move the elements.
            const Point& prev = m_samples.back();
            const float step = static_cast<float>(std::hypot(next.x - prev.x, next.y - prev.y));
            m_segmentLengths.back() += step;
            total += step;
            m_samples.push_back(next);
        }
    }
    m_totalLength = total;
}

ShaSpline::Point ShaSpline::LastPoint() const
{
    const IntPoint& last = m_points.back();
    return {static_cast<double>(last.x), static_cast<double>(last.y)};
}

bool ShaSpline::Locate(float s, std::size_t& segment, float& u) const
{
    // The very end belongs to no segment. Subtracting the rounded segment lengths from the total
    // could otherwise leave a tiny negative rest and land just short of the last point.
    if (s >= m_totalLength) return false;
    // With lengths 10 and 20, s = 15 leaves 5 after the first segment and goes negative on the
    // second, giving segment 1 and u = 5 / 20 = 0.25.
    for (std::size_t i = 0; i < m_segmentLengths.size(); ++i) {
        const float length = m_segmentLengths[i];
        s -= length;
        if (s < 0.0f) {
            s += length;
            segment = i;
            u = s / length; // length > 0 here: s went negative on it
            return true;
        }
    }
    return false;
}

ShaSpline::Point ShaSpline::GetPoint(float s) const
{
    if (m_points.empty()) return {};
    // One or two points have no curve, so any length gives the last point.
    if (m_samples.empty()) return LastPoint();
    if (s < 0.0f) {
        const IntPoint& first = m_points.front();
        return {static_cast<double>(first.x), static_cast<double>(first.y)};
    }
    if (s > m_totalLength) return LastPoint();
    std::size_t i = 0;
    float u = 0.0f;
    if (!Locate(s, i, u)) return LastPoint();
    return {m_xCoeffs[i].At(u), m_yCoeffs[i].At(u)};
}

ShaSpline::Point ShaSpline::GetDirection(float s) const
{
    if (m_xCoeffs.empty() || m_samples.empty() || s < 0.0f || s > m_totalLength) return {};
    std::size_t i = 0;
    float u = 0.0f;
    if (!Locate(s, i, u)) return {};
    const double dx = m_xCoeffs[i].SlopeAt(u);
    const double dy = m_yCoeffs[i].SlopeAt(u);
    const double length = std::hypot(dx, dy);
    if (length == 0.0) return {}; // the path stands still here: no direction
    return {dx / length, dy / length};
}
