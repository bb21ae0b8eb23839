#pragma once
// The networked player ship, one per connected player. This header holds its
// nineteen synchronised fields in bit order, their change handlers and the
// values a ship has when it is constructed. The requests and replies of the
// game's features are registered under the wire class "Player" from their
// own folders.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "net/remote_calls.h"
#include "net/sync_var.h"

namespace engine {
class GameObject;
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Player : public net::NetworkBehaviour {
 public:
  Player();

  std::string_view WireClass() const override { return "Player"; }
  static void RegisterCalls(net::RemoteCalls calls);

  // Synchronised fields, in bit order; the server owns their values.
  net::SyncVar<bool> hangitakim{this, 0, false};
  net::SyncVar<uint8_t> gemiOlmeDurumu{this, 1, 0, &Player::SyncGemiOldumu};
  net::SyncVar<uint8_t> hangiGemi{this, 2, 255, &Player::SyncGemiYarat};
  net::SyncVar<int32_t> oyuncununklanid{this, 3, 0, &Player::FleetIdChanged};
  net::SyncVar<int32_t> oyuncununid{this, 4, 0};
  net::SyncVar<int32_t> MaksCan{this, 5, 1};
  net::SyncVar<std::string> klantagi{this, 6, "", &Player::FleetTagChanged};
  net::SyncVar<std::string> rutbe{this, 7, "0"};
  net::SyncVar<std::string> savasrutbe{this, 8, "0"};
  net::SyncVar<float> hiz{this, 9, 0.0f};
  net::SyncVar<int32_t> Can{this, 10, 1, &Player::CanKontrol};
  net::SyncVar<uint8_t> harita{this, 11, 0, &Player::KameraKonumAyarla};
  net::SyncVar<std::string> oyuncuadi{this, 12, "", &Player::SyncOyuncuAdiYazdir};
  net::SyncVar<engine::Vector3> gidileceksonkonum{this, 13, {}, &Player::SyncGemiyiKonumaYolla};
  net::SyncVar<bool> hiztasiaktif{this, 14, false, &Player::SyncHizTasiEfekti};
  net::SyncVar<bool> oyuncuGemiDokunulmaz{this, 15, false, &Player::SyncDokunulmazlik};
  net::SyncVar<int32_t> gemiOzelBirSeyYapti{this, 16, 1, &Player::SyncGemiOzelBirseyYapti};
  net::SyncVar<int32_t> oyuncununkemikguvertesi{this, 17, 0, &Player::SyncOyuncuIdYazdir};
  net::SyncVar<bool> gemibotkullaniyor{this, 18, false, &Player::SyncGemiBotKullanimi};

  // Change handlers, each with (old, new) of its field.
  virtual void SyncGemiOldumu(uint8_t oldValue, uint8_t newValue);
  virtual void SyncGemiYarat(uint8_t oldValue, uint8_t newValue);
  virtual void CanKontrol(int32_t oldValue, int32_t newValue);
  virtual void KameraKonumAyarla(uint8_t oldValue, uint8_t newValue);
  virtual void SyncOyuncuAdiYazdir(const std::string& oldValue, const std::string& newValue);
  virtual void SyncGemiyiKonumaYolla(engine::Vector3 oldValue, engine::Vector3 newValue);
  virtual void SyncHizTasiEfekti(bool oldValue, bool newValue);
  virtual void SyncDokunulmazlik(bool oldValue, bool newValue);
  virtual void SyncGemiOzelBirseyYapti(int32_t oldValue, int32_t newValue);
  virtual void SyncOyuncuIdYazdir(int32_t oldValue, int32_t newValue);
  virtual void SyncGemiBotKullanimi(bool oldValue, bool newValue);

  // Life cycle (player_life_cycle.cpp).
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // On a client's copy of another player's ship: the name plate rebuilt with
  // its fleet tag red for a foreign fleet and green for an allied one, and
  // the plane under it green for the own and allied fleets.
  void ApplyFleetColours();

  // Display hooks (player_display.cpp).
  virtual void ChangeSpriteByDirection(engine::Vector3 direction);
  void ChangeSprite(const engine::Sprite& sprite);
  void GemiDegistiktenSonraEfektKontrolu();
  // Redraws the health bars without a damage effect.
  void CaniGecGuncelle();
  // The server's own setter; nothing on a client calls it.
  void OyuncuDokunulmazlikDegerAta(int32_t) {}

  // Values held from construction; times are seconds of game time, in
  // single precision as the game keeps them.
  // The ship's sprites by heading, normal and damaged.
  std::array<engine::Sprite, 4> gemiSprites;
  std::array<engine::Sprite, 4> gemiSpritesKirik;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  // The model's effect, while the model has one and the option is on.
  engine::Ref<engine::GameObject> ozelGemiEfekt;
  std::deque<engine::Vector3> path;
  // The per-frame movement sails toward gidilecekkonum only while set.
  bool isMoving = false;
  std::vector<engine::Vector3Int> waypointList;
  std::vector<float> oyuncuLagEngelleme = std::vector<float>(160);
  engine::Vector3 gidilecekkonum;
  engine::Vector3 siradakigidilecekkonum;
  float Menzil = 13;
  float SonHasarAlinanZamani = -20;
  // The last NPC, boss or tower that hit the ship, as the server's halves
  // record it.
  engine::Ref<engine::GameObject> sonsaldiranoyuncu;
  // A repair is under way (its feature sets and clears it).
  bool TamirBasladi = false;
  // Automatic cannon and rocket fire are on.
  bool saldiridurumu = false;
  bool roketSaldiriDurumu = false;
  // Non-zero for a premium account.
  int32_t oyuncupremium = 0;
  float clickdelay = 0.5f;
  int32_t oyuncuLeveli = 1;
  int64_t oyuncuelitpuan = 1;
  int32_t baseGuverteTopSayisi = 20;
  int32_t baseYelkenSayisi = 3;
  int32_t baseDirekSayisi = 30;
  int32_t Maxhasar = 2;
  float vurusIhtimali = 1;
  float saldirihizi = 6;
  float oyundancikmakalansure = 15;
  // Each last-use time is minus its skill's cooldown, so the skill is ready
  // at time 0.
  float sonroketatilanzaman = -10;
  float soncanbasilanzaman = -15;
  float sonHizTasiBasilanZaman = -10;
  float sonelmosfireatilanzaman = -20;
  float sonunstoppablebasilanzaman = -120;
  float sonYardimKitiBasilmaZaman = -150;
  std::vector<int32_t> sezonGorevProgress = std::vector<int32_t>(30);

  // Sign-in state: set from the sign-in reply.
  bool GirisYapildi = false;
  int32_t hangiElitGemiKullaniyor = 0;
  int32_t oyuncununklanuyetagid = 0;
  // Set while a quit is asked for; the client never reads it.
  bool HareketEtmekYasak = false;

  // Only the server reads these; a client keeps them as constructed.
  std::string oyuncununipadresi;
  bool OyuncuOyunuKapatmaislemiTamamlandi = false;
  int32_t baseGovdeCan = 20000;
  int32_t baseRoketHasar = 5000;
  float sonYardimCagrisiZaman = -10;
  float oyuncudonmazamani = -5;
  float oyuncubuzhasarzamani = -12;
  float oyuncuelmosfirezamani = -10;
  float hizDegeri = 1;
  float baseYelkenHiz = 15;
  float baseKritikHasar = 1;
  float otomatikTamirMiktar = 0.02f;
  float gemiDirilmeCani = 0.01f;
  float sonaktiflikzamani = 0;

 private:
  void StartOnServer();
  void StartAsLocalShip();
  void StartAsOtherShip();
  void FleetIdChanged(int32_t oldValue, int32_t newValue);
  void FleetTagChanged(const std::string& oldValue, const std::string& newValue);
  engine::GameObject* Child(std::string_view path) const;
  engine::Label* NamePlate() const;
  engine::Label* IdLine() const;
  void ApplyReservedNameRule();
  void ColourRing(bool assistantSails);

  // Another player's ship has run its start step here.
  bool started_ = false;
};

}  // namespace game
