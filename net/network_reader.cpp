/*
 * Decodes wire values from a span of bytes. The first failure sticks: its text is kept and the end
 * is pulled back to the current position, so a caller can read several values and test Failed
 * once. Counts found in the data are checked before they are used.
 */
#include "net/network_reader.h"

#include <bit>
#include <limits>

namespace net {

bool NetworkReader::NeedFailed(size_t count) {
  // After an earlier failure the shortage is only a consequence, so no second message is built.
  if (Failed()) return false;
  Fail("data ends after " + std::to_string(data_.size()) + " bytes, " + std::to_string(count) +
       " more needed at " + std::to_string(position_));
  return false;
}

void NetworkReader::Fail(std::string why) {
  if (!error_.empty()) return;
  // An empty error_ means no failure, so an empty reason is replaced.
  error_ = why.empty() ? "failed" : std::move(why);
  end_ = position_;
}

// Small values take one byte, larger ones a tag and more bytes. Tag 242 then 10 gives 240 + 256 +
// 10 = 506; tag 249 covers 2288 to 67823; tags 250 to 255 are followed by 3 to 8 little-endian
// bytes.
uint64_t NetworkReader::ReadLongVarUInt() {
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

int32_t NetworkReader::IntOutOfRange(int64_t value) {
  Fail("int value " + std::to_string(value) + " does not fit 32 bits");
  return 0;
}

float NetworkReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }

double NetworkReader::ReadDouble() { return std::bit_cast<double>(ReadFixed<8>()); }

namespace {

// Most texts are plain ASCII; eight bytes at a time settle it.
bool IsAscii(std::span<const uint8_t> bytes) {
  uint64_t high = 0;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    high |= word;
  }
  for (; i < bytes.size(); ++i) high |= bytes[i];
  // The mask holds the top bit of each byte, so byte order does not matter, and the tail bytes,
  // merged into the lowest byte, are covered too.
  return (high & 0x8080808080808080u) == 0;
}

}  // namespace

std::optional<std::string_view> NetworkReader::ReadStringBytes() {
  // The count is the length plus one: 0 is null, 1 is empty, 6 means five bytes. The view returned
  // points into the reader's data and must not outlive it.
  const uint16_t count = ReadUInt16();
  if (Failed() || count == 0) return std::nullopt;
  const auto bytes = ReadRaw(count - 1u);
  if (Failed()) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!IsAscii(bytes) && !IsValidUtf8(text)) {
    Fail("string of " + std::to_string(bytes.size()) + " bytes is not valid UTF-8");
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> NetworkReader::ReadNullableString() {
  const auto text = ReadStringBytes();
  // Null and failure look the same here; Failed tells them apart.
  if (!text) return std::nullopt;
  return std::string(*text);
}

std::string NetworkReader::ReadString() {
  const auto text = ReadStringBytes();
  return text ? std::string(*text) : std::string();
}

std::optional<size_t> NetworkReader::ReadArrayCount(size_t minElementBytes) {
  const uint64_t encoded = ReadVarUInt();
  if (Failed() || encoded == 0) return std::nullopt;
  const uint64_t count = encoded - 1;
  // This limit comes first and also keeps the product below from overflowing for ordinary element
  // sizes. An encoded 4 means 3 elements; at 4 bytes each they need 12 bytes left.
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
    // A sequence cut off by the end of the text is invalid.
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      code = (code << 6) | (next & 0x3f);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and codes
    // past 0x10ffff are refused as well. E2 82 AC passes as 0x20ac.
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace net
