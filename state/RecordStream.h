#pragma once
// Writing, reading and comparing records through their Fields() (state/Records.h).
//
// Stream form: int32, float32 and time64 little-endian; uint8 one byte; strings with a 7-bit
// length; a list is a uint32 count and its elements; a keyed map is a count and its values (each
// carries its key); a set of int32 is written as a list; a map of uint8 by wide string is a count
// and key/value pairs. Counts are read as int32.
//
// The reader trusts nothing: a negative count, a count or length larger than the bytes left, a
// read past the end or nesting deeper than kMaxDepth marks it failed, and a failed reader reads
// nothing more. RanOut tells a file cut short (the data ended first) from damage.
#include "state/RecordComparer.h"
#include "state/RecordReader.h"
#include "state/RecordWriter.h"

namespace State {

// Writes one record (or any field type) in stream order.
template <class T>
void WriteRecord(Core::COutputStream& out, const T& record)
{
    RecordWriter writer(out);
    writer(record);
}

// Reads one record into a fresh value; false when the data failed the reader's checks.
template <class T>
bool ReadRecord(Core::CInputStream& in, T& record)
{
    RecordReader reader(in);
    reader(record);
    return !reader.Failed();
}

// Field by field, maps by content (not order), floats by their bits.
template <class T>
bool RecordsEqual(const T& a, const T& b)
{
    RecordComparer comparer;
    comparer(a, b);
    return comparer.Equal();
}

} // namespace State
