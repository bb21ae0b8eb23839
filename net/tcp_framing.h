#pragma once
// The TCP transport's framing: every frame is a 4-byte little-endian length
// and then its bytes. The reader takes the stream in pieces of any size, as
// the socket hands them over, and gives back whole frames.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace net {

// The length prefix and the frame, ready to write.
std::vector<uint8_t> FrameForStream(std::span<const uint8_t> frame);

class StreamFrameReader {
 public:
  void Append(std::span<const uint8_t> bytes);
  // The next whole frame, valid until the next call; nullopt when more bytes
  // are needed or the stream is broken (then Fault() says why, and nothing
  // more comes out).
  std::optional<std::span<const uint8_t>> Next();
  const std::string& Fault() const { return fault_; }
  // Bytes of a frame not yet whole, or of frames not yet taken.
  bool HoldsBytes() const { return start_ < buffer_.size(); }

 private:
  std::vector<uint8_t> buffer_;
  size_t start_ = 0;
  std::string fault_;
};

}  // namespace net
