#include "app/client_scene.h"

#include <memory>

#include "engine/scene.h"
#include "net/multiplex_transport.h"
#include "net/network_manager.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"
#include "scene/core.h"

namespace app {
namespace {

std::unique_ptr<net::Transport> TransportFor(const ServerEntry& entry) {
  std::unique_ptr<net::Transport> transport;
  if (entry.transport == TransportKind::Tcp) {
    transport = std::make_unique<net::TcpTransport>();
  } else {
    transport = std::make_unique<net::UdpTransport>();
  }
  transport->SetPort(entry.port);
  auto multiplex = std::make_unique<net::MultiplexTransport>();
  multiplex->Add(std::move(transport));
  return multiplex;
}

}  // namespace

void LoadClientScene(engine::Scene& scene, const Config& config) {
  net::NetworkManager* manager = nullptr;
  scene.Load([&manager](engine::Scene& s) {
    game::RegisterCoreTemplates(s);
    game::SceneBuilder b(s);
    game::BuildCoreScene(b);
    manager = &b.Add<net::NetworkManager>("NetworkManager", nullptr);
  });
  const ServerEntry& entry = config.servers[0];
  manager->networkAddress = entry.address;
  manager->SetTransport(TransportFor(entry));
  manager->StartClient();
}

}  // namespace app
