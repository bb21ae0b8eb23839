#pragma once
// The 32-bit id of a remote call: FNV-1a over the signature, one byte per
// UTF-16 code unit (its low byte), as the server forms it. Call ids are the
// low 16 bits and are what travels on the wire.
#include <cstdint>
#include <string_view>

namespace net {

constexpr uint32_t kFnvOffsetBasis = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

constexpr uint32_t FnvStep(uint32_t hash, uint8_t byte) { return (hash ^ byte) * kFnvPrime; }

// The signature arrives as UTF-8; each code point is taken as its UTF-16
// code units (two for a point above U+FFFF) and only their low bytes count.
constexpr uint32_t RemoteCallHash(std::string_view utf8) {
  uint32_t hash = kFnvOffsetBasis;
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    const int extra = lead < 0xc0 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    uint32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1fu) : extra == 2 ? (lead & 0x0fu) : (lead & 0x07u);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) code = (code << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3fu);
    i += extra + 1;
    if (code > 0xffff) {
      const uint32_t offset = code - 0x10000;
      hash = FnvStep(hash, static_cast<uint8_t>(0xd800 + (offset >> 10)));
      hash = FnvStep(hash, static_cast<uint8_t>(0xdc00 + (offset & 0x3ff)));
    } else {
      hash = FnvStep(hash, static_cast<uint8_t>(code));
    }
  }
  return hash;
}

constexpr uint16_t CallIdOf(uint32_t hash) { return static_cast<uint16_t>(hash & 0xffff); }

}  // namespace net
