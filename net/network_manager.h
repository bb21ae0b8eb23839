#pragma once
// The layer's manager: one component in the scene that owns the transport,
// runs the client (and, in a server program, the server) every frame, and
// offers the hooks a game's connection manager overrides. Every default is
// what the layer does when the hook is not overridden; an override calls the
// base to keep it.
#include <memory>
#include <string>

#include "engine/component.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/transport.h"

namespace net {

class NetworkManager : public engine::Component {
 public:
  NetworkManager();
  ~NetworkManager() override;

  // The manager of a scene, the one instance game code reaches.
  static NetworkManager* ForScene(const engine::Scene& scene);

  std::string networkAddress = "localhost";
  std::string playerTemplate;

  Transport& transport() { return *transport_; }
  // Replaces the transport while nothing runs on it.
  void SetTransport(std::unique_ptr<Transport> transport);

  void StartClient();
  // Reported to OnClientDisconnect like a loss when the client was active.
  void StopClient();
  bool StartServer();
  void StopServer();
  NetworkClient* client() const { return client_.get(); }
  NetworkServer* server() const { return server_.get(); }
  bool clientActive() const { return client_ && client_->active(); }
  bool serverActive() const { return server_ && server_->active(); }

  // Hooks, in the order a connection manager overrides them. Start and
  // OnApplicationQuit are the engine's; the default on quit stops both sides.
  void Start() override {}
  void OnApplicationQuit() override;
  // Server side, a client's connection was lost: its objects are destroyed.
  virtual void OnServerDisconnect(NetworkConnection& connection);
  // Ready, and ask the server for the player object.
  virtual void OnClientConnect();
  virtual void OnClientDisconnect() {}
  virtual void OnStartServer() {}
  virtual void OnStartClient() {}

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<NetworkClient> client_;
  std::unique_ptr<NetworkServer> server_;
};

}  // namespace net
