#pragma once
// A networked component: the thing a remote call is made on. Its wire class
// is the class name the server knows it by; feature components that carry a
// class's calls in another folder answer under that same wire class.
#include <string_view>

namespace net {

class NetworkBehaviour {
 public:
  virtual ~NetworkBehaviour() = default;
  virtual std::string_view WireClass() const = 0;
};

}  // namespace net

namespace net {

// The object whose member runs an arriving call made on `target`.
template <class T>
T* CallBodyOwner(NetworkBehaviour& target) {
  return dynamic_cast<T*>(&target);
}

}  // namespace net
