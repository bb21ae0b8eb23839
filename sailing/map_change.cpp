#include "sailing/map_change.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/neighbour_calls.h"
#include "core/player.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "pathfinding/player_route.h"
#include "sailing/map_layout.h"
#include "sailing/map_view.h"
#include "sailing/portals.h"

namespace game {
namespace {

constexpr int kBattleText = 201;
constexpr int kLevelText = 192;

ShipMapChange* MapChangeOf(const GameManager& gm) {
  return gm.MyShip ? gm.MyShip->GetComponent<ShipMapChange>() : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

MapChangeScreens* MapChangeScreens::Of(const GameManager& gm) { return gm.GetComponent<MapChangeScreens>(); }

void HaritaDegistir(GameManager& gm) {
  const MapChangeScreens* screens = MapChangeScreens::Of(gm);
  ShipMapChange* ship = MapChangeOf(gm);
  if (!screens || !ship || !Shown(screens->HaritaDegisButon)) return;
  HaritaDegistirLocal(*gm.MyShip);
  ship->HaritaDegistir();
}

void HaritaTeleportGiris(GameManager& gm, int gelenHarita) {
  ShipMapChange* ship = MapChangeOf(gm);
  if (!ship) return;
  ship->HaritaTeleportKontrol(gelenHarita);
  HaritaDegistirLocal(*gm.MyShip);
  gm.MyShip->HareketEtmekYasak = true;
  if (const MapChangeScreens* screens = MapChangeScreens::Of(gm)) engine::SetActive(screens->teleportArayuz, true);
}

void HaritaTeleportCancel(GameManager& gm) {
  ShipMapChange* ship = MapChangeOf(gm);
  if (!ship) return;
  ship->HaritaTeleportIptalKontrol();
  gm.MyShip->HareketEtmekYasak = false;
  if (const MapChangeScreens* screens = MapChangeScreens::Of(gm)) engine::SetActive(screens->teleportArayuz, false);
}

void ShipMapChange::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipMapChange::HaritaDegistir>("Player", "HaritaDegistir");
  calls.Reply<&ShipMapChange::IsinlandiVeriDonus>("Player", "IsinlandiVeriDonus");
  calls.Request<&ShipMapChange::HaritaTeleportKontrol>("Player", "HaritaTeleportKontrol");
  calls.Request<&ShipMapChange::HaritaTeleportIptalKontrol>("Player", "HaritaTeleportIptalKontrol");
  calls.Reply<&ShipMapChange::HaritaTeleportSayacDonus>("Player", "HaritaTeleportSayacDonus");
  calls.Reply<&ShipMapChange::HaritaTeleportEtDonus>("Player", "HaritaTeleportEtDonus");
  calls.Reply<&ShipMapChange::HaritaTeleportIptalDonus>("Player", "HaritaTeleportIptalDonus");
  calls.Request<&ShipMapChange::BaskinHaritasiGeriDon>("Player", "BaskinHaritasiGeriDon");
  calls.Request<&ShipMapChange::RaidHaritaHaritaDegistir>("Player", "RaidHaritaHaritaDegistir");
  calls.Request<&ShipMapChange::SkullAndBonesHaritaHaritaDegistir>("Player", "SkullAndBonesHaritaHaritaDegistir");
  calls.Request<&ShipMapChange::BonusHaritaHaritaDegistir>("Player", "BonusHaritaHaritaDegistir");
}

void ShipMapChange::Awake() { RegisterInvokable("HareketEtmeYasagiKaldir", &ShipMapChange::HareketEtmeYasagiKaldir); }

Player* ShipMapChange::Ship() const { return GetComponent<Player>(); }

bool ShipMapChange::IsLocalShip() const {
  const GameManager* gm = GameManager::gm.get();
  return gm && gm->MyShip && &gm->MyShip->gameObject() == &gameObject();
}

void ShipMapChange::OnTriggerEnter(engine::BoxCollider& other) {
  const GameManager* gm = GameManager::gm.get();
  if (!IsLocalShip() || !IsPortalTag(other.gameObject().tag())) return;
  if (const MapChangeScreens* screens = MapChangeScreens::Of(*gm)) engine::SetActive(screens->HaritaDegisButon, true);
}

void ShipMapChange::OnTriggerExit(engine::BoxCollider& other) {
  const GameManager* gm = GameManager::gm.get();
  if (!IsLocalShip() || !IsPortalTag(other.gameObject().tag())) return;
  if (const MapChangeScreens* screens = MapChangeScreens::Of(*gm)) engine::SetActive(screens->HaritaDegisButon, false);
}

void ShipMapChange::HaritaDegistir() { SendOnShip<&ShipMapChange::HaritaDegistir>(*this); }
void ShipMapChange::HaritaTeleportKontrol(int32_t gelenHarita) {
  SendOnShip<&ShipMapChange::HaritaTeleportKontrol>(*this, gelenHarita);
}
void ShipMapChange::HaritaTeleportIptalKontrol() { SendOnShip<&ShipMapChange::HaritaTeleportIptalKontrol>(*this); }
void ShipMapChange::BaskinHaritasiGeriDon(int32_t gelenYetki) {
  SendOnShip<&ShipMapChange::BaskinHaritasiGeriDon>(*this, gelenYetki);
}
void ShipMapChange::RaidHaritaHaritaDegistir(int32_t hangiBonusHarita) {
  SendOnShip<&ShipMapChange::RaidHaritaHaritaDegistir>(*this, hangiBonusHarita);
}
void ShipMapChange::SkullAndBonesHaritaHaritaDegistir() {
  SendOnShip<&ShipMapChange::SkullAndBonesHaritaHaritaDegistir>(*this);
}
void ShipMapChange::BonusHaritaHaritaDegistir(int32_t hangiBonusHarita) {
  SendOnShip<&ShipMapChange::BonusHaritaHaritaDegistir>(*this, hangiBonusHarita);
}

void ShipMapChange::IsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum) {
  GameManager* gm = GameManager::gm.get();
  Player* ship = Ship();
  if (!gm || !ship) return;
  if (isinlanmadurumu == 0 || isinlanmadurumu == 2) {
    gm->SonOLayYazdir(ReadText(scene(), isinlanmadurumu == 0 ? kBattleText : kLevelText));
    return;
  }
  if (isinlanmadurumu != 1) return;
  transform().SetPosition(isinlanilankonum);
  ship->gidilecekkonum = isinlanilankonum;
  ship->HareketEtmekYasak = true;
  Invoke("HareketEtmeYasagiKaldir", kMoveBanTime);
  if (auto* view = gm->GetComponent<MapView>()) view->FollowShip(*ship);
  if (const MapChangeScreens* screens = MapChangeScreens::Of(*gm); screens && screens->AmiralSayacText) {
    screens->AmiralSayacText->text.clear();
  }
  KonumunuYazdir(*ship, isinlanilankonum.x, isinlanilankonum.y);
}

void ShipMapChange::HaritaTeleportSayacDonus(int32_t gelenSure) {
  const GameManager* gm = GameManager::gm.get();
  const MapChangeScreens* screens = gm ? MapChangeScreens::Of(*gm) : nullptr;
  if (screens && screens->haritaTeleportSayacText) screens->haritaTeleportSayacText->text = engine::ToText(gelenSure);
}

// Only these maps are entered by a countdown; any other number is the
// server's and is ignored, the cancel reply that follows still closing the
// panel.
void ShipMapChange::HaritaTeleportEtDonus(int32_t gelenHarita) {
  switch (gelenHarita) {
    case 0: BaskinHaritasiGeriDon(0); break;
    case kRaidPvpMap: RaidHaritaHaritaDegistir(kRaidPvpMap); break;
    case kTeamMap: SkullAndBonesHaritaHaritaDegistir(); break;
    case kFirstBonusRoom:
    case kFirstBonusRoom + 1: BonusHaritaHaritaDegistir(gelenHarita); break;
    default: break;
  }
}

void ShipMapChange::HaritaTeleportIptalDonus() {
  if (GameManager* gm = GameManager::gm.get()) HaritaTeleportCancel(*gm);
}

void ShipMapChange::HareketEtmeYasagiKaldir() {
  if (Player* ship = Ship()) ship->HareketEtmekYasak = false;
}

}  // namespace game

namespace game {

TeleportStep TeleportCountdownStep(int& count, float sinceLastDamage, bool signedIn) {
  if (sinceLastDamage < 2) return TeleportStep::Cancel;
  --count;
  if (count > 0) return TeleportStep::Count;
  if (sinceLastDamage < 10) return TeleportStep::Cancel;
  return sinceLastDamage >= 15 && signedIn ? TeleportStep::Teleport : TeleportStep::Close;
}

void HaritaDegistirLocal(Player& ship) {
  if (auto* route = ship.GetComponent<PlayerRoute>()) route->YolAramayiVeYoluDurdur();
  ship.path.clear();
  ship.waypointList.clear();
}

}  // namespace game
