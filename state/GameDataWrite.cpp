// Writing is a unit of its own: the reader and the writer, each expanded over every record of the
// game data at -O3, made one unit cost over 20 s of one core.
#include "state/GameData.h"
#include "state/RecordStream.h"

namespace State {

void WriteGameData(const CGameData& data, Core::COutputStream& out) { WriteRecord(out, data); }

} // namespace State
