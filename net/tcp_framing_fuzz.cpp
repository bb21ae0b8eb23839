// Any bytes as a TCP stream, handed over whole and then cut in two at every
// point: the same frames and the same fault must come out however the
// socket splits the stream, and the frames must write back to the bytes
// they came from.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "net/tcp_framing.h"

namespace {

struct Outcome {
  std::vector<std::vector<uint8_t>> frames;
  std::string fault;
  bool operator==(const Outcome&) const = default;
};

void Drain(net::StreamFrameReader& reader, Outcome& out) {
  while (const auto frame = reader.Next()) out.frames.emplace_back(frame->begin(), frame->end());
  out.fault = reader.Fault();
}

Outcome Read(std::span<const uint8_t> stream, size_t cut) {
  net::StreamFrameReader reader;
  Outcome out;
  reader.Append(stream.first(cut));
  Drain(reader, out);
  reader.Append(stream.subspan(cut));
  Drain(reader, out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> stream(data, size);
  const Outcome whole = Read(stream, size);
  std::vector<uint8_t> written;
  for (const auto& frame : whole.frames) {
    const auto bytes = net::FrameForStream(frame);
    written.insert(written.end(), bytes.begin(), bytes.end());
  }
  if (written.size() > size || !std::equal(written.begin(), written.end(), data)) std::abort();
  for (size_t cut = 0; cut < size; ++cut) {
    if (Read(stream, cut) != whole) std::abort();
  }
  return 0;
}
