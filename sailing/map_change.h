#pragma once
// Leaving a map: through a portal, whose zone shows the map-change button
// while the local ship lies in it, or by a countdown teleport, which the
// server counts down while the ship stays out of combat and then tells the
// client which special map to ask to enter. The server decides where the
// ship lands; the client keeps its route, camera and coordinate in step.
#include <cstdint>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class BoxCollider;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class Player;

// Use the portal the ship is at: the map-change button and key.
void HaritaDegistir(GameManager& gm);
// Start a countdown teleport to a map, and end it on the client.
void HaritaTeleportGiris(GameManager& gm, int gelenHarita);
void HaritaTeleportCancel(GameManager& gm);

// What GameManager holds for leaving a map.
class MapChangeScreens : public engine::Component {
 public:
  static MapChangeScreens* Of(const GameManager& gm);

  engine::Ref<engine::GameObject> HaritaDegisButon;
  engine::Ref<engine::GameObject> teleportArayuz;
  engine::Ref<engine::Text> haritaTeleportSayacText;
  // The special maps' counter, cleared on arrival through a portal.
  engine::Ref<engine::Text> AmiralSayacText;
};

// A feature component of every ship object: the portal test on trigger
// contact, the portal and teleport requests and replies, and the requests
// for the special maps that a teleport's end sends.
class ShipMapChange : public engine::Component {
 public:
  static constexpr float kMoveBanTime = 5;

  static void RegisterCalls(net::RemoteCalls& calls);

  void Awake() override;
  void OnTriggerEnter(engine::BoxCollider& other) override;
  void OnTriggerExit(engine::BoxCollider& other) override;

  // Requests; their bodies are the server's.
  void HaritaDegistir();
  void HaritaTeleportKontrol(int32_t gelenHarita);
  void HaritaTeleportIptalKontrol();
  void BaskinHaritasiGeriDon(int32_t gelenYetki);
  void RaidHaritaHaritaDegistir(int32_t hangiBonusHarita);
  void SkullAndBonesHaritaHaritaDegistir();
  void BonusHaritaHaritaDegistir(int32_t hangiBonusHarita);

  // Owner replies.
  void IsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum);
  void HaritaTeleportSayacDonus(int32_t gelenSure);
  void HaritaTeleportEtDonus(int32_t gelenHarita);
  void HaritaTeleportIptalDonus();

  // Called by name, 5 s after a move, to lift the movement ban.
  void HareketEtmeYasagiKaldir();

  // The server's: the map of the pending countdown teleport and the time of
  // the last one.
  int32_t hangiHaritayaTeleportEdilecek = 0;
  float haritaTeleportZamani = 0;

 private:
  Player* Ship() const;
  // Only the local ship's contacts show the button.
  bool IsLocalShip() const;
};

}  // namespace game

namespace game {

// The server's countdown rule, which the client never runs. The count
// begins at kTeleportCountdown and steps once a second.
inline constexpr int kTeleportCountdown = 15;
inline constexpr int kTeleportShortCountdown = 3;
enum class TeleportStep {
  // Count on: tell the client the new count.
  Count,
  // A recent hit aborts the countdown.
  Cancel,
  // Tell the client to enter the map, then close its panel.
  Teleport,
  // The count ran out on a ship that may not go (hit 10 to 15 s back, or not
  // signed in): only close the panel.
  Close,
};
// One second of the countdown; `count` is the count before it and is
// lowered unless the step cancels.
TeleportStep TeleportCountdownStep(int& count, float sinceLastDamage, bool signedIn);

// Player::HaritaDegistirLocal: the ship stops where it is while the server
// moves it: its queued points and waypoints are dropped and the route search
// stops, so no later leg sets it sailing again. The quit countdown uses it
// too.
void HaritaDegistirLocal(Player& ship);

}  // namespace game
