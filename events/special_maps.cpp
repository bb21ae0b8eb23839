/*
 * Takes the local ship to and from the raid, team and bonus maps. A button action looks at the
 * current map, then starts the countdown teleport or sends a return request. The server's three
 * teleport replies share one path: Refused filters the status and writes its text, and Teleported
 * places the ship, the camera and the counter line. Raid entry also needs raidMapAcikmi, which
 * starts false and is set by the answer to RaidKontrol, so that check has to come back open first.
 */
#include "events/special_maps.h"

#include <array>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/neighbour_calls.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "pathfinding/player_route.h"
#include "sailing/map_change.h"
#include "sailing/map_layout.h"
#include "sailing/map_view.h"
#include "settings/key_input.h"

namespace game {
namespace {

// The same text that the status table holds for raid status 2, written here without asking the
// server.
constexpr int kRaidClosedText = 501;
constexpr int kWaveText = 655;
// Inclusive: map 199 still counts as a bonus room, map 200 does not.
constexpr int kLastBonusRoom = 199;
constexpr int kNoText = 0;

// The refusal texts by status, for the raid, team and bonus replies; 0 is
// no text, and a status beyond the table changes nothing.
constexpr std::array<std::array<int, 3>, 9> kStatusTexts = {{
    {201, 201, 201},
    {kNoText, kNoText, kNoText},
    {501, 532, 651},
    {kNoText, kNoText, 652},
    {502, 533, kNoText},
    {kNoText, kNoText, kNoText},
    {507, kNoText, kNoText},
    {kNoText, 500, kNoText},
    {506, 506, kNoText},
}};

// Without a ship the map reads as 0, which is no raid map.
int MapOf(const GameManager& gm) { return gm.MyShip ? gm.MyShip->harita.get() : 0; }

bool OnRaidMap(int map) { return map == kRaidPveMap || map == kRaidPvpMap; }

// The entry buttons work only from a world map.
bool SpecialMapTest(const GameManager& gm) {
  // No ship gives map 0, which would pass the number tests, so the ship is checked separately. Map
  // 99 passes; 51, 52, 53 and anything from 100 up do not.
  const int map = MapOf(gm);
  return gm.MyShip && !OnRaidMap(map) && map != kTeamMap && map < 100;
}

// Null without a ship or without the component, so callers test the result before sending.
ShipSpecialMaps* SpecialMapsOf(const GameManager& gm) {
  return gm.MyShip ? gm.MyShip->GetComponent<ShipSpecialMaps>() : nullptr;
}

}  // namespace

// The open flag is tested before the map, so a closed raid writes its text even on map 53, where
// no teleport could start. With the raid open, a press there does nothing. Missing screens count
// as closed.
void RaidHaritayaGit(GameManager& gm, int haritaID) {
  const SpecialMapScreens* screens = SpecialMapScreens::Of(gm);
  if (!screens || !screens->raidMapAcikmi) {
    gm.SonOLayYazdir(ReadText(gm.scene(), kRaidClosedText));
    return;
  }
  if (SpecialMapTest(gm)) HaritaTeleportGiris(gm, haritaID);
}

void SkullAndBonesHaritayaGit(GameManager& gm) {
  if (SpecialMapTest(gm)) HaritaTeleportGiris(gm, kTeamMap);
}

// Map pieces and free rooms are not checked here; a shortage comes back as status 2 or 3 of the
// bonus reply.
void BonusHaritayaGit(GameManager& gm, int haritaID) {
  if (SpecialMapTest(gm)) HaritaTeleportGiris(gm, haritaID);
}

// On a raid map `yetki` is handed to the countdown as its destination map, for instance 1 from the
// closing broadcast. In a bonus room the same button sends the return request instead, and
// elsewhere it does nothing.
void RaidHaritadanDon(GameManager& gm, int yetki) {
  const int map = MapOf(gm);
  if (OnRaidMap(map)) {
    HaritaTeleportGiris(gm, yetki);
  } else if (map >= kFirstBonusRoom && map <= kLastBonusRoom) {
    if (ShipSpecialMaps* ship = SpecialMapsOf(gm)) ship->BonusHaritaGeriDon();
  }
}

// The map is not tested here: the request goes out from map 3 just as from 53.
void SkullAndBonesHaritadanDon(GameManager& gm) {
  if (ShipSpecialMaps* ship = SpecialMapsOf(gm)) ship->SkullAndBonesHaritasiGeriDon();
}

// The answer arrives later in RaidHaritaAcikmiKontrolDonus; until then the flag keeps its previous
// value.
void RaidKontrol(GameManager& gm) {
  if (ShipSpecialMaps* ship = SpecialMapsOf(gm)) ship->RaidHaritaAcikmiKontrol();
}

// The counts stay strings and are not parsed, so "x7" shows as "x7 / 60". Either label may be
// missing without stopping the other.
void BonusMapArayuzDuzenle(GameManager& gm, const std::string& gelenVirgo, const std::string& gelenLeo) {
  const SpecialMapScreens* screens = SpecialMapScreens::Of(gm);
  if (!screens) return;
  if (screens->bizdekiVirgoBonusMapSayisiText) screens->bizdekiVirgoBonusMapSayisiText->text = gelenVirgo + " / 40";
  if (screens->bizdekiLeoBonusMapSayisiText) screens->bizdekiLeoBonusMapSayisiText->text = gelenLeo + " / 60";
}

std::string BonusDalgaSatiri(int32_t gelenDalga, int32_t gelenGemiMiktari, std::string_view wave) {
  // Widened before the addition, so the largest int32 wave does not overflow.
  const int64_t w = static_cast<int64_t>(gelenDalga) + 1;
  std::string line = std::to_string(w) + ".";
  line.append(wave);
  // Wave index 9 is a single ship, so the count is ignored.
  if (w == 10) return line + " (0 / 1) ";
  // The remainder keeps the sign of the count, as the server's does.
  const int32_t sunk = gelenGemiMiktari == -1 ? 0 : gelenGemiMiktari % 5;
  // -1 shows as 0; otherwise 7 gives 2, 10 gives 0 and -3 stays -3.
  return line + " (" + std::to_string(sunk) + " / 5) ";
}

SpecialMapScreens::SpecialMapScreens() { net::RegisterCallsOnce<SpecialMapScreens>(); }

void SpecialMapScreens::RegisterCalls(net::RemoteCalls calls) {
  calls.Broadcast<&SpecialMapScreens::RaidHaritadanOyunculariAt>("GameManager", "RaidHaritadanOyunculariAt");
}

SpecialMapScreens* SpecialMapScreens::Of(const GameManager& gm) { return gm.GetComponent<SpecialMapScreens>(); }

// Clients get this wherever their ship is, so the map is tested before the countdown to map 1
// starts.
void SpecialMapScreens::RaidHaritadanOyunculariAt() {
  GameManager* gm = GameManager::gm.get();
  if (gm && OnRaidMap(MapOf(*gm))) RaidHaritadanDon(*gm, 1);
}

void ShipSpecialMaps::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipSpecialMaps::SkullAndBonesHaritasiGeriDon>("Player", "SkullAndBonesHaritasiGeriDon");
  calls.Request<&ShipSpecialMaps::BonusHaritaGeriDon>("Player", "BonusHaritaGeriDon");
  calls.Request<&ShipSpecialMaps::RaidHaritaAcikmiKontrol>("Player", "RaidHaritaAcikmiKontrol");
  // The server names the position's type in these three signatures by the
  // full name its platform gives it, so their hashes are the server's.
  calls.Reply<&ShipSpecialMaps::RaidHaritaIsinlandiVeriDonus>("Player", "RaidHaritaIsinlandiVeriDonus",
                                                             net::GivenHash(0x7660c5aa));
  calls.Reply<&ShipSpecialMaps::SkullAndBonesHaritaIsinlandiVeriDonus>(
      "Player", "SkullAndBonesHaritaIsinlandiVeriDonus", net::GivenHash(0xcc2fe2d7));
  calls.Reply<&ShipSpecialMaps::BonusHaritaIsinlandiVeriDonus>("Player", "BonusHaritaIsinlandiVeriDonus",
                                                              net::GivenHash(0xd1f9c7d5));
  calls.Reply<&ShipSpecialMaps::RaidHaritaAcikmiKontrolDonus>("Player", "RaidHaritaAcikmiKontrolDonus");
}

void ShipSpecialMaps::SkullAndBonesHaritasiGeriDon() { SendOnShip<&ShipSpecialMaps::SkullAndBonesHaritasiGeriDon>(*this); }
void ShipSpecialMaps::BonusHaritaGeriDon() { SendOnShip<&ShipSpecialMaps::BonusHaritaGeriDon>(*this); }
void ShipSpecialMaps::RaidHaritaAcikmiKontrol() { SendOnShip<&ShipSpecialMaps::RaidHaritaAcikmiKontrol>(*this); }

// Status 1 is the success. Any other value returns true, even with no text to write: row 5 is
// empty, and -1 and 9 lie outside the table.
bool ShipSpecialMaps::Refused(Kind kind, int32_t status) {
  if (status == 1) return false;
  GameManager* gm = GameManager::gm.get();
  if (gm && status >= 0 && static_cast<size_t>(status) < kStatusTexts.size()) {
    // Kind's order is the column order, so the two must change together: status 2 for Team reads
    // 532.
    const int text = kStatusTexts[static_cast<size_t>(status)][static_cast<size_t>(kind)];
    if (text != kNoText) gm->SonOLayYazdir(ReadText(scene(), text));
  }
  return true;
}

void ShipSpecialMaps::RaidHaritaIsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum,
                                                   int32_t gelenSayac) {
  if (!Refused(Kind::Raid, isinlanmadurumu)) Teleported(Kind::Raid, isinlanilankonum, {}, gelenSayac);
}

void ShipSpecialMaps::SkullAndBonesHaritaIsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum,
                                                            int32_t) {
  if (!Refused(Kind::Team, isinlanmadurumu)) Teleported(Kind::Team, isinlanilankonum, {}, 0);
}

void ShipSpecialMaps::BonusHaritaIsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum, int32_t,
                                                    uint8_t, int32_t, int32_t gelenDalga, int32_t gelenGemiMiktari) {
  // The wave line is built only after the refusal test; Teleported receives it ready made.
  if (Refused(Kind::Bonus, isinlanmadurumu)) return;
  Teleported(Kind::Bonus, isinlanilankonum, BonusDalgaSatiri(gelenDalga, gelenGemiMiktari, ReadText(scene(), kWaveText)),
             0);
}

// The order matters where two steps write one thing: the counter line, the
// position and the camera.
void ShipSpecialMaps::Teleported(Kind kind, engine::Vector3 p, const std::string& bonusLine, int32_t gelenSayac) {
  GameManager* gm = GameManager::gm.get();
  Player* ship = GetComponent<Player>();
  if (!gm || !ship) return;
  MapChangeScreens* maps = MapChangeScreens::Of(*gm);
  // A missing label is skipped here, so the remaining arrival steps still run.
  auto counter = [&](const std::string& line) {
    if (maps && maps->AmiralSayacText) maps->AmiralSayacText->text = line;
  };
  if (kind == Kind::Bonus) counter(bonusLine);
  transform().SetPosition(p);
  // The ban was set when the countdown began; this only lifts it.
  if (auto* mapChange = GetComponent<ShipMapChange>()) mapChange->Invoke("HareketEtmeYasagiKaldir", ShipMapChange::kMoveBanTime);
  MapView* view = gm->GetComponent<MapView>();
  if (view) view->FollowShip(*ship);
  if (kind != Kind::Bonus) counter({});
  EscapeTusuCalisanlar(*gm);
  if (kind == Kind::Team) EscapeTusuCalisanlar(*gm);
  // Must follow the blanking above, which would wipe it; the team map keeps the blank line.
  if (kind == Kind::Raid) counter(std::to_string(gelenSayac) + " / 200");
  if (kind != Kind::Team) {
    if (auto* requests = GetComponent<SignInRequests>()) requests->AltinVeElmasimiziGuncelleSQL();
  }
  // Stopping the route and moving the target to the landing point drops the course set on the map
  // just left.
  if (auto* route = GetComponent<PlayerRoute>()) route->YolAramayiVeYoluDurdur();
  ship->gidilecekkonum = p;
  transform().SetPosition(p);
  // Arrival ends free scrolling, with the camera back on the ship.
  if (gm->EkranKaydirmali) {
    if (view) view->FollowShip(*ship);
    gm->EkranKaydirmali = false;
  }
  transform().SetPosition(p);
  KonumunuYazdir(*ship, p.x, p.y);
  engine::SetActive(gm->olumEkranObje, false);
}

// The flag stored here is what RaidHaritayaGit reads on the next press.
void ShipSpecialMaps::RaidHaritaAcikmiKontrolDonus(bool gelenDeger, std::string gelenVirgo, std::string gelenLeo) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  if (SpecialMapScreens* screens = SpecialMapScreens::Of(*gm)) screens->raidMapAcikmi = gelenDeger;
  BonusMapArayuzDuzenle(*gm, gelenVirgo, gelenLeo);
}

}  // namespace game
