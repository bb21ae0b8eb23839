// Any bytes as a frame: parsing must either reject it or give messages that
// write back into a frame which parses to the same messages.
#include <cstdint>
#include <cstdlib>

#include "net/messages.h"

namespace {

std::vector<uint8_t> Rebatch(const std::vector<net::Message>& messages) {
  net::Batcher batcher;
  for (const auto& m : messages) {
    if (!batcher.Add(m)) std::abort();
  }
  auto frames = batcher.TakeFrames();
  if (frames.size() != 1) std::abort();
  return frames[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto messages = net::ParseFrame({data, size}, error);
  if (!messages) {
    if (error.empty()) std::abort();
    return 0;
  }
  const auto once = Rebatch(*messages);
  const auto again = net::ParseFrame(once, error);
  if (!again || Rebatch(*again) != once) std::abort();
  return 0;
}
