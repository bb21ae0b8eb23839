#pragma once
// The towers: the fleet tower a fleet builds around its island on maps 5 to
// 20, the island's trigger that offers the own fleet's leaders the tower
// page, and the team tower of the red-and-blue map 53. Every client shows a
// fleet tower's health bar and its owner label and launches the cannonballs
// the server broadcasts; the server half picks the target, repairs a tower
// left alone for a minute and warns its fleet when it is under attack.
// Towers never move and never sink on a client: the server removes them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/target_kinds.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "net/remote_calls.h"
#include "net/sync_var.h"
#include "sailing/damage_cap.h"

namespace engine {
class BoxCollider;
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace game {

class GameManager;
class Player;

// The owner label's colour tag for an island owned by `owner`: green for
// the own fleet or an ally, red for anyone else; an island nobody holds is
// nobody's friend, so it is red even to a ship without a fleet.
std::string_view TowerOwnerColour(const GameManager& gm, int32_t owner);
// Whether the island trigger offers the tower page: a leader, co-leader or
// officer (rank 1 to 3) of a fleet (FleetId above 0) whose ship is on the
// fleet-island map 5 to 20 that this fleet holds.
bool MayOpenTowerPage(const GameManager& gm, int32_t fleetId, int32_t rank, int map);

class FiloKuleSaldiri : public net::NetworkBehaviour, public ControllerHealth, public TargetAvatarFacts {
 public:
  static constexpr float kWatchStep = 1;
  static constexpr float kRepairAfter = 60;
  static constexpr float kWarningEvery = 180;
  static constexpr float kRemovalWait = 1.5f;
  static constexpr float kRepairStep = 1;
  // Share of the maximum a repair step adds, and at or below which the
  // fleet is warned.
  static constexpr float kRepairShare = 0.00006f;
  static constexpr float kWarnAt = 0.95f;
  static constexpr int kShotsPerTarget = 20;
  // The announcement type "the map is under attack".
  static constexpr int32_t kUnderAttack = 2;

  FiloKuleSaldiri();
  std::string_view WireClass() const override { return "FiloKuleSaldiri"; }
  static void RegisterCalls(net::RemoteCalls calls);

  // Synchronised fields, in wire order.
  net::SyncVar<int32_t> Can{this, 0, 0};
  net::SyncVar<int32_t> MaksCan{this, 1, 0};

  int32_t CurrentCan() const override { return Can.get(); }
  int AvatarMaksCan() const override { return MaksCan.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Cannonball broadcast.
  void RpcGulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar, bool kalkanaktiflikdurumu);

  // Display half.
  void WriteOwnerLabel();
  void HealthBarRule();

  // Server half.
  void DegiskenleriAyarla(int gelenharitakac, int gelenkulekac);
  void SonSaldiranOyuncuDegerAta(engine::Ref<engine::GameObject> newvalue);
  void GulleHasarVer(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar);
  engine::Routine KuleHasarKontrolSayaci();
  engine::Routine TamirDevam();
  engine::Routine KuleOldur();
  void MesajYollandiFalseYap() { MesajYollandi = false; }
  // The server's own damage intake and attack, outside the client.
  void NpcninCaniniAzalt(int32_t) {}
  void Saldir() {}
  // The server's world: its announcement broadcast and how it removes a
  // networked object.
  std::function<void(const std::string& text, int32_t type, int32_t number)> announce;
  std::function<void(FiloKuleSaldiri&)> destroyOnServer;

  // Template data.
  engine::Template gulle;
  int32_t hasar = 0;
  float menzil = 0;
  float saldirihizi = 0;
  std::string gemiadioyuncularacik;

  // Display state.
  engine::Ref<engine::Slider> canslider;
  engine::Ref<engine::Image> canImage;

  // Server state.
  int32_t HaritaKac = 0;
  int32_t kuleKac = 0;
  engine::Ref<engine::GameObject> sonsaldiranoyuncu;
  engine::Ref<Player> sonsaldiranoyuncuscript;
  int32_t kacKezAtesEdecek = 0;
  float kulemizHasarAldi = 0;
  bool TamirBasladi = false;
  bool MesajYollandi = false;
  float sonsaldirilanzaman = 0;
  int32_t verilecekHasar = 0;

 private:
  void Take(engine::Ref<engine::GameObject> newvalue);
  int32_t IslandOwner() const;
};

class SkullFiloKuleSaldiri : public net::NetworkBehaviour {
 public:
  SkullFiloKuleSaldiri();
  std::string_view WireClass() const override { return "SkullFiloKuleSaldiri"; }
  static void RegisterCalls(net::RemoteCalls calls);

  void Start() override;

  void RpcGulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar, bool kalkanaktiflikdurumu);

  void DegiskenleriAyarla(int gelenkulerengi);
  void SonSaldiranOyuncuDegerAta(engine::Ref<engine::GameObject> newvalue);
  void GulleHasarVer(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar);
  void Saldir() {}

  engine::Template gulle;
  int32_t hasar = 0;
  float menzil = 0;
  float saldirihizi = 0;
  uint8_t hangitakim = 0;
  engine::Ref<engine::GameObject> sonsaldiranoyuncu;
  engine::Ref<Player> sonsaldiranoyuncuscript;
};

// The island's trigger near the towers.
class FiloKuleKontrol : public engine::Component {
 public:
  void OnTriggerEnter(engine::BoxCollider& other) override;
  void OnTriggerExit(engine::BoxCollider& other) override;
};

}  // namespace game
