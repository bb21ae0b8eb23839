#pragma once
// Reads the wire encodings over a span it never leaves. The first fault (the
// data ends early, an invalid string, a value out of range) marks the reader
// failed; every later read returns a default value and leaves it failed, so a
// caller reads a whole block and tests Failed() once before acting on it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/maths.h"

namespace net {

class NetworkReader {
 public:
  explicit NetworkReader(std::span<const uint8_t> data) : data_(data) {}

  bool ReadBool() { return ReadByte() != 0; }
  uint8_t ReadByte();
  uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
  uint64_t ReadVarUInt();
  int64_t ReadVarInt();
  // An int that does not fit 32 bits was not written by an int; it fails.
  int32_t ReadInt();
  int64_t ReadLong() { return ReadVarInt(); }
  float ReadFloat();
  double ReadDouble();

  // A null string reads as the empty string here.
  std::string ReadString() { return ReadNullableString().value_or(std::string()); }
  std::optional<std::string> ReadNullableString();

  // The element count of an array; nullopt for a null array (or a failure).
  // A count that the remaining bytes cannot hold fails at once, so that no
  // caller reserves room for a claimed count.
  std::optional<size_t> ReadArrayCount(size_t minElementBytes = 1);

  // VarUInt of (byte count + 1) then the bytes; nullopt for null.
  std::optional<std::span<const uint8_t>> ReadBytesWithSize();
  std::span<const uint8_t> ReadRaw(size_t count);

  engine::Vector3 ReadVector3();
  engine::Vector3Int ReadVector3Int();
  uint32_t ReadNetworkId() { return ReadUInt32(); }

  void Fail(std::string why);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  size_t Position() const { return position_; }
  size_t Remaining() const { return data_.size() - position_; }
  bool AtEnd() const { return position_ == data_.size(); }

 private:
  bool Need(size_t count);
  uint64_t ReadLittleEndian(int bytes);

  std::span<const uint8_t> data_;
  size_t position_ = 0;
  std::string error_;
};

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace net
