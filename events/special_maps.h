#pragma once
// The special maps: the raid maps 51 and 52, the team map 53 and the bonus
// rooms. The screens' buttons start the countdown teleport; when the server's
// countdown ends, the teleport order sends the map-entry request and one of
// three teleport replies moves the ship. The server decides whether a map is
// open, its fees, cooldowns and counters; the client shows its refusals.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;
class Player;

// Button actions of the special-map screens.
void RaidHaritayaGit(GameManager& gm, int haritaID);
void SkullAndBonesHaritayaGit(GameManager& gm);
void BonusHaritayaGit(GameManager& gm, int haritaID);
void RaidHaritadanDon(GameManager& gm, int yetki);
void SkullAndBonesHaritadanDon(GameManager& gm);
void RaidKontrol(GameManager& gm);
void BonusMapArayuzDuzenle(GameManager& gm, const std::string& gelenVirgo, const std::string& gelenLeo);

// A bonus room's wave line: wave `gelenDalga` counted from 0, with the
// sunk-ship count of the reply; `wave` is the word for a wave.
std::string BonusDalgaSatiri(int32_t gelenDalga, int32_t gelenGemiMiktari, std::string_view wave);

// What GameManager holds for the special maps, and the broadcast that sends
// every ship off the raid maps.
class SpecialMapScreens : public engine::Component {
 public:
  SpecialMapScreens();
  static void RegisterCalls(net::RemoteCalls calls);
  static SpecialMapScreens* Of(const GameManager& gm);

  bool raidMapAcikmi = false;
  engine::Ref<engine::Text> bizdekiVirgoBonusMapSayisiText;
  engine::Ref<engine::Text> bizdekiLeoBonusMapSayisiText;

  // Broadcast.
  void RaidHaritadanOyunculariAt();
};

// A feature component of every ship object: the return and raid-check
// requests and the three teleport replies. The entry requests that the
// teleport order sends live with the countdown on ShipMapChange.
class ShipSpecialMaps : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void SkullAndBonesHaritasiGeriDon();
  void BonusHaritaGeriDon();
  void RaidHaritaAcikmiKontrol();

  // Owner replies.
  void RaidHaritaIsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum, int32_t gelenSayac);
  void SkullAndBonesHaritaIsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum,
                                             int32_t gelenSayac);
  void BonusHaritaIsinlandiVeriDonus(int32_t isinlanmadurumu, engine::Vector3 isinlanilankonum, int32_t odaIDMap,
                                     uint8_t donenHarita, int32_t gelenZorlukSeviyesi, int32_t gelenDalga,
                                     int32_t gelenGemiMiktari);
  void RaidHaritaAcikmiKontrolDonus(bool gelenDeger, std::string gelenVirgo, std::string gelenLeo);

  enum class Kind { Raid, Team, Bonus };

 private:
  // True when the status was a refusal (its text, if any, written).
  bool Refused(Kind kind, int32_t status);
  void Teleported(Kind kind, engine::Vector3 p, const std::string& bonusLine, int32_t gelenSayac);
};

}  // namespace game
