#pragma once
// The first base of every inset puzzle: reports, once, that the puzzle has been solved.
#include "core2/Event.h"
#include <cstdint>

namespace ISpy {

class CUniqueObject {
public:
    using SolvedEventType = Core::CEvent<Core::IDelegate1<void, bool>>;

    CUniqueObject() = default;
    CUniqueObject(const CUniqueObject&) = delete;
    CUniqueObject& operator=(const CUniqueObject&) = delete;
    virtual ~CUniqueObject() = default;

    // Asks IsSolved every time; fires SolvedEvent with true the first time it answers true.
    virtual void CheckSolved();
    virtual bool IsSolved() = 0;
    // The argument the inset was opened with; puzzles that need none ignore it.
    virtual void Configure(std::int32_t argument);

    bool WasSolvedReported() const { return m_solvedReported; }

    SolvedEventType SolvedEvent;

private:
    bool m_solvedReported = false;
};

} // namespace ISpy
