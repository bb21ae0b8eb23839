#pragma once
// Health, death, respawn and repair of player ships. The server decides
// death, revival and every repair tick; the client shows health on each
// ship's bar and the local HUD, burns and sinks the ships, runs the death
// screen with its countdowns, sends the revive and repair requests and
// shows the repair state and ticks on cooldown slot 5.
#include <cstdint>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class Player;

// Shows repair as ready (true) or blocked (false) on its cooldown slot.
void TamirSkillCoolDownAyarla(GameManager& gm, bool gelenDeger);
// The repair button and key.
void GemiyiTamirEt(GameManager& gm);
// The death screen's revive button, and the emergency repair button that
// asks for a quick revive.
void GemiyiDiriltmeIstegiYolla(GameManager& gm);
void GemiyiHizliDiriltmeIstegiYolla(GameManager& gm);

// What GameManager holds for death and repair: the death screen's texts
// (each text's parent is its panel), the emergency repair button, the HUD
// health bar, the explosion template, and whether the local ship is dead.
class RepairScreens : public engine::Component {
 public:
  static RepairScreens* Of(const GameManager& gm);

  // The quick revive is offered again this long after the last one.
  static constexpr float kQuickReviveWait = 300;
  static constexpr int kCountdownSteps = 10;

  bool gemioldumu = false;
  engine::Ref<engine::Text> olumGeriDogSayacText;
  engine::Ref<engine::Text> olumHizliGeriDogSayacText;
  engine::Ref<engine::GameObject> acilOnarimButonu;
  engine::Ref<engine::Slider> MobilCanSlider;
  engine::Ref<engine::Text> MobilCanSliderText;
  engine::Template PatlamaAnimasyonu;
};

// A feature component of every ship object.
class ShipRepair : public engine::Component {
 public:
  static constexpr float kBurningShare = 0.3f;
  static constexpr float kBurnDelay = 0.25f;
  static constexpr float kExplosionScale = 12;
  static constexpr float kExplosionTime = 5;

  static void RegisterCalls(net::RemoteCalls& calls);

  void Awake() override;

  // The change handlers of the ship's health and death state.
  void CanKontrol(int32_t oldvalue, int32_t newvalue);
  void SyncGemiOldumu(uint8_t oldvalue, uint8_t newvalue);

  // The burning and the sinking display are running.
  bool gemiyaniyor = false;
  bool gemibatiyoronline = false;

  // Burning display: 1 on, any other value off.
  void GemiYak(int id);
  // The burning display after a short delay, if the ship still burns then.
  void GecikmeliYak(int id);
  void GemiBatir();
  void GemiCanlandir();
  void GemiSuyunuDuzenle();
  void OlumSayaciBaslat();
  void HizliGeriDonusuAktifEt();
  bool TamirBasladiDegeriniCek() const;

  // Requests; their bodies are the server's.
  void GemiyiDiriltKonum();
  void GemiyiHizliDiriltKonum();
  // Asks the server to start or stop repairing.
  void GemiyiTamireSok();

  // Owner replies.
  void OlDogGeriDonus(engine::Vector3 isinlanilankonum);
  void OlDogHizliGeriDonus();
  void TamirBasladiyaDegerAtaVeriDonusu(bool gelenDeger);
  void GemiyiTamireSokVeriSonucu(int32_t basilacakcan);

 private:
  Player* Ship() const;
  engine::GameObject* Child(const char* path) const;
  void HealthBar(const Player& ship) const;
  void LocalHealth(Player& ship, int32_t oldvalue, int32_t newvalue);
  engine::Routine GecikmeliYakRoutine(int id);
  engine::Routine OlumSayaci(int j);
  engine::Routine HizliOlumSayaci();
};

// The server's repair rule, one step of its routine: every second it tests
// whether the ship sails (which stops a non-premium repair), and every
// fourth second it heals.
struct RepairState {
  int32_t Can;
  int32_t MaksCan;
  float otomatikTamirMiktar;
  bool premium;
  bool sailing;
  float SonHasarAlinanZamani;
  float now;
};
struct RepairStep {
  // Health the tick heals; 0 when it heals nothing.
  int32_t healed = 0;
  // Repairing ends (and the routine with it).
  bool stop = false;
};
// The test of each of the three quiet seconds.
bool RepairStopsWhileWaiting(const RepairState& s);
// The fourth second's tick.
RepairStep RepairTick(const RepairState& s);

}  // namespace game
