// Any bytes through every decoder: the reader must stay inside its data and
// report faults, never crash.
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "net/remote_calls.h"

namespace {

using Everything = std::tuple<bool, uint8_t, int32_t, int64_t, float, std::string, std::vector<int32_t>,
                              std::vector<std::string>, std::vector<bool>, engine::Vector3, engine::Vector3Int,
                              net::NetworkConnection*>;

// The decoded value is dropped; what counts is the state the reader is left in.
template <class T>
void ReadOne(net::NetworkReader& reader, const net::CallContext& context) {
  (void)net::WireType<T>::Read(reader, context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const net::CallContext context;
  net::NetworkReader reader({data, size});
  while (!reader.Failed() && !reader.AtEnd()) {
    // One input byte picks the decoder, so every round consumes something and the loop ends. A
    // byte of 15 gives 2, an int32_t. The modulus must equal the number of cases, or a new case is
    // never reached.
    switch (reader.ReadByte() % 13) {
      case 0: ReadOne<bool>(reader, context); break;
      case 1: ReadOne<uint8_t>(reader, context); break;
      case 2: ReadOne<int32_t>(reader, context); break;
      case 3: ReadOne<int64_t>(reader, context); break;
      case 4: ReadOne<float>(reader, context); break;
      case 5: ReadOne<std::string>(reader, context); break;
      case 6: ReadOne<std::vector<int32_t>>(reader, context); break;
      case 7: ReadOne<std::vector<std::string>>(reader, context); break;
      case 8: ReadOne<std::vector<bool>>(reader, context); break;
      case 9: ReadOne<engine::Vector3>(reader, context); break;
      case 10: ReadOne<engine::Vector3Int>(reader, context); break;
      case 11: (void)reader.ReadBytesWithSize(); break;
      case 12: (void)reader.ReadVarUInt(); break;
    }
    // Aborting turns a position past the end into a crash that the fuzzer reports.
    if (reader.Position() > size) std::abort();
  }
  // The same bytes again from the start, now as one argument list. Decode calls the later readers
  // even after an earlier one has failed, so this also exercises decoding on a failed reader,
  // which the loop above stops short of.
  net::NetworkReader whole({data, size});
  (void)net::ParameterList<Everything>::Decode(whole, context);
  if (whole.Position() > size) std::abort();
  return 0;
}
