/*
 * Pins the wire format byte by byte, so a change that would break peers using the present encoding
 * fails here. Tables of values go through NetworkWriter and are compared with literal bytes, and
 * those bytes go back through NetworkReader. Further tests feed the reader damaged input, push the
 * writer over its limits and check that a pooled writer comes back empty. Reader and writer keep a
 * failed state instead of throwing, so the tests ask for it after the calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/network_reader.h"
#include "net/network_writer.h"
#include "net/writer_pool.h"

namespace net {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the bytes out because the writer's buffer ends with this function. A writer failure is
// noted here but does not stop the calling test.
Bytes Written(const std::function<void(NetworkWriter&)>& write) {
  NetworkWriter writer;
  write(writer);
  EXPECT_FALSE(writer.Failed()) << writer.Error();
  return {writer.Data().begin(), writer.Data().end()};
}

TEST(Wire, VarUIntFormsAtEveryBoundary) {
  struct Case {
    uint64_t value;
    Bytes bytes;
  };
  // Up to 240 the value is its own byte. Up to 2287 the tag carries part of it: 2287 - 240 = 2047
  // is 7 * 256 + 255, giving 0xf1 + 7 = 0xf8, then 0xff. Up to 67823 the tag 0xf9 precedes two
  // bytes of value - 2288. Above that the tag sets the number of bytes, low byte first: 67824 is
  // 0x0108f0, written f0 08 01 after 0xfa.
  const Case cases[] = {
      {0, {0x00}},
      {240, {0xf0}},
      {241, {0xf1, 0x01}},
      {2287, {0xf8, 0xff}},
      {2288, {0xf9, 0x00, 0x00}},
      {67823, {0xf9, 0xff, 0xff}},
      {67824, {0xfa, 0xf0, 0x08, 0x01}},
      {16777215, {0xfa, 0xff, 0xff, 0xff}},
      {16777216, {0xfb, 0x00, 0x00, 0x00, 0x01}},
      {0xffffffffull, {0xfb, 0xff, 0xff, 0xff, 0xff}},
      {0x100000000ull, {0xfc, 0x00, 0x00, 0x00, 0x00, 0x01}},
      {0xffffffffffffull, {0xfd, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
      {0x100000000000000ull, {0xff, 0, 0, 0, 0, 0, 0, 0, 0x01}},
      {~0ull, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written([&](NetworkWriter& w) { w.WriteVarUInt(c.value); }), c.bytes) << c.value;
    NetworkReader reader(c.bytes);
    EXPECT_EQ(reader.ReadVarUInt(), c.value);
    // AtEnd shows that the reader consumed the same number of bytes as the writer produced.
    EXPECT_TRUE(reader.AtEnd() && !reader.Failed()) << c.value;
  }
}

TEST(Wire, VarIntMapsSignsAndWidensInts) {
  struct Case {
    int64_t value;
    Bytes bytes;
  };
  // Signs are folded into the lowest bit: n >= 0 becomes 2n and n < 0 becomes -2n - 1, so small
  // negatives stay short. 121 becomes 242 (f1 02) and -121 becomes 241 (f1 01); INT64_MIN lands on
  // the largest unsigned value.
  const Case cases[] = {
      {0, {0x00}},
      {-1, {0x01}},
      {1, {0x02}},
      {-2, {0x03}},
      {120, {0xf0}},
      {121, {0xf1, 0x02}},
      {-121, {0xf1, 0x01}},
      {2147483647, {0xfb, 0xfe, 0xff, 0xff, 0xff}},
      {-2147483648ll, {0xfb, 0xff, 0xff, 0xff, 0xff}},
      {INT64_MIN, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written([&](NetworkWriter& w) { w.WriteLong(c.value); }), c.bytes) << c.value;
    NetworkReader reader(c.bytes);
    EXPECT_EQ(reader.ReadLong(), c.value);
    EXPECT_TRUE(reader.AtEnd() && !reader.Failed()) << c.value;
  }
}

TEST(Wire, ValueEncodings) {
  struct Case {
    const char* name;
    std::function<void(NetworkWriter&)> write;
    Bytes bytes;
    std::function<bool(NetworkReader&)> readsBack;
  };
  // Counts are stored plus one, which leaves 0 for null. A string has a two-byte count, low byte
  // first, so "abc" starts with 04 00; arrays and payloads use a VarUInt, so two elements give 03.
  // Array ints are sign-folded, 1 to 02 and -1 to 01, while cells take four bytes per axis
  // whatever the value, with -3 as fd ff ff ff.
  const Case cases[] = {
      {"null string", [](auto& w) { w.WriteNullString(); }, {0x00, 0x00},
       [](auto& r) { return r.ReadNullableString() == std::nullopt; }},
      {"null string reads as empty", [](auto& w) { w.WriteNullString(); }, {0x00, 0x00},
       [](auto& r) { return r.ReadString().empty(); }},
      {"empty string", [](auto& w) { w.WriteString(""); }, {0x01, 0x00},
       [](auto& r) { return r.ReadNullableString() == std::string(); }},
      {"abc", [](auto& w) { w.WriteString("abc"); }, {0x04, 0x00, 0x61, 0x62, 0x63},
       [](auto& r) { return r.ReadString() == "abc"; }},
      {"UTF-8 without byte-order mark", [](auto& w) { w.WriteString("\xc4\xb1"); }, {0x03, 0x00, 0xc4, 0xb1},
       [](auto& r) { return r.ReadString() == "\xc4\xb1"; }},
      {"null array", [](auto& w) { w.WriteNullArray(); }, {0x00},
       [](auto& r) { return r.ReadArrayCount() == std::nullopt && !r.Failed(); }},
      {"empty array", [](auto& w) { w.WriteArrayCount(0); }, {0x01},
       [](auto& r) { return r.ReadArrayCount() == 0u; }},
      {"int array", [](auto& w) { w.WriteArrayCount(2), w.WriteInt(1), w.WriteInt(-1); }, {0x03, 0x02, 0x01},
       [](auto& r) { return r.ReadArrayCount() == 2u && r.ReadInt() == 1 && r.ReadInt() == -1; }},
      {"cell is fixed width", [](auto& w) { w.WriteVector3Int({5, -3, 0}); },
       {0x05, 0, 0, 0, 0xfd, 0xff, 0xff, 0xff, 0, 0, 0, 0},
       [](auto& r) { return r.ReadVector3Int() == engine::Vector3Int{5, -3, 0}; }},
      {"float little-endian", [](auto& w) { w.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3f},
       [](auto& r) { return r.ReadFloat() == 1.0f; }},
      {"vector", [](auto& w) { w.WriteVector3({1, -2, 0}); }, {0, 0, 0x80, 0x3f, 0, 0, 0, 0xc0, 0, 0, 0, 0},
       [](auto& r) { return r.ReadVector3() == engine::Vector3{1, -2, 0}; }},
      {"bools and byte", [](auto& w) { w.WriteBool(true), w.WriteBool(false), w.WriteByte(255); }, {1, 0, 255},
       [](auto& r) { return r.ReadBool() && !r.ReadBool() && r.ReadByte() == 255; }},
      {"network id", [](auto& w) { w.WriteNetworkId(0x01020304); }, {4, 3, 2, 1},
       [](auto& r) { return r.ReadNetworkId() == 0x01020304u; }},
      {"empty payload", [](auto& w) { w.WriteBytesWithSize({}); }, {0x01},
       [](auto& r) { return r.ReadBytesWithSize()->empty(); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.write), c.bytes) << c.name;
    NetworkReader reader(c.bytes);
    EXPECT_TRUE(c.readsBack(reader)) << c.name;
    EXPECT_TRUE(reader.AtEnd() && !reader.Failed()) << c.name << ": " << reader.Error();
  }
}

TEST(Wire, ReaderFailsOnBadInputAndNeverReadsPastTheEnd) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<void(NetworkReader&)> read;
  };
  // Each input breaks one rule. The count 04 00 promises three string bytes where one follows. c0
  // af spells a slash in two bytes, and ed a0 80 is the surrogate D800. The int case holds 2^32,
  // which unfolds to 2^31, one more than 32 signed bits can hold. The payload count 5 means four
  // bytes, but two are there.
  const Case cases[] = {
      {"empty input", {}, [](auto& r) { r.ReadByte(); }},
      {"VarUInt cut after its tag", {0xf9, 0x00}, [](auto& r) { r.ReadVarUInt(); }},
      {"long VarUInt cut", {0xff, 1, 2, 3}, [](auto& r) { r.ReadVarUInt(); }},
      {"string shorter than its count", {0x04, 0x00, 0x61}, [](auto& r) { r.ReadString(); }},
      {"string count cut", {0x04}, [](auto& r) { r.ReadString(); }},
      {"invalid UTF-8", {0x03, 0x00, 0xc3, 0x28}, [](auto& r) { r.ReadString(); }},
      {"overlong UTF-8", {0x03, 0x00, 0xc0, 0xaf}, [](auto& r) { r.ReadString(); }},
      {"surrogate in UTF-8", {0x04, 0x00, 0xed, 0xa0, 0x80}, [](auto& r) { r.ReadString(); }},
      {"array count beyond the data", {0xfb, 0x00, 0x00, 0x00, 0x01}, [](auto& r) { r.ReadArrayCount(); }},
      {"array count over the limit", {0xfc, 0, 0, 0, 0, 1}, [](auto& r) { r.ReadArrayCount(); }},
      {"int beyond 32 bits", {0xfc, 0, 0, 0, 0, 1}, [](auto& r) { r.ReadInt(); }},
      {"payload longer than the data", {0x05, 1, 2}, [](auto& r) { r.ReadBytesWithSize(); }},
      {"cell cut", {5, 0, 0, 0, 0xfd}, [](auto& r) { r.ReadVector3Int(); }},
  };
  for (const auto& c : cases) {
    NetworkReader reader(c.bytes);
    c.read(reader);
    EXPECT_TRUE(reader.Failed()) << c.name;
    EXPECT_FALSE(reader.Error().empty()) << c.name;
    // The position must stay within the input even after a failed read.
    EXPECT_LE(reader.Position(), c.bytes.size()) << c.name;
    // Later reads keep the reader failed and yield defaults.
    EXPECT_EQ(reader.ReadInt(), 0) << c.name;
    EXPECT_TRUE(reader.Failed()) << c.name;
  }
}

TEST(Wire, WriterRefusesValuesOverTheirLimits) {
  NetworkWriter longest;
  longest.WriteString(std::string(NetworkWriter::kMaxStringBytes, 'a'));
  EXPECT_FALSE(longest.Failed());
  // The longest string fills the two-byte count: 0xffff is the length plus one, so the limit is
  // 65534 bytes. One byte more would need 65536, which no longer fits.
  EXPECT_EQ(longest.Data()[0], 0xff);
  EXPECT_EQ(longest.Data()[1], 0xff);

  NetworkWriter tooLong;
  tooLong.WriteString(std::string(NetworkWriter::kMaxStringBytes + 1, 'a'));
  EXPECT_TRUE(tooLong.Failed());
  // A refused string leaves nothing behind, not even its count.
  EXPECT_EQ(tooLong.Size(), 0u);

  NetworkWriter tooMany;
  EXPECT_FALSE(tooMany.WriteArrayCount(NetworkWriter::kMaxArrayElements + 1));
  EXPECT_TRUE(tooMany.Failed());
  NetworkWriter most;
  // The limit itself is still accepted; only one element more is refused.
  EXPECT_TRUE(most.WriteArrayCount(NetworkWriter::kMaxArrayElements));
}

TEST(Wire, PoolHandsBackTheSameWriterEmptied) {
  NetworkWriter* first = nullptr;
  {
    auto writer = NetworkWriterPool::Get();
    // Fails the writer on purpose, so that the pool has both an error and old contents to clear.
    writer->WriteString(std::string(NetworkWriter::kMaxStringBytes + 1, 'a'));
    writer->WriteInt(7);
    // Kept only to compare addresses; the writer goes back to the pool when this block ends.
    first = &*writer;
  }
  // Taken after the return, so the next Get must lower the count by exactly one instead of
  // creating a writer.
  const size_t idle = NetworkWriterPool::Idle();
  auto again = NetworkWriterPool::Get();
  EXPECT_EQ(&*again, first);
  EXPECT_EQ(again->Size(), 0u);
  EXPECT_FALSE(again->Failed());
  EXPECT_EQ(NetworkWriterPool::Idle(), idle - 1);
}

}  // namespace
}  // namespace net
