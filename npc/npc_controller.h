#pragma once
// The NPC controller: the one component core of every computer-controlled
// ship and creature the server spawns. The display half runs on every
// client: name label, health bar, route sailing, heading pictures, burning,
// sinking, cannonballs, the kill's reward line and effect. The server half
// (level set-up, damage, death, revival, combat timer) runs only on the
// server's instance; nothing in the client calls it. Each class is its
// NpcKind row (npc_kinds.cpp) and its own wire class (npc_classes.h).
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/target_kinds.h"
#include "engine/assets.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "net/network_connection.h"
#include "net/sync_var.h"
#include "npc/npc_kind.h"
#include "npc/npc_route.h"
#include "sailing/damage_cap.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Label;
class Slider;
class SpriteRenderer;
class Tilemap;
class Transform;
}  // namespace engine

namespace game {

class Player;

inline constexpr std::string_view kNpcSlider = "OyuncuCanvas/OyuncuAdBilgileri/Slider";
inline constexpr std::string_view kNpcFill = "OyuncuCanvas/OyuncuAdBilgileri/Slider/Fill Area/Fill";
inline constexpr std::string_view kNpcNameLabel = "OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi";
inline constexpr std::string_view kNpcBurning = "default/gemiyan";
// Every player ship carries it.
inline constexpr std::string_view kShipTag = "oyuncunick";

// The bar's colours.
inline constexpr engine::Color kNpcBarGreen{0.35f, 1, 0, 1}, kNpcBarYellow{1, 1, 0, 1}, kNpcBarRed{1, 0, 0, 1};

// 0 when x and y both grow, 1 when x falls and y grows, 2 when x grows and y
// falls, 3 otherwise (a zero component included).
int HeadingIndex(engine::Vector3 direction);
// The NPC reward line: TextId 200's head with the name in bold, one space,
// then each amount with its word, joined by ", ".
std::string NpcRewardLine(std::string_view head, std::string_view name,
                          const std::vector<std::pair<std::string, std::string>>& items);

// The health bar's fill by the share of the maximum left, compared as
// floats: green above half, red below a quarter, yellow below half;
// nothing at exactly half, which keeps the colour shown.
std::optional<engine::Color> NpcBarColour(int32_t Can, int32_t most);

// An NPC's or tower's cannonball from `shooter` toward `Hedef`; nothing
// without a target.
void LaunchNpcCannonball(engine::Component& shooter, const engine::Template& gulle, engine::Ref<engine::GameObject> Hedef,
                         int32_t verilenhasar, bool kalkanaktiflikdurumu);

// The bonus room's wave counter after `toplamKesilenGemi` ships: nine waves
// of five, then the single boss.
std::string BonusWaveCounter(int32_t toplamKesilenGemi, std::string_view wave);

class NpcController : public net::NetworkBehaviour, public ControllerHealth, public TargetAvatarFacts {
 public:
  static constexpr float kSpeed = 5;
  static constexpr float kSinkFirstWait = 1, kSinkSecondWait = 1.75f;
  static constexpr float kKillEffectScale = 8, kKillEffectTime = 2;
  static constexpr float kArrival = 0.1f;
  static constexpr float kDeathWait = 3, kAfterRevival = 1, kCombatWindow = 10;
  static constexpr int kPlacementDraws = 100;
  // The special bosses look for the local ship this often, this near.
  static constexpr float kBossNearbyEvery = 1.75f, kBossNearbyRange = 3000;

  explicit NpcController(const NpcKind& kind);
  const NpcKind& kind() const { return kind_; }
  std::string_view WireClass() const override { return kind_.wireClass; }

  // Synchronised fields; the optional ones exist where the class has them,
  // each at its class's bit.
  net::SyncVar<int32_t> Can;
  net::SyncVar<int32_t> maxCan;
  std::optional<net::SyncVar<int32_t>> npcid;
  std::optional<net::SyncVar<engine::Vector3>> gidileceksonkonum;
  std::optional<net::SyncVar<bool>> savasdurumukontrolsayacbaslatildi;
  // The bosses' synchronised destination, `gidilecekkonum` on the wire; its
  // handler copies it into gidilecekkonum, the point the movement step sails to.
  std::optional<net::SyncVar<engine::Vector3>> syncGidilecekkonum;

  int32_t CurrentCan() const override { return Can.get(); }
  int AvatarNpcId() const override { return NpcIDCek(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Change handlers.
  void SyncGemiyiKonumaYolla(engine::Vector3 oldvalue, engine::Vector3 newvalue);
  void SavasDurumuKontrolSayacDurum(bool oldvalue, bool newvalue);
  void SyncGemiyiHareketEttir(engine::Vector3 oldvalue, engine::Vector3 newvalue);

  // Display half.
  void GemiHareketEtsinSunucu();
  // The bosses' straight line to gidilecekkonum.
  void GemiHareketEtsinLocal();
  // The special bosses' check for the local ship nearby.
  engine::Routine HaritadamiBak();
  void ChangeSpriteByDirection(engine::Vector3 direction);
  void ChangeSprite(const engine::Sprite& newSprite);
  void NpcBilgileriniEslestir();
  void HealthBarRule();
  void GemiYak();
  engine::Routine GemiBatir();
  int NpcIDCek() const { return npcid ? npcid->get() : 0; }
  bool IsWalkable(engine::Vector3Int position) const;
  void MoveToTarget(engine::Vector3Int newTarget);
  void sunucugemigezdir(engine::Vector3Int gridPosition);

  // What the remote calls of every class do on arrival.
  void ShowCannonball(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar, bool kalkanaktiflikdurumu);
  void ShowReward(const std::string& name, const std::vector<std::string>& amounts);
  void ShowKillCounter(int32_t gelenSayac);
  void ShowKillEffect(engine::Ref<engine::Transform> myShiptransform);

  // Server half.
  void DegiskenleriAyarla(const std::string& gelengeminame, float gelenYuzdelikOran, int gelennpcid,
                          int gelenharitakac);
  void NpcninSeviyesiniAyarla();
  void NpcninCaniniAzalt(int32_t gelenHasar);
  void SonSaldiranOyuncuDegerAta(engine::Ref<engine::GameObject> gelenObje);
  void GulleHasarVer(engine::Ref<engine::GameObject> Hedef, int32_t verilenhasar);
  engine::Routine GemiOldur();
  // The combat timer: a fresh routine per 10 s cycle, or one routine
  // looping (the Yeni form); the class's row says which its attack starts.
  engine::Routine SavasDurumuKontrolSayaci();
  engine::Routine SavasDurumuKontrolSayaciYeni();
  void StartCombatTimer();
  // A boss's set-up on a fresh instance: name, level, reward kind and map,
  // then its stats and full health; no factor is drawn.
  void SetUpBoss(const std::string& gelengeminame, int gelennpcid, int gelenadmiralid, int gelenharitakac);
  void NpcyiYenile();
  // The server's own, outside the client.
  void Saldir() {}
  void OdulVer() {}
  void NpcSpawn() {}
  // The server's world: its tilemap and how it removes a dead object.
  std::shared_ptr<engine::Tilemap> serverTilemap;
  std::function<void(NpcController&)> destroyOnServer;
  // Placement after revival; a server tells its clients anew.
  std::function<void(NpcController&)> revived;
  // A boss's kill, after every ship was handed to the reward step.
  std::function<void(NpcController&)> bossKilled;

  // Display fields.
  engine::Template gulle;
  std::array<engine::Sprite, 4> gemiSprites{};
  std::array<engine::Sprite, 4> gemiSpritesKirik{};  // the template's own damaged set
  std::shared_ptr<engine::Tilemap> tilemap;
  NpcRoute route;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Slider> canslider;
  engine::Ref<engine::Image> canImage;
  std::string gemiadioyuncularacik;
  float hiz = kSpeed;
  bool gemiOldumu = false;
  bool npcgemiyaniyor = false;
  engine::Vector3 gidilecekkonum;

  // Server fields.
  engine::Vector3 haritaOrtaNoktasi;
  engine::Ref<engine::GameObject> sonsaldiranoyuncu;
  engine::Ref<Player> sonsaldiranoyuncuscript;
  std::string geminame;
  float sonsaldirilanzaman = 0;
  float yuzdelikOran = 1;
  float menzil = 50;
  float saldirihizi = 4;
  int32_t LastHealt = 0;
  int32_t HaritaKac = 0;
  // Whole amounts for the bots and creatures, the reward step's factors for the bosses.
  float tpOdul = 10;
  int32_t paraOdul = 10;
  int32_t inciOdul = 750;
  int32_t bronzOdul = 100;
  int32_t etkinlikPuanOdul = 50;
  int32_t hasar = 10;
  int32_t yapilanBonusHarita = 1;
  // The bosses': BossRewardKind and the values handed to the reward step.
  int32_t Admiralid = 1;
  float elmasOdul = 10;
  float gercekXPOdul = 0;
  std::map<int32_t, int32_t> oyuncuHasarKaydi;

 private:
  void FillPictures(bool damaged);
  const std::vector<engine::Sprite>* PictureTable(bool damaged) const;
  size_t PictureBase(bool damaged) const;
  void ApplyStats(const NpcStatRow& row);
  void ApplyStats(const BossStatRow& row);
  void BossNpcninCaniniAzalt(int32_t gelenHasar);
  // The quiet-window test of both combat timers: true when the flag fell.
  bool CombatEnded();
  bool LocalShipWithin(float range) const;

  const NpcKind& kind_;
  // A client's special boss that looks for the local ship.
  bool watchesLocalShip_ = false;
};

}  // namespace game
