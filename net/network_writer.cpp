/*
 * Encoders append to one growing byte buffer, and multi-byte values go through WriteLittleEndian,
 * so the bytes do not depend on the host's byte order. Signed integers are folded by WriteVarInt
 * into WriteVarUInt. An over-limit string or count appends nothing and records an error through
 * Fail; later writes still append, so a failed buffer can have a gap in the middle until Reset.
 */
#include "net/network_writer.h"

#include <bit>
#include <cstring>

namespace net {

void NetworkWriter::WriteLittleEndian(uint64_t value, int bytes) {
  // bytes may be at most 8: a shift by 64 or more is undefined.
  for (int i = 0; i < bytes; ++i) buffer_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void NetworkWriter::WriteVarUInt(uint64_t value) {
  if (value <= 240) {
    WriteByte(static_cast<uint8_t>(value));
    return;
  }
  // Two bytes, tags 241 to 248 carrying the high bits: 500 gives 260, written as 242, 4.
  if (value <= 2287) {
    WriteByte(static_cast<uint8_t>(((value - 240) >> 8) + 241));
    WriteByte(static_cast<uint8_t>((value - 240) & 0xff));
    return;
  }
  if (value <= 67823) {
    WriteByte(249);
    WriteByte(static_cast<uint8_t>((value - 2288) >> 8));
    WriteByte(static_cast<uint8_t>((value - 2288) & 0xff));
    return;
  }
  // Longer forms: a tag byte 250..255, then 3..8 bytes little-endian.
  int bytes = 3;
  while (bytes < 8 && (value >> (8 * bytes)) != 0) ++bytes;
  // 70000 is 0x011170 and fits three bytes, so it goes out as 250, 0x70, 0x11, 0x01.
  WriteByte(static_cast<uint8_t>(247 + bytes));
  WriteLittleEndian(value, bytes);
}

void NetworkWriter::WriteVarInt(int64_t value) {
  const uint64_t bits = static_cast<uint64_t>(value);
  // Zigzag keeps small magnitudes of either sign short: 5 becomes 10 and -1 becomes 1. The right
  // shift yields all ones for a negative value.
  WriteVarUInt((bits << 1) ^ static_cast<uint64_t>(value >> 63));
}

void NetworkWriter::WriteFloat(float value) { WriteUInt32(std::bit_cast<uint32_t>(value)); }

void NetworkWriter::WriteDouble(double value) { WriteLittleEndian(std::bit_cast<uint64_t>(value), 8); }

void NetworkWriter::WriteString(std::string_view value) {
  if (value.size() > kMaxStringBytes) {
    Fail("string of " + std::to_string(value.size()) + " bytes is over the limit of " +
         std::to_string(kMaxStringBytes));
    return;
  }
  // The limit of 65534 keeps size + 1 within 16 bits. An empty string writes 1, distinct from
  // null's 0.
  WriteUInt16(static_cast<uint16_t>(value.size() + 1));
  WriteRaw({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
}

bool NetworkWriter::WriteArrayCount(size_t count) {
  if (count > kMaxArrayElements) {
    Fail("array of " + std::to_string(count) + " elements is over the limit of " +
         std::to_string(kMaxArrayElements));
    return false;
  }
  WriteVarUInt(static_cast<uint64_t>(count) + 1);
  return true;
}

void NetworkWriter::WriteBytesWithSize(std::span<const uint8_t> bytes) {
  WriteVarUInt(static_cast<uint64_t>(bytes.size()) + 1);
  WriteRaw(bytes);
}

void NetworkWriter::WriteVector3(engine::Vector3 value) {
  WriteFloat(value.x);
  WriteFloat(value.y);
  WriteFloat(value.z);
}

void NetworkWriter::WriteVector3Int(engine::Vector3Int value) {
  WriteUInt32(static_cast<uint32_t>(value.x));
  WriteUInt32(static_cast<uint32_t>(value.y));
  WriteUInt32(static_cast<uint32_t>(value.z));
}

void NetworkWriter::Fail(std::string why) {
  // The first failure is kept, since later ones may only follow from it.
  if (error_.empty()) error_ = std::move(why);
}

void NetworkWriter::Reset() {
  buffer_.clear();
  error_.clear();
}

}  // namespace net
