/*
 * Takes the server's frames apart and applies their messages to the scene's objects. A frame is
 * parsed whole before its first message is handled, so a malformed one changes no object. The
 * messages then run in list order, because a spawn must enter its object in spawned_ before later
 * messages can find it by network id. Component state comes in sized blocks, each read through a
 * reader of its own, so one component's bad block does not shift the next one's.
 */
#include "engine/log.h"
#include "net/network_client.h"

namespace net {
namespace {

std::string ObjectText(uint32_t netId) { return "object " + std::to_string(netId); }

}  // namespace

void NetworkClient::TransportData(std::span<const uint8_t> frame) {
  if (!connection_) return;
  std::string error;
  auto messages = ParseFrame(frame, error);
  if (!messages) {
    Fail("a malformed frame (" + error + ")");
    return;
  }
  for (const auto& message : *messages) {
    // Tested again before each message, since handling the previous one may have ended the
    // connection that the next line dereferences.
    if (!connection_) return;
    connection_->lastMessageTime_ = scene_.time().timeAsDouble();
    Handle(message);
  }
}

void NetworkClient::Handle(const Message& message) {
  std::visit(
      [this](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        // A kind without its own overload would convert back to Message and land in this function
        // again without end. A new server message therefore needs both an overload and a place in
        // this list.
        if constexpr (std::is_same_v<T, SpawnMessage> || std::is_same_v<T, DestroyMessage> ||
                      std::is_same_v<T, StateMessage> || std::is_same_v<T, RemoteCallMessage> ||
                      std::is_same_v<T, PongMessage>) {
          Handle(m);
        } else {
          Fail("a message only a client sends");
        }
      },
      message);
}

// On a new object the creation step has run inside Instantiate; the state
// and its change handlers follow here; the start step comes with the next
// frame, so it sees the received values.
void NetworkClient::Handle(const SpawnMessage& m) {
  // Zero marks an object that is not spawned, so it cannot serve as an id.
  if (m.netId == 0) {
    engine::Log::Error("Spawn without a network id ignored.");
    return;
  }
  // A repeated spawn of a known id makes no second object; it goes straight on to renew the
  // ownership flags and the full state.
  NetworkIdentity* identity = FindSpawned(m.netId);
  if (!identity) {
    if (m.sceneId != 0) {
      identity = FindSceneObject(m.sceneId);
      if (!identity) {
        engine::Log::Error("Spawn of scene object " + std::to_string(m.sceneId) + ": no such object here.");
        return;
      }
    } else {
      if (!scene_.templates().Has(m.templateName)) {
        engine::Log::Error("Spawn of " + ObjectText(m.netId) + ": no template \"" + m.templateName + "\".");
        return;
      }
      engine::GameObject* object = scene_.Instantiate(m.templateName, m.position);
      identity = object ? object->GetComponent<NetworkIdentity>() : nullptr;
      if (!identity) {
        engine::Log::Error("Spawn of " + ObjectText(m.netId) + ": template \"" + m.templateName +
                           "\" has no network identity.");
        if (object) engine::Destroy(object);
        return;
      }
      identity->templateName_ = m.templateName;
    }
    identity->netId_ = m.netId;
    // This back pointer is what makes the identity's OnDestroy call Forget here.
    identity->client_ = this;
    spawned_[m.netId] = identity;
  }
  // Set before the state is applied, so change handlers that ask about ownership get the new
  // answer.
  identity->isOwned_ = m.isOwner;
  identity->isLocalPlayer_ = m.isLocalPlayer;
  if (m.isLocalPlayer) {
    localPlayer_ = identity;
  } else if (localPlayer_.get() == identity) {
    // If 7 is the local player, a spawn of 9 without the flag leaves it so; a repeated spawn of 7
    // without the flag clears it.
    localPlayer_.reset();
  }
  ApplyFullState(*identity, m.state);
}

// Blocks carry no index and are matched to components by position, so both sides must hold the
// same components in the same order. A missing block ends the loop; a rejected one costs that
// component alone.
void NetworkClient::ApplyFullState(NetworkIdentity& identity, std::span<const uint8_t> state) {
  NetworkReader blocks(state);
  const CallContext context = Context();
  for (NetworkBehaviour* behaviour : identity.Behaviours()) {
    const auto block = blocks.ReadBytesWithSize();
    if (!block) {
      engine::Log::Error("Full state of " + ObjectText(identity.netId()) + " ends before its " +
                         std::string(behaviour->WireClass()) + " component.");
      return;
    }
    NetworkReader reader(*block);
    if (!behaviour->ReadFullState(reader, context) || !reader.AtEnd()) {
      engine::Log::Error("Full state of " + std::string(behaviour->WireClass()) + " on " +
                         ObjectText(identity.netId()) + " dropped: " +
                         (reader.Failed() ? reader.Error() : "bytes left over") + ".");
    }
  }
}

void NetworkClient::Handle(const DestroyMessage& m) {
  NetworkIdentity* identity = FindSpawned(m.netId);
  if (!identity) return;
  // A scene object is unspawned but not destroyed here, unlike one made from a template.
  const bool sceneObject = identity->sceneId_ != 0;
  Unspawn(*identity);
  if (!sceneObject) engine::Destroy(&identity->gameObject());
}

void NetworkClient::Handle(const StateMessage& m) {
  NetworkIdentity* identity = FindSpawned(m.netId);
  if (!identity) {
    engine::Log::Warning("State for unknown " + ObjectText(m.netId) + " ignored.");
    return;
  }
  NetworkReader blocks(m.delta);
  const CallContext context = Context();
  // Unlike full state, a delta names the component before each block, so unchanged ones can be
  // left out. An unknown index or a cut block ends the message, but blocks already read stay
  // applied.
  while (!blocks.AtEnd()) {
    const uint8_t index = blocks.ReadByte();
    const auto block = blocks.ReadBytesWithSize();
    NetworkBehaviour* behaviour = block ? identity->BehaviourAt(index) : nullptr;
    if (!behaviour) {
      engine::Log::Error("State of " + ObjectText(m.netId) + " dropped: no component " + std::to_string(index) +
                         " or a cut block.");
      return;
    }
    NetworkReader reader(*block);
    if (!behaviour->ReadDelta(reader, context) || !reader.AtEnd()) {
      engine::Log::Error("State of " + std::string(behaviour->WireClass()) + " on " + ObjectText(m.netId) +
                         " dropped: " + (reader.Failed() ? reader.Error() : "bytes left over") + ".");
    }
  }
}

void NetworkClient::Handle(const RemoteCallMessage& m) {
  NetworkIdentity* identity = FindSpawned(m.netId);
  NetworkBehaviour* behaviour = identity ? identity->BehaviourAt(m.componentIndex) : nullptr;
  const CallEntry* entry = registry_.Find(m.callId);
  if (!behaviour || !entry) {
    engine::Log::Warning("Remote call " + std::to_string(m.callId) + " for " + ObjectText(m.netId) + " component " +
                         std::to_string(m.componentIndex) + " dropped: " +
                         (!behaviour ? "no such object or component." : "unknown call id."));
    return;
  }
  // The call id and the component index arrive separately; this test keeps an invoker from being
  // handed a component of another class.
  if (behaviour->WireClass() != entry->className) {
    engine::Log::Warning("Remote call " + entry->className + "::" + entry->method + " arrived for a " +
                         std::string(behaviour->WireClass()) + "; dropped.");
    return;
  }
  NetworkReader reader(m.payload);
  entry->invoker(*entry, *behaviour, reader, Context());
}

void NetworkClient::Handle(const PongMessage& m) {
  // Real time, not game time: a ping stamped 12.00 and answered at 12.08 gives 0.08. A negative
  // sample leaves the last value standing.
  const double sample = scene_.time().realtimeAsDouble() - m.clientTime;
  if (sample >= 0) rtt_ = sample;
}

// Walks the whole hierarchy with a stack of its own. Identities that already have a network id are
// passed over, so one object is not bound twice. The id must not be 0, the default, which would
// match any unspawned identity without a scene id.
NetworkIdentity* NetworkClient::FindSceneObject(uint64_t sceneId) const {
  std::vector<engine::Transform*> pending;
  for (engine::GameObject* root : scene_.RootObjects()) pending.push_back(&root->transform());
  while (!pending.empty()) {
    engine::Transform* t = pending.back();
    pending.pop_back();
    auto* identity = t->gameObject().GetComponent<NetworkIdentity>();
    if (identity && identity->sceneId_ == sceneId && identity->netId_ == 0) return identity;
    for (engine::Transform* child : t->children()) pending.push_back(child);
  }
  return nullptr;
}

}  // namespace net
