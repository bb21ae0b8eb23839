#pragma once
// What a received remote call is run with besides its payload: which side
// this program is, the connection it came over, and the spawned objects that
// object references resolve against.

namespace net {

class NetworkConnection;
class SpawnedObjects;

struct CallContext {
  bool clientActive = false;
  bool serverActive = false;
  NetworkConnection* connection = nullptr;
  const SpawnedObjects* spawned = nullptr;
};

}  // namespace net
