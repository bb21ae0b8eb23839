#pragma once
// The networked objects one side of the program knows by network id; object
// references in calls and fields resolve against it.
#include <cstdint>

namespace net {

class NetworkIdentity;

class SpawnedObjects {
 public:
  virtual NetworkIdentity* FindSpawned(uint32_t netId) const = 0;

 protected:
  ~SpawnedObjects() = default;
};

}  // namespace net
