#pragma once
// Where the stand-in server may listen.
#include <string_view>

namespace standin {

// An IPv4 address of the loopback network, 127.0.0.0/8.
bool IsLoopback(std::string_view address);

}  // namespace standin
