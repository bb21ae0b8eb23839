#pragma once
// The assistant captain plays the local ship on its own: a sensor on the
// ship reports what enters it by target group into 25 candidate slots, and
// one decision loop chooses a target (bosses first), sails to it, switches
// the cannon, repairs when health is low, asks for a revive after death and
// roams when nothing is in reach. It drives the ship through the same
// requests a player's clicks and buttons send. The server says whether the
// player may use it and whether it is on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class BoxCollider;
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class GameManager;
class Player;

// The target groups in the order the sensor tests them; the attacker is no
// sensor group.
enum class TargetGroup { SystemShips, SeaCreatures, Admirals, EventShips, Chests };
std::optional<TargetGroup> TargetGroupOf(const engine::GameObject& object);
bool IsBossTag(const std::string& tag);
// The twenty NPC kinds that may stay the target.
bool IsNpcTag(const std::string& tag);

// What GameManager holds for the assistant captain: its screen, flags,
// candidate list and decision loop.
class AssistantCaptain : public engine::Component {
 public:
  static constexpr int kCandidateSlots = 25;
  // Roaming points drawn per cycle before roaming is skipped until the next:
  // in the bonus rooms no drawn point is ever in reach.
  static constexpr int kRoamDraws = 32;
  static constexpr float kRoamReach = 2000;
  // The wait at the head of every cycle, in game time.
  static constexpr float kCycleWaitMin = 0.75f, kCycleWaitMax = 2;
  // A new search at most this often; the sensor's reports come within the
  // wait after it; the repair loop tests this often.
  static constexpr float kSearchEvery = 1, kSensorWait = 1, kRepairTestEvery = 1;
  // Shares of the maximum health: above the first a search runs, below the
  // second the repair loop keeps pressing.
  static constexpr float kSearchAbove = 0.5f, kRepairBelow = 0.95f;
  // A chest this close is taken.
  static constexpr float kChestReach = 1;
  // With no target, roaming starts when the ship's waypoint lies this close
  // to its destination (the last leg, or arrived) or this far (stale).
  static constexpr float kRoamNear = 30, kRoamFar = 2000;

  static AssistantCaptain* Of(const GameManager& gm);

  // Adds a candidate at the first empty slot, once; a full list ignores it.
  void OyuncuRakipSecDizi(engine::Ref<engine::GameObject> gelenObje);
  // The sensor's report of an object that entered it.
  void SensorReport(engine::Ref<engine::GameObject> o);
  // The candidate to offer: the first boss in slot order, else a random one
  // of the filled slots; none when the list is empty.
  engine::Ref<engine::GameObject> ChosenCandidate() const;
  void EmptyCandidates();
  // A roaming point of the map within reach of `from`, or none when every
  // draw of this cycle fell out of reach.
  static std::optional<engine::Vector3> RoamPoint(int harita, engine::Vector3 from);

  // The screen's buttons and the toggles' change handler.
  void YardimciKaptanBilgiGoster();
  void YardimciKaptanBaslatBitir();
  void YardimciKaptanToggleDegisti();
  // Shows the state reply and starts the decision loop.
  void YardimciKaptanMenuDuzenle(int32_t gelenyardimcikaptan, bool gelenBotDurumu);
  // Starts the decision loop; a running one is stopped first, so that two
  // "on" replies never leave two loops deciding side by side.
  void BotuDevreyeSok();
  int RunningLoops() const { return runningLoops_; }
  // Offers a candidate as the target.
  void OyuncuRakipSecmeyeDegerAta(engine::Ref<engine::GameObject> gelenDeger);
  // The value of the ship's health bar, rounded half to even; 0 when the
  // ship or its bar is missing.
  static int SaldirilacakGemininCanBittimiKontrolEt(const engine::Ref<engine::GameObject>& other);

  bool sistemGemiYardimciKaptan = true;
  bool canavarYardimciKaptan = true;
  bool admiralYardimciKaptan = true;
  bool etkinlikGemiYardimciKaptan = false;
  bool sandikYardimciKaptan = false;
  bool oyuncuYardimciKaptan = false;
  std::array<engine::Ref<engine::GameObject>, kCandidateSlots> secilebilecekGemiler;

  engine::Ref<engine::Toggle> sistemGemiToggle, canavarToggle, admiralToggle, etkinlikGemiToggle, sandikToggle,
      oyuncuToggle;
  // 0 the start/stop button (with its image), 1 and 2 images, 3 the
  // button's label.
  std::vector<engine::Ref<engine::GameObject>> yardimciKaptanObjeler;
  engine::Template yardimciKaptanBot;
  engine::Template yardimciKaptanKalkanEfekt;
  // Game time of the last search for a new target.
  float yardimciKaptanZamanYenileme = 0;

 private:
  enum class Next { Nothing, Search, Repair };
  engine::Routine DecisionLoop();
  // One cycle's decision; what it leaves to the loop's waits.
  Next Decide();
  void Attack(Player& ship, engine::Ref<engine::GameObject> target, bool attacker);
  void Choose();
  // One test of the repair loop: true while it keeps waiting.
  bool RepairStep();
  void ShowOnShip(Player& ship, bool on);
  engine::GameObject* Sensor() const;

  engine::Coroutine loop_;
  int runningLoops_ = 0;
};

// The sensor on the ship while the assistant captain is on: every object
// that enters it is reported.
class OyuncuBotKullanSistem : public engine::Component {
 public:
  void OnTriggerEnter(engine::BoxCollider& other) override;
};

// A feature component of every ship object: the assistant captain's calls
// and its sailing; only the local ship's acts.
class AssistantCaptainCalls : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Sails towards a point as a click there would.
  void YardimciKaptanGemiHareketEttir(engine::Vector3 gelenKonum);
  // Sails to a random point of the map in reach, with no snapping; false
  // when no point was in reach this time.
  bool GemiyiRastgeleHareketEttir();

  // Request; its body is the server's.
  void YardimciKaptanBaslatBitirSunucu();
  // Owner reply: whether the player may use the assistant captain, and
  // whether it is on.
  void YardimciKaptanBilgiGosterDonenVeriSonucu(int32_t gelenyardimcikaptan, bool gelenbotkullanmadurumu);
};

inline constexpr std::string_view kSensorTemplate = "OyuncuBotYardim";
inline constexpr std::string_view kCaptainEffectTemplate = "botkullanimi";

}  // namespace game
