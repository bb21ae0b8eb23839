#pragma once
// Writes the wire encodings shared by remote-call arguments, synchronised
// fields and our own messages. A value that cannot be encoded (a string or an
// array over its limit) marks the writer failed; whoever sends its bytes must
// check Failed() and send nothing.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths.h"

namespace net {

class NetworkWriter {
 public:
  static constexpr size_t kMaxStringBytes = 65534;
  static constexpr size_t kMaxArrayElements = 16777216;

  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteByte(uint8_t value) { buffer_.push_back(value); }
  void WriteUInt16(uint16_t value) { WriteLittleEndian(value, 2); }
  void WriteUInt32(uint32_t value) { WriteLittleEndian(value, 4); }
  void WriteVarUInt(uint64_t value);
  void WriteVarInt(int64_t value);
  // Ints and longs travel as VarInt, an int widened to 64 bits first.
  void WriteInt(int32_t value) { WriteVarInt(value); }
  void WriteLong(int64_t value) { WriteVarInt(value); }
  void WriteFloat(float value);
  void WriteDouble(double value);

  // Count of UTF-8 bytes + 1 in two bytes, then the bytes; count 0 is null.
  void WriteString(std::string_view value);
  void WriteNullString() { WriteUInt16(0); }

  // VarUInt of (count + 1), 0 for null; the elements follow in their own
  // encoding. Returns false (and fails the writer) when over the limit.
  bool WriteArrayCount(size_t count);
  void WriteNullArray() { WriteByte(0); }

  // VarUInt of (byte count + 1), then the bytes.
  void WriteBytesWithSize(std::span<const uint8_t> bytes);
  void WriteRaw(std::span<const uint8_t> bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }

  void WriteVector3(engine::Vector3 value);
  // A cell is written fixed width, 4 bytes per coordinate, not as VarInt.
  void WriteVector3Int(engine::Vector3Int value);
  // Object and transform references: the 4-byte network id, 0 for none.
  void WriteNetworkId(uint32_t netId) { WriteUInt32(netId); }

  void Fail(std::string why);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  std::span<const uint8_t> Data() const { return buffer_; }
  size_t Size() const { return buffer_.size(); }
  void Reset();

 private:
  void WriteLittleEndian(uint64_t value, int bytes);

  std::vector<uint8_t> buffer_;
  std::string error_;
};

}  // namespace net
