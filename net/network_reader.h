#pragma once
// Reads the wire encodings over a span it never leaves. The first fault (the
// data ends early, an invalid string, a value out of range) marks the reader
// failed; every later read returns a default value and leaves it failed, so a
// caller reads a whole block and tests Failed() once before acting on it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/maths.h"

namespace net {

class NetworkReader {
 public:
  explicit NetworkReader(std::span<const uint8_t> data) : data_(data), end_(data.size()) {}

  bool ReadBool() { return ReadByte() != 0; }
  uint8_t ReadByte() { return Need(1) ? data_[position_++] : 0; }
  uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadFixed<2>()); }
  uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadFixed<4>()); }
  // One byte for values up to 240, the common case, read inline.
  uint64_t ReadVarUInt() {
    if (position_ < end_ && data_[position_] <= 240) [[likely]]
      return data_[position_++];
    return ReadLongVarUInt();
  }
  int64_t ReadVarInt() {
    const uint64_t zigzag = ReadVarUInt();
    return static_cast<int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
  }
  // An int that does not fit 32 bits was not written by an int; it fails.
  int32_t ReadInt() {
    const int64_t value = ReadVarInt();
    if (value >= INT32_MIN && value <= INT32_MAX) [[likely]]
      return static_cast<int32_t>(value);
    return IntOutOfRange(value);
  }
  int64_t ReadLong() { return ReadVarInt(); }
  float ReadFloat();
  double ReadDouble();

  // A null string reads as the empty string here.
  std::string ReadString();
  std::optional<std::string> ReadNullableString();
  // The bytes of a string, checked as UTF-8, without a copy; nullopt for null.
  std::optional<std::string_view> ReadStringBytes();

  // The element count of an array; nullopt for a null array (or a failure).
  // A count that the remaining bytes cannot hold fails at once, so that no
  // caller reserves room for a claimed count.
  std::optional<size_t> ReadArrayCount(size_t minElementBytes = 1);

  // VarUInt of (byte count + 1) then the bytes; nullopt for null.
  std::optional<std::span<const uint8_t>> ReadBytesWithSize() {
    const uint64_t encoded = ReadVarUInt();
    if (Failed() || encoded == 0) return std::nullopt;
    const auto bytes = ReadRaw(static_cast<size_t>(encoded - 1));
    if (Failed()) return std::nullopt;
    return bytes;
  }
  std::span<const uint8_t> ReadRaw(size_t count) {
    if (!Need(count)) return {};
    const auto bytes = data_.subspan(position_, count);
    position_ += count;
    return bytes;
  }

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
  // Inline, because every read asks it; only the failure is out of line.
  bool Need(size_t count) {
    if (count <= end_ - position_) [[likely]]
      return true;
    return NeedFailed(count);
  }
  bool NeedFailed(size_t count);
  uint64_t ReadLongVarUInt();
  int32_t IntOutOfRange(int64_t value);
  // A little-endian value of N bytes; one load where the host is little-endian.
  template <int N>
  uint64_t ReadFixed() {
    if (!Need(N)) return 0;
    uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, data_.data() + position_, N);
    } else {
      for (int i = 0; i < N; ++i) value |= static_cast<uint64_t>(data_[position_ + i]) << (8 * i);
    }
    position_ += N;
    return value;
  }
  uint64_t ReadLittleEndian(int bytes) {
    if (!Need(static_cast<size_t>(bytes))) return 0;
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(data_[position_ + i]) << (8 * i);
    position_ += static_cast<size_t>(bytes);
    return value;
  }

  std::span<const uint8_t> data_;
  size_t position_ = 0;
  // Where reading stops: the end of the data, or where the first fault was,
  // so that one bounds test also turns away every read after a fault.
  size_t end_;
  std::string error_;
};

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace net
