/*
 * Keeps a component's synchronised fields in bit order and moves their values to and from the
 * wire, either all of them or just the dirty ones. Each SyncVarBase registers itself on
 * construction. The identity queries look up the NetworkIdentity on the same object at each call,
 * and answer 0, false or -1 without one.
 */
#include "net/network_behaviour.h"

#include <algorithm>

#include "engine/log.h"
#include "net/network_identity.h"
#include "net/sync_var.h"

namespace net {

SyncVarBase::SyncVarBase(NetworkBehaviour& owner, int bit) : owner_(owner), bit_(bit) { owner.AddSyncVar(*this); }

void NetworkBehaviour::AddSyncVar(SyncVarBase& field) {
  const bool taken = std::any_of(fields_.begin(), fields_.end(), [&](auto* f) { return f->bit() == field.bit(); });
  // A refused field stays out of fields_, so the state methods neither write nor read it.
  if (field.bit() < 0 || field.bit() > 63 || taken) {
    engine::Log::Error("Synchronised field bit " + std::to_string(field.bit()) + " is out of range or taken.");
    return;
  }
  // Adding bit 3 to bits 0, 1 and 5 puts it before 5, whatever the order of construction. Both
  // ends depend on this order, since values carry no bit number.
  const auto at = std::upper_bound(fields_.begin(), fields_.end(), field.bit(),
                                   [](int bit, const SyncVarBase* f) { return bit < f->bit(); });
  fields_.insert(at, &field);
}

NetworkIdentity* NetworkBehaviour::netIdentity() const { return gameObject().GetComponent<NetworkIdentity>(); }

uint32_t NetworkBehaviour::netId() const {
  auto* identity = netIdentity();
  return identity ? identity->netId() : 0;
}

bool NetworkBehaviour::isLocalPlayer() const {
  auto* identity = netIdentity();
  return identity && identity->isLocalPlayer();
}

bool NetworkBehaviour::isOwned() const {
  auto* identity = netIdentity();
  return identity && identity->isOwned();
}

bool NetworkBehaviour::isServer() const {
  auto* identity = netIdentity();
  return identity && identity->isServer();
}

bool NetworkBehaviour::isClient() const {
  auto* identity = netIdentity();
  return identity && identity->isClient();
}

int NetworkBehaviour::ComponentIndex() const {
  auto* identity = netIdentity();
  if (!identity) return -1;
  const auto all = identity->Behaviours();
  const auto found = std::find(all.begin(), all.end(), this);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void NetworkBehaviour::WriteFullState(NetworkWriter& writer) const {
  for (const auto* field : fields_) field->Write(writer);
}

void NetworkBehaviour::WriteDelta(NetworkWriter& writer) const {
  // Dirty bits 0 and 3 give mask 9, then those two values. The mask is not cleared here;
  // ClearDirty does that.
  writer.WriteVarUInt(dirty_);
  for (const auto* field : fields_) {
    if (dirty_ & (uint64_t{1} << field->bit())) field->Write(writer);
  }
}

// Values applied before a fault stay applied.
bool NetworkBehaviour::ReadFullState(NetworkReader& reader, const CallContext& context) {
  for (auto* field : fields_) {
    if (!field->Apply(reader, context)) return false;
  }
  return true;
}

bool NetworkBehaviour::ReadDelta(NetworkReader& reader, const CallContext& context) {
  const uint64_t mask = reader.ReadVarUInt();
  if (reader.Failed()) return false;
  uint64_t known = 0;
  for (const auto* field : fields_) known |= uint64_t{1} << field->bit();
  // Checked before any value is applied, because the size of an unknown field's value is not
  // known. Fields 0, 1 and 3 make known 11, so a mask of 4 is refused.
  if (mask & ~known) {
    reader.Fail("dirty mask has bits of no field");
    return false;
  }
  for (auto* field : fields_) {
    if ((mask & (uint64_t{1} << field->bit())) && !field->Apply(reader, context)) return false;
  }
  return true;
}

}  // namespace net
