#pragma once
// Object and transform references in calls and fields: the 4-byte network id
// of the object's identity, 0 for none or for an object that is not
// networked. On arrival an id resolves to the spawned object, or to nothing.
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "net/network_identity.h"
#include "net/spawned_objects.h"
#include "net/wire_types.h"

namespace net {

inline uint32_t NetIdOf(const engine::GameObject* object) {
  const auto* identity = object ? object->GetComponent<NetworkIdentity>() : nullptr;
  return identity ? identity->netId() : 0;
}

inline engine::GameObject* ResolveNetId(uint32_t netId, const CallContext& context) {
  if (netId == 0 || !context.spawned) return nullptr;
  auto* identity = context.spawned->FindSpawned(netId);
  return identity ? &identity->gameObject() : nullptr;
}

template <>
struct WireType<engine::Ref<engine::GameObject>> {
  static constexpr std::string_view kTypeText = "engine.GameObject";
  static void Write(NetworkWriter& w, const engine::Ref<engine::GameObject>& v) { w.WriteNetworkId(NetIdOf(v.get())); }
  static engine::Ref<engine::GameObject> Read(NetworkReader& r, const CallContext& context) {
    return ResolveNetId(r.ReadNetworkId(), context);
  }
};

template <>
struct WireType<engine::Ref<engine::Transform>> {
  static constexpr std::string_view kTypeText = "engine.Transform";
  static void Write(NetworkWriter& w, const engine::Ref<engine::Transform>& v) {
    w.WriteNetworkId(v ? NetIdOf(&v->gameObject()) : 0);
  }
  static engine::Ref<engine::Transform> Read(NetworkReader& r, const CallContext& context) {
    auto* object = ResolveNetId(r.ReadNetworkId(), context);
    return object ? &object->transform() : nullptr;
  }
};

}  // namespace net
