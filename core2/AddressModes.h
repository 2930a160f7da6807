#pragma once
// The texture address modes of stage 0 that quads are drawn with. The current modes are forgotten
// every frame; the engine's stage keeps what it was last given, and a change first flushes the
// engine's pending quads, which keep the modes they were queued with.
#include "platform/EngineInterface.h"

#include <cstdint>

namespace Core {

class CAddressModes {
public:
    // The one address state of the program (made at first use).
    static CAddressModes& Instance();

    void SetAddressU(std::int32_t mode);
    void SetAddressV(std::int32_t mode);
    std::int32_t GetAddressU() const { return m_addressU; }
    std::int32_t GetAddressV() const { return m_addressV; }

    // A new frame: the current modes start from 0 again.
    void NewFrame() { m_addressU = m_addressV = 0; }
    // A new engine, whose stage wraps.
    void Reset();

private:
    void Set(std::int32_t& current, std::int32_t& engineMode, std::int32_t mode);
    void Apply(EngineInterface& engine);

    std::int32_t m_addressU = 0;
    std::int32_t m_addressV = 0;
    // What the engine's stage state holds.
    std::int32_t m_engineAddressU = AddressWrap;
    std::int32_t m_engineAddressV = AddressWrap;
};

} // namespace Core
