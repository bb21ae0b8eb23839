#pragma once
// The account screens as a networked scene object that no client owns: its
// requests carry the caller's ship and its owner replies are addressed to an
// explicit connection. The screens themselves are added by their feature.
#include <string_view>

#include "net/remote_calls.h"

namespace game {

class KullaniciKaydet : public net::NetworkBehaviour {
 public:
  KullaniciKaydet();

  std::string_view WireClass() const override { return "KullaniciKaydet"; }
  static void RegisterCalls(net::RemoteCalls calls);
};

}  // namespace game
