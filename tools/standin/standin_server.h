#pragma once
// The stand-in server: a development and test stand-in for the game server,
// built on the scripted server. It listens on loopback over UDP and TCP,
// gives every client a ship, signs in the accounts of its accounts file,
// answers the requests of the sign-in sequence with fixed values and sails a
// ship to the cell its click asks for. It decides nothing else.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/maths.h"

#include "testing/scripted_server.h"
#include "tools/standin/accounts.h"
#include "tools/standin/standin_chat.h"

namespace net {
class NetworkConnection;
class Transport;
}  // namespace net

namespace engine {
class Tilemap;
}

namespace game {
class Player;
}

namespace standin {

struct Listen {
  std::string address;
  // 0: a free port, reported once listening.
  uint16_t port = 0;
};

class StandinServer {
 public:
  // The ship of every client, before it signs in.
  static constexpr float kSpeed = 15;
  static constexpr int32_t kHealth = 20000;
  static constexpr uint8_t kMap = 1;
  static constexpr uint8_t kShipModel = 0;
  static constexpr engine::Vector3 kStart{1500, 1500, 0};
  // Every ship is a member of the stand-in's one fleet.
  static constexpr int32_t kFleet = 1;
  // What the sign-in reply tells of every account.
  static constexpr int32_t kLevel = 1;

  // The failure texts the client knows: wrong name or password, and an
  // account that is signed in on another connection.
  static constexpr std::string_view kWrongLogin = "1";
  static constexpr std::string_view kSignedInElsewhere = "2";

  StandinServer(Accounts accounts, const Listen& udp, const Listen& tcp);

  // Both listeners, or false (logged).
  bool Start();
  uint16_t UdpPort() const;
  uint16_t TcpPort() const;
  // One server frame of `dt` seconds.
  void Frame(double dt);

  testkit::ScriptedServer& scripted() { return *server_; }
  const Accounts& accounts() const { return accounts_; }

 private:
  static void PrepareShip(engine::GameObject& ship);
  // The answers (standin_answers.cpp).
  void AnswerSignIn();
  void AnswerSignInSequence();
  void AnswerMoves();
  // The chat (standin_chat.cpp).
  void AnswerChat();
  ServerGameManager* Manager() const;
  template <class F>
  void EachSignedIn(F each) const;
  bool SignedInElsewhere(int32_t playerId, const net::NetworkConnection& from) const;

  Accounts accounts_;
  // The client's sea, for the centre of a cell a click asks for.
  std::shared_ptr<engine::Tilemap> sea_;
  net::Transport* udp_ = nullptr;
  net::Transport* tcp_ = nullptr;
  std::unique_ptr<testkit::ScriptedServer> server_;
  std::unique_ptr<ChatState> chat_ = std::make_unique<ChatState>();
};

}  // namespace standin
