/*
 * Ties connections to their player objects through two links, the connection's player_ and the
 * object's owner_. Both are set or cleared before SendSpawn, which reads them to tell the client
 * whether the object is its own and its local player. Adding, replacing and removing all rely on
 * that order.
 */
#include "engine/log.h"
#include "net/network_server.h"

namespace net {

bool NetworkServer::AddPlayerForConnection(NetworkConnection& connection, NetworkIdentity& player) {
  if (connection.identity()) {
    engine::Log::Warning("Connection " + std::to_string(connection.id()) + " already has a player object.");
    return false;
  }
  return ReplacePlayerForConnection(connection, player, false);
}

bool NetworkServer::SpawnAsPlayer(NetworkConnection& connection, NetworkIdentity& player,
                                  std::string_view templateName) {
  if (connection.identity()) {
    engine::Log::Warning("Connection " + std::to_string(connection.id()) + " already has a player object.");
    return false;
  }
  if (player.netId_ != 0) return AddPlayerForConnection(connection, player);
  // Set ahead of Spawn so that the first spawn message already says local player. If Spawn
  // refuses, the link is taken back.
  connection.player_ = &player;
  if (Spawn(player, templateName, &connection)) return true;
  connection.player_.reset();
  return false;
}

bool NetworkServer::ReplacePlayerForConnection(NetworkConnection& connection, NetworkIdentity& player,
                                               bool destroyOld) {
  if (player.server_ != this) {
    engine::Log::Error("A player object must be spawned before it is given to a connection.");
    return false;
  }
  NetworkIdentity* old = connection.identity();
  // An object can be the player of one connection at a time, so any other holder loses it first
  // and is told by a fresh spawn.
  for (auto& [id, other] : connections_) {
    if (other.get() != &connection && other->identity() == &player) RemovePlayerForConnection(*other);
  }
  connection.player_ = &player;
  player.owner_ = &connection;
  // Every ready client already has the object; the owner learns it is now
  // its local player by a fresh spawn of it.
  if (connection.isReady()) SendSpawn(connection, player);
  if (old && old != &player) {
    if (destroyOld) {
      Destroy(*old);
    } else {
      // The old object stays spawned, and the new spawn message tells its former owner that both
      // marks are now false.
      old->owner_ = nullptr;
      if (connection.isReady()) SendSpawn(connection, *old);
    }
  }
  return true;
}

void NetworkServer::RemovePlayerForConnection(NetworkConnection& connection) {
  NetworkIdentity* player = connection.identity();
  if (!player) return;
  connection.player_.reset();
  if (player->owner_ == &connection) player->owner_ = nullptr;
  if (connection.isReady()) SendSpawn(connection, *player);
}

void NetworkServer::DestroyOwnedObjects(NetworkConnection& connection) {
  // Destroy erases from spawned_, so the objects are collected before the first one goes.
  std::vector<NetworkIdentity*> owned;
  for (auto& [netId, ref] : spawned_) {
    if (ref && (ref->owner_ == &connection || connection.identity() == ref.get())) owned.push_back(ref.get());
  }
  for (NetworkIdentity* identity : owned) Destroy(*identity);
}

}  // namespace net
