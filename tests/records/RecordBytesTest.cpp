/*
 * Checks that a default ProfileRecord written to memory by WriteProfileRecord is accepted by
 * ReadProfileRecord and compares equal to the record it came from.
 */
#include "app/RecordIO.h"
#include "core2/MemoryInputStream.h"
#include "core2/MemoryOutputStream.h"
#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Bytes(const ProfileRecord& r)
{
    Core::CMemoryOutputStream out;
    WriteProfileRecord(r, out);
    return out.Bytes();
}

TEST(RecordBytes, EmptyProfileRoundTrips)
{
    ProfileRecord empty;
    auto bytes = Bytes(empty);
    Core::CMemoryInputStream in(bytes);
    ProfileRecord back;
    EXPECT_TRUE(ReadProfileRecord(back, in));
    EXPECT_TRUE(back == empty);
}

} // namespace
