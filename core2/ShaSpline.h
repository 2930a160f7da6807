#pragma once
#include <cstdint>
#include <vector>

// A smooth 2D path through control points, addressed by length along the path. Each coordinate is
// a natural cubic spline (single precision); lengths come from 24 samples per segment.
class ShaSpline {
public:
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };
    struct IntPoint {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    // One segment of one coordinate: a + u (b + u (c + u d)) for u in 0..1.
    struct Cubic {
        float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
        float At(float u) const { return a + u * (b + u * (c + u * d)); }
        float SlopeAt(float u) const { return b + u * (2.0f * c + 3.0f * d * u); }
    };

    ShaSpline() = default;
    virtual ~ShaSpline() = default;

    void AddPoint(std::int32_t x, std::int32_t y);
    void Clear();
    void Rebuild();

    Point GetPoint(float s) const;
    // The unit tangent at length s; (0, 0) outside the path, at its very end or where it stands still.
    Point GetDirection(float s) const;

    float GetTotalLength() const { return m_totalLength; }
    std::size_t GetSegmentCount() const { return m_xCoeffs.size(); }
    const std::vector<float>& GetSegmentLengths() const { return m_segmentLengths; }
    const std::vector<Point>& GetSamples() const { return m_samples; }
    const std::vector<IntPoint>& GetControlPoints() const { return m_points; }
    std::uint32_t GetSamplesPerSegment() const { return m_samplesPerSegment; }

    // The natural cubic through the values; no segments for fewer than three values.
    static std::vector<Cubic> SolveOpen(const std::vector<float>& values);

private:
    // Finds the segment holding length s (0 <= s <= total); false when s runs past every segment.
    bool Locate(float s, std::size_t& segment, float& u) const;
    Point LastPoint() const;

    std::vector<Cubic> m_yCoeffs;
    std::vector<Cubic> m_xCoeffs;
    std::vector<float> m_xValues;
    std::vector<float> m_yValues;
    std::vector<IntPoint> m_points;
    std::vector<Point> m_samples;
    std::vector<float> m_segmentLengths;
    float m_totalLength = 0.0f;
    std::uint32_t m_samplesPerSegment = 24;
};
