/*
 * Ties one client and one server to a scene and its frames. Update polls and LateUpdate flushes,
 * so what game code queues between the two leaves in the same frame. Both sides are made at their
 * first start, kept across stops, and discarded when the transport changes or the manager is
 * destroyed.
 */
#include "net/network_manager.h"

#include <map>

#include "engine/game_object.h"
#include "net/multiplex_transport.h"

namespace net {
namespace {

std::map<const engine::Scene*, NetworkManager*>& Managers() {
  static std::map<const engine::Scene*, NetworkManager*> managers;
  return managers;
}

}  // namespace

NetworkManager::NetworkManager() : transport_(std::make_unique<MultiplexTransport>()) {}

NetworkManager::~NetworkManager() = default;

NetworkManager* NetworkManager::ForScene(const engine::Scene& scene) {
  const auto found = Managers().find(&scene);
  return found == Managers().end() ? nullptr : found->second;
}

void NetworkManager::Awake() { Managers()[&scene()] = this; }

void NetworkManager::OnDestroy() {
  StopClient();
  StopServer();
  client_.reset();
  server_.reset();
  const auto found = Managers().find(&scene());
  // A manager that woke later in the same scene has taken over the entry, which must then stay.
  if (found != Managers().end() && found->second == this) Managers().erase(found);
}

void NetworkManager::SetTransport(std::unique_ptr<Transport> transport) {
  // Client and server were built on a reference to the old transport, so both must be gone before
  // it is freed. The next start builds them anew on the new one.
  StopClient();
  StopServer();
  client_.reset();
  server_.reset();
  transport_ = std::move(transport);
}

void NetworkManager::StartClient() {
  if (!client_) {
    client_ = std::make_unique<NetworkClient>(scene(), *transport_);
    // Set before Connect, so no report from the connection can be missed.
    client_->onConnected = [this] { OnClientConnect(); };
    client_->onDisconnected = [this] { OnClientDisconnect(); };
  }
  client_->Connect(networkAddress);
  OnStartClient();
}

void NetworkManager::StopClient() {
  if (client_) client_->Stop();
}

bool NetworkManager::StartServer() {
  if (!server_) {
    server_ = std::make_unique<NetworkServer>(scene(), *transport_);
    server_->onDisconnected = [this](NetworkConnection& connection) { OnServerDisconnect(connection); };
  }
  // Copied at each start; a change made while the server runs waits for the next one.
  server_->playerTemplate = playerTemplate;
  if (!server_->Start()) return false;
  OnStartServer();
  return true;
}

void NetworkManager::StopServer() {
  if (server_) server_->Stop();
}

void NetworkManager::OnApplicationQuit() {
  StopClient();
  StopServer();
}

void NetworkManager::OnServerDisconnect(NetworkConnection& connection) {
  if (server_) server_->DestroyOwnedObjects(connection);
}

void NetworkManager::OnClientConnect() {
  client_->Ready();
  client_->AddPlayer();
}

void NetworkManager::Update() {
  if (serverActive()) server_->Poll();
  if (clientActive()) client_->Poll();
}

void NetworkManager::LateUpdate() {
  if (serverActive()) server_->Flush();
  if (clientActive()) client_->Flush();
}

}  // namespace net
