#pragma once
// The chests that float on the sea maps. The server places, opens and
// removes them; a client picks the model a chest shows, decides once whether
// the assistant captain can find it, and writes what the opener received.
#include <cstdint>
#include <string>
#include <string_view>

#include "net/network_behaviour.h"
#include "net/remote_calls.h"
#include "net/sync_var.h"

namespace net {
class NetworkConnection;
}

namespace game {

class GameManager;

// How a chest kind behaves on the client.
struct ChestKind {
  std::string_view wireClass;
  // The model holder's child to show: none, the synchronised tier, or one
  // each client draws from 0 to 4.
  enum class Model { Own, Tier, Drawn } model;
  // The box collider: enabled while the assistant captain runs at start,
  // or removed.
  bool captainCollider;
  int headTextId;      // the logbook line's first words
  bool tracker;        // refreshes the side menu's quest tracker
  bool antiMacroCount; // counts one pickup
  bool eventBuffLine;  // TextId 572 gets a line without the amount
};

// The standard chest's tier from the set-up's roll: below 60, up to 96, above.
int ChestTier(int gelennpcid);
// "<head> <amount> <b><item></b>", the amount plain or grouped by ".".
std::string ChestRewardLine(std::string_view head, std::string_view amount, std::string_view item);

// What the four chest classes with an own reply share.
class ChestBase : public net::NetworkBehaviour {
 public:
  explicit ChestBase(const ChestKind& kind) : kind_(kind) {}
  std::string_view WireClass() const override { return kind_.wireClass; }
  const ChestKind& kind() const { return kind_; }

  void Start() override;

  std::string SandikName;
  int32_t Sandikharita = 0;

 protected:
  // The reply's steps, in order: hotbar and wallet, the line, the tracker,
  // the pickup count.
  void ShowReward(int32_t deger1, int32_t deger2);
  // The tier or drawn model; -1 for a chest that shows its own.
  virtual int ModelIndex() { return -1; }

 private:
  const ChestKind& kind_;
};

template <class Self>
class ChestClass : public ChestBase {
 public:
  ChestClass() : ChestBase(Self::Kind()) { net::RegisterCallsOnce<Self>(); }

  // Sent to the opener's connection, on the chest itself.
  void SandikDonus(net::NetworkConnection* /*target*/, int32_t deger1, int32_t deger2) { ShowReward(deger1, deger2); }

  static void RegisterCalls(net::RemoteCalls calls) {
    calls.Reply<&Self::SandikDonus>(Self::Kind().wireClass, "SandikDonus", net::GivenHash(Self::kSandikDonusHash));
  }
};

class SandikKontrol final : public ChestClass<SandikKontrol> {
 public:
  static constexpr uint32_t kSandikDonusHash = 0xdabbacfa;
  static const ChestKind& Kind();
  // Server set-up, before the spawn: name, tier roll (0 to 99), map.
  void DegiskenleriAyarla(const std::string& gelengeminame, int gelennpcid, int gelenharitakac);
  // The opening routine and the touch are the server's.
  void SandikAc(engine::GameObject* /*oyuncu*/) {}

  net::SyncVar<int32_t> sandikID{this, 0, 0};

 private:
  int ModelIndex() override { return sandikID.get(); }
};

class EventSandikKontrol final : public ChestClass<EventSandikKontrol> {
 public:
  static constexpr uint32_t kSandikDonusHash = 0x41567b22;
  static const ChestKind& Kind();
  void DegiskenleriAyarla(const std::string& gelengeminame, int gelennpcid, int gelenharitakac);
  void SandikAc(engine::GameObject* /*oyuncu*/) {}
};

class XmasEventSandikKontrol final : public ChestClass<XmasEventSandikKontrol> {
 public:
  static constexpr uint32_t kSandikDonusHash = 0x1cc2c3b3;
  static const ChestKind& Kind();
  void DegiskenleriAyarla(const std::string& gelengeminame, int gelennpcid, int gelenharitakac);
  void SandikAc(engine::GameObject* /*oyuncu*/) {}

  // Drawn by each client for itself; not synchronised.
  int sandikID = 0;

 private:
  int ModelIndex() override;
};

class ServetSandigi final : public ChestClass<ServetSandigi> {
 public:
  static constexpr uint32_t kSandikDonusHash = 0xdde983f5;
  static const ChestKind& Kind();
  void SandikAc(engine::GameObject* /*oyuncu*/) {}
};

// The pirate chest's reply is the ship's own (`ShipPirateChest`).
class KorsanSandigiKontrol final : public ChestBase {
 public:
  KorsanSandigiKontrol() : ChestBase(Kind()) {}
  static const ChestKind& Kind();
  void DegiskenleriAyarla(const std::string& gelengeminame, int gelenharitakac);
  void SandikAc(engine::GameObject* /*oyuncu*/) {}
};

// A feature component of every ship object: the pirate chest's reply.
class ShipPirateChest : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);
  // Amount, item TextId, and whether the player holds a Pirate Key.
  void KorsanSandikAcDonus(int32_t deger1, int32_t deger2, bool gelenDeger);
};

// Registers the chest classes' own calls.
void RegisterChestCalls();

}  // namespace game
