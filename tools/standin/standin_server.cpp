#include "tools/standin/standin_server.h"

#include "core/player.h"
#include "engine/tilemap.h"
#include "engine/game_object.h"
#include "net/multiplex_transport.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"
#include "scene/connection.h"
#include "scene/core.h"
#include "sailing/map_layout.h"
#include "scene/sailing.h"
#include "tools/standin/standin_chat.h"
#include "tools/standin/standin_inventory.h"

namespace standin {
namespace {

std::unique_ptr<net::Transport> Listener(std::unique_ptr<net::Transport> transport, const Listen& at) {
  transport->SetListenAddress(at.address);
  transport->SetPort(at.port);
  return transport;
}

// The networked objects a client talks to: the ship template and the
// account screens' object.
void BuildWorld(engine::Scene& scene) {
  game::RegisterCoreTemplates(scene);
  scene.Load([](engine::Scene& s) {
    game::SceneBuilder b(s);
    game::BuildAccountObject(b);
    BuildServerGameManager(s);
  });
}

}  // namespace

StandinServer::StandinServer(Accounts accounts, const Listen& udp, const Listen& tcp, uint8_t startMap)
    : accounts_(std::move(accounts)),
      startMap_(startMap),
      sea_(game::BuildWorldSea()),
      equipment_(std::make_unique<EquipmentStore>()),
      ships_(std::make_unique<ShipStore>()) {
  auto transports = std::make_unique<net::MultiplexTransport>();
  // The listeners are handed over to the multiplexer, which moves into server_ below; udp_ and
  // tcp_ are kept only to ask for the bound ports.
  udp_ = transports->Add(Listener(std::make_unique<net::UdpTransport>(), udp));
  tcp_ = transports->Add(Listener(std::make_unique<net::TcpTransport>(), tcp));
  server_ = std::make_unique<testkit::ScriptedServer>(std::move(transports), BuildWorld);
  // The callback holds this, so the StandinServer must stay at its address while ships can spawn.
  server_->SpawnShipsFrom(std::string(game::kPlayerTemplate), [this](engine::GameObject& ship) { PrepareShip(ship); });
  AnswerSignIn();
  AnswerSignInSequence();
  AnswerMoves();
  AnswerQuit();
  AnswerCombat();
  AnswerChat();
  AnswerEconomy();
  AnswerActiveItems();
  AnswerDeathAndRepair();
  AnswerPortals();
  AnswerSpecialMaps();
  AnswerShipyard();
  AnswerMarkets();
  AnswerFleets();
  SetUpFleetIslands();
  SetUpFleetTowers();
  AnswerTimedEvents();
  AnswerEventPages();
  AnswerCursedCaptain();
  AnswerProgression();
  AnswerSocial();
  AnswerBoards();
  AnswerSeason();
  AnswerAccountScreens();
  AnswerModeration();
}

bool StandinServer::Start() {
  // If the network does not start, nothing is spawned and the caller gets false.
  if (!server_->server().Start()) return false;
  SpawnNpcs();
  SpawnChests();
  RaiseIslandTowers();
  return true;
}

uint16_t StandinServer::UdpPort() const { return udp_->BoundPort(); }
uint16_t StandinServer::TcpPort() const { return tcp_->BoundPort(); }

void StandinServer::Frame(double dt) {
  // Runs before the other steps, so a ship whose quit is confirmed is disconnected before NPCs and
  // towers take their turn.
  CloseConfirmedQuits();
  NpcFrame();
  AuctionFrame();
  ClaimIslands();
  TowerFrame();
  EventFrame();
  ChestFrame();
  server_->Frame(dt);
}

void StandinServer::PrepareShip(engine::GameObject& ship) const {
  auto* player = ship.GetComponent<game::Player>();
  if (!player) return;
  // The position and harita below both come from startMap_, and must agree. Can and MaksCan get
  // the same value, so a ship starts at full health.
  ship.transform().SetPosition(SpawnPoint(startMap_));
  player->hiz.Set(shipSpeed_);
  player->MaksCan.Set(shipHealth_);
  player->Can.Set(shipHealth_);
  player->harita.Set(startMap_);
  player->hangiGemi.Set(kShipModel);
}

}  // namespace standin
