#include "net/network_reader.h"

#include <bit>
#include <limits>

namespace net {

bool NetworkReader::Need(size_t count) {
  if (Failed()) return false;
  if (count > Remaining()) {
    Fail("data ends after " + std::to_string(data_.size()) + " bytes, " + std::to_string(count) +
         " more needed at " + std::to_string(position_));
    return false;
  }
  return true;
}

void NetworkReader::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
}

uint8_t NetworkReader::ReadByte() {
  if (!Need(1)) return 0;
  return data_[position_++];
}

uint64_t NetworkReader::ReadLittleEndian(int bytes) {
  if (!Need(static_cast<size_t>(bytes))) return 0;
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(data_[position_++]) << (8 * i);
  return value;
}

uint64_t NetworkReader::ReadVarUInt() {
  const uint8_t tag = ReadByte();
  if (tag <= 240) return tag;
  if (tag <= 248) {
    const uint8_t low = ReadByte();
    return 240 + ((static_cast<uint64_t>(tag) - 241) << 8) + low;
  }
  if (tag == 249) {
    const uint64_t high = ReadByte();
    const uint64_t low = ReadByte();
    return 2288 + (high << 8) + low;
  }
  return ReadLittleEndian(tag - 247);
}

int64_t NetworkReader::ReadVarInt() {
  const uint64_t zigzag = ReadVarUInt();
  return static_cast<int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
}

int32_t NetworkReader::ReadInt() {
  const int64_t value = ReadVarInt();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    Fail("int value " + std::to_string(value) + " does not fit 32 bits");
    return 0;
  }
  return static_cast<int32_t>(value);
}

float NetworkReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }

double NetworkReader::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian(8)); }

std::optional<std::string> NetworkReader::ReadNullableString() {
  const uint16_t count = ReadUInt16();
  if (Failed() || count == 0) return std::nullopt;
  const auto bytes = ReadRaw(count - 1u);
  if (Failed()) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!IsValidUtf8(text)) {
    Fail("string of " + std::to_string(bytes.size()) + " bytes is not valid UTF-8");
    return std::nullopt;
  }
  return text;
}

std::optional<size_t> NetworkReader::ReadArrayCount(size_t minElementBytes) {
  const uint64_t encoded = ReadVarUInt();
  if (Failed() || encoded == 0) return std::nullopt;
  const uint64_t count = encoded - 1;
  if (count > 16777216) {
    Fail("array of " + std::to_string(count) + " elements is over the limit");
    return std::nullopt;
  }
  if (count * minElementBytes > Remaining()) {
    Fail("array of " + std::to_string(count) + " elements does not fit the " + std::to_string(Remaining()) +
         " bytes left");
    return std::nullopt;
  }
  return static_cast<size_t>(count);
}

std::optional<std::span<const uint8_t>> NetworkReader::ReadBytesWithSize() {
  const uint64_t encoded = ReadVarUInt();
  if (Failed() || encoded == 0) return std::nullopt;
  const auto bytes = ReadRaw(static_cast<size_t>(encoded - 1));
  if (Failed()) return std::nullopt;
  return bytes;
}

std::span<const uint8_t> NetworkReader::ReadRaw(size_t count) {
  if (!Need(count)) return {};
  const auto bytes = data_.subspan(position_, count);
  position_ += count;
  return bytes;
}

engine::Vector3 NetworkReader::ReadVector3() {
  const float x = ReadFloat();
  const float y = ReadFloat();
  const float z = ReadFloat();
  return {x, y, z};
}

engine::Vector3Int NetworkReader::ReadVector3Int() {
  const auto x = static_cast<int32_t>(ReadUInt32());
  const auto y = static_cast<int32_t>(ReadUInt32());
  const auto z = static_cast<int32_t>(ReadUInt32());
  return {x, y, z};
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    uint32_t code = 0;
    uint32_t minimum = 0;
    if ((lead & 0xe0) == 0xc0) {
      extra = 1, code = lead & 0x1f, minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      extra = 2, code = lead & 0x0f, minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace net
