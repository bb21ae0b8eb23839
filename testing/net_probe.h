#pragma once
// Test-only networked classes with a call of every kind and a few
// synchronised fields, for tests of the networking layer and of the scripted
// server. Their wire classes are not the game's.
#include <string>
#include <vector>

#include "engine/scene.h"
#include "net/network_client.h"
#include "net/network_identity.h"
#include "net/remote_calls.h"
#include "net/sync_var.h"

namespace testkit {

using Journal = std::vector<std::string>;

// A test-only networked ship with a request, owner replies and a broadcast.
class Boat : public net::NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Boat"; }
  static void RegisterCalls(net::RemoteCalls calls) {
    calls.Request<&Boat::Steer>("Boat", "Steer");
    calls.Reply<&Boat::Steered>("Boat", "Steered");
    calls.Reply<&Boat::Told>("Boat", "Told");
    calls.Broadcast<&Boat::Shout>("Boat", "Shout");
  }
  Boat() { net::RegisterCallsOnce<Boat>(); }

  void Awake() override { journal.push_back("Awake"); }
  void Start() override { journal.push_back("Start " + name.get()); }

  void Steer(int32_t heading, const std::string& note) { net::SendRequest<&Boat::Steer>(*this, heading, note); }
  void Steered(int32_t heading) { journal.push_back("Steered " + std::to_string(heading)); }
  void Told(net::NetworkConnection*, int32_t textId) { journal.push_back("Told " + std::to_string(textId)); }
  void Shout(const std::string& text) { journal.push_back("Shout " + text); }

  net::SyncVar<int32_t> health{this, 0, 1, &Boat::OnHealth};
  net::SyncVar<std::string> name{this, 1, "", &Boat::OnName};
  Journal journal;

 private:
  void OnHealth(int32_t before, int32_t after) {
    journal.push_back("health " + std::to_string(before) + ">" + std::to_string(after));
  }
  void OnName(const std::string&, const std::string& after) { journal.push_back("name " + after); }
};

// A networked scene object no client owns; its request names the caller.
class Harbour : public net::NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Harbour"; }
  static void RegisterCalls(net::RemoteCalls calls) {
    calls.Request<&Harbour::Moor>("Harbour", "Moor", net::Ownership::None);
  }
  Harbour() { net::RegisterCallsOnce<Harbour>(); }
  void Moor(engine::Ref<engine::GameObject> ship, const std::string& berth) {
    net::SendRequest<&Harbour::Moor>(*this, ship, berth);
  }
};

// The "Boat" template and a "Harbour" scene object with scene id 1.
inline void BuildBoatWorld(engine::Scene& scene) {
  scene.templates().Register("Boat", [](engine::Scene& s) {
    auto* root = s.CreateObject("Boat");
    root->AddComponent<net::NetworkIdentity>();
    root->AddComponent<Boat>();
    return root;
  });
  scene.Load([](engine::Scene& s) {
    auto* harbour = s.CreateObject("Harbour");
    harbour->AddComponent<net::NetworkIdentity>()->SetSceneId(1);
    harbour->AddComponent<Harbour>();
  });
}

}  // namespace testkit
