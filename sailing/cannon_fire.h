#pragma once
// Cannon fire and targeting. The local player switches an attack state on;
// while it is on and a target is chosen, the local ship's per-frame routine
// asks the server for a shot at the ship's attack interval. The server
// decides everything about the shot and tells every client of each
// cannonball through one broadcast on the firing ship, which shows the
// projectile, a muzzle flash, a "+N" text for stolen health and, when the
// local ship is hit, the attacker panel.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class GameManager;
class Player;

// The game-wide controller's attack controls.
void Saldir(GameManager& gm);
void SaldiriDurdur(GameManager& gm);
// Show the cannon's and the rockets' automatic fire as on or off.
void SaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu);
void RoketSaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu);

// The two auto-fire checks of the local ship's per-frame routine, cannon
// first: each sends its shot once the target, the attack state and the
// interval allow.
void CannonAutoFireCheck(Player& ship);
void RocketAutoFireCheck(Player& ship);

// What GameManager holds for the attack controls: the mobile attack and
// rocket buttons' images (each with its label as first child), the mobile
// stop button, and the local "+N" text.
class CannonControls : public engine::Component {
 public:
  static CannonControls* Of(const GameManager& gm);

  engine::Ref<engine::Image> otomatikGulleMobilImage;
  engine::Ref<engine::Image> otomatikRoketMobilImage;
  engine::Ref<engine::GameObject> mobilSaldirDurdurButton;
  engine::Template pozitifTextLocalObje;
};

// A feature component of every ship object: the cannon's state, its request
// and replies, and the cannonball broadcast that runs on each client's copy
// of the firing ship.
class CannonFire : public engine::Component {
 public:
  // The wait before the interval ends at which the request may leave.
  static constexpr float kLead = 0.3f;
  // On the team map no wait is longer than this, whatever the interval.
  static constexpr float kTeamMapInterval = 2.5f;
  static constexpr float kRocketInterval = 9;
  // While an acknowledgement is outstanding the request goes again at most
  // this often, in place of every frame.
  static constexpr double kResendAfter = 0.1;
  static constexpr float kFlashTime = 1;

  static void RegisterCalls(net::RemoteCalls& calls);

  // Switches the cannon attack state, unless the anti-macro check is due.
  void Saldir(bool saldiridurumukontrol);
  void CannonCheck();
  void RocketCheck();
  // The rocket's acknowledgement arrived: the next request waits for its
  // interval again, not for the resend delay.
  void RocketAnswered() { rocketAskedAt_ = -1; }

  // Requests; their bodies are the server's.
  void gulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t gulleid);

  // Owner replies.
  void GulleYaratGeriDonus();
  void OyuncununElitGullesiBitti();
  void KalkanVerileriniGuncelle(int32_t kalkanadet);
  void OyuncuyaElitPuanEkleGeriDonus(int32_t gelenElitPuan);
  void SavasYasakliBolgeUyarisi();

  // Broadcast on the firing ship: one cannonball on every client.
  void RpcGulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t gulleid, int32_t hasar, bool barutaktiflikdurumu,
                     bool kalkanaktiflikdurumu, bool kritikgelmedurumu, int32_t calinanCan,
                     engine::Ref<engine::GameObject> SaldiranGemi);

  // The server's own: the damage of a shot, and elite points for a kill.
  void GulleHasarVer(engine::Ref<engine::GameObject>, int32_t, int32_t) {}
  void OyuncuyaElitPuanEkle(int32_t) {}
  // Caps a shot's damage at the target's remaining health; the server's.
  int32_t HasarVerirkenNegatifOlmasin(engine::Ref<engine::GameObject> Hedef, int32_t hasar) const;

  // Selected ammunition, 0 to 7.
  int32_t seciligulleid = 0;
  // Game time of the last acknowledged shot.
  float sonsaldirilanzaman = 0;
  int32_t oyuncukalkanadet = 0;
  // The ship's projectile templates by projectile index.
  std::vector<engine::Template> gulleler;

 private:
  Player* Ship() const;
  void ShowCannonball(const engine::Ref<engine::GameObject>& Hedef, int projectile, int32_t hasar, bool barut,
                      bool kalkan, bool kritik);
  void MuzzleFlash(Player& shooter);
  engine::Routine AtesEfektiniKapat(engine::Ref<engine::GameObject> flash);

  // Game time the unanswered request went at, while one is outstanding.
  double cannonAskedAt_ = -1;
  double rocketAskedAt_ = -1;
};

// The projectile a broadcast shows: some ship models draw their own balls.
int ProjectileIndex(int gulleid, int hangiGemi);
// The "+N" of health gained: stolen by a shot, or healed.
std::string HealthGainText(int64_t amount);
// Every shot at the local ship opens the panel of the ship that fired it.
void OpenAttackerPanelIfAtLocalShip(GameManager& gm, const Player& shooter, const engine::Ref<engine::GameObject>& Hedef,
                                    const engine::Ref<engine::GameObject>& SaldiranGemi);
// A shot shows when its target still exists and the cannonball option
// lets it.
bool ShotVisible(const GameManager& gm, const Player& shooter, const engine::Ref<engine::GameObject>& Hedef);
// With the cannonball option on, only shots by or at the local ship show.
bool ShotShows(bool gulleMod, bool targetIsLocalPlayerShip, bool shooterIsLocal);

}  // namespace game
