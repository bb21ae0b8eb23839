#pragma once
// A networked component: what remote calls are made on and what carries
// synchronised fields. Its wire class is the class name the server knows it
// by; feature components that hold a class's call bodies in another folder
// sit on the same object and answer under that wire class.
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "net/call_context.h"
#include "net/network_reader.h"
#include "net/network_writer.h"

namespace net {

class NetworkIdentity;
class SyncVarBase;

class NetworkBehaviour : public engine::Component {
 public:
  virtual std::string_view WireClass() const = 0;

  NetworkIdentity* netIdentity() const;
  uint32_t netId() const;
  bool isLocalPlayer() const;
  // The client's copy is owned by this client.
  bool isOwned() const;
  // Spawned by a running server / by a running client in this program.
  bool isServer() const;
  bool isClient() const;
  // Position among the networked components of the object; -1 without an
  // identity.
  int ComponentIndex() const;

  // Synchronised fields, in bit order. Full state: every value. Delta: the
  // VarUInt dirty mask, then the dirty values. Reading applies value by value
  // and runs each change handler before the next value is read; it stops at
  // the first fault and returns false.
  void WriteFullState(NetworkWriter& writer) const;
  void WriteDelta(NetworkWriter& writer) const;
  bool ReadFullState(NetworkReader& reader, const CallContext& context);
  bool ReadDelta(NetworkReader& reader, const CallContext& context);
  uint64_t DirtyMask() const { return dirty_; }
  void ClearDirty() { dirty_ = 0; }

 private:
  friend class SyncVarBase;
  void AddSyncVar(SyncVarBase& field);
  void MarkDirty(int bit) { dirty_ |= uint64_t{1} << bit; }

  std::vector<SyncVarBase*> fields_;
  uint64_t dirty_ = 0;
};

// The object whose member runs an arriving call made on `target`: the
// component itself, or a feature component of the same object.
template <class T>
T* CallBodyOwner(NetworkBehaviour& target) {
  // The exact class is the common case, and far cheaper to test.
  if constexpr (std::is_base_of_v<NetworkBehaviour, T>) {
    if (typeid(target) == typeid(T)) return static_cast<T*>(&target);
  }
  if (auto* self = dynamic_cast<T*>(&target)) return self;
  if constexpr (std::is_base_of_v<engine::Component, T>) return target.gameObject().GetComponent<T>();
  return nullptr;
}

}  // namespace net
