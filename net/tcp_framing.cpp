#include "net/tcp_framing.h"

#include <algorithm>

#include "net/messages.h"

namespace net {

std::vector<uint8_t> FrameForStream(std::span<const uint8_t> frame) {
  std::vector<uint8_t> bytes(4 + frame.size());
  const auto length = static_cast<uint32_t>(frame.size());
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(length >> (8 * i));
  std::copy(frame.begin(), frame.end(), bytes.begin() + 4);
  return bytes;
}

void StreamFrameReader::Append(std::span<const uint8_t> bytes) {
  if (!fault_.empty()) return;
  // Frames already taken are dropped first, so the buffer holds at most the
  // frames not yet taken and one that is not yet whole.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
  start_ = 0;
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<std::span<const uint8_t>> StreamFrameReader::Next() {
  if (!fault_.empty() || buffer_.size() - start_ < 4) return std::nullopt;
  const uint8_t* head = buffer_.data() + start_;
  const uint32_t length = head[0] | (head[1] << 8) | (head[2] << 16) | (static_cast<uint32_t>(head[3]) << 24);
  if (length > kMaxFrameBytes) {
    fault_ = "a frame of " + std::to_string(length) + " bytes is over the limit";
    return std::nullopt;
  }
  if (buffer_.size() - start_ - 4 < length) return std::nullopt;
  start_ += 4 + length;
  return std::span<const uint8_t>(head + 4, length);
}

}  // namespace net
