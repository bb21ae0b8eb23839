// The fleet state reply and the window it fills, the fleet notice and the
// three fleet broadcasts.
#include <string>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_input_field.h"
#include "fleets/fleet_screen_parts.h"
#include "fleets/fleets.h"

namespace game {
namespace {

using fleet_parts::SetText;

constexpr int kOneIsland = 249;
constexpr int kTwoIslands = 250;
constexpr int kEmpty = 283;
constexpr int kOnline = 327;
constexpr int kFleetTax = 517;
constexpr int kTaxTaken = 518;

}  // namespace

FleetScreen::FleetScreen() { net::RegisterCallsOnce<FleetScreen>(); }

void FleetScreen::RegisterCalls(net::RemoteCalls calls) {
  // The handlers are methods of FleetScreen but are registered under the class name "GameManager".
  // Both names are plain text, so renaming a method here does not rename the call, and the strings
  // must stay as the sender uses them.
  calls.Broadcast<&FleetScreen::FilodanOyuncuAtildiBildirim>("GameManager", "FilodanOyuncuAtildiBildirim");
  calls.Broadcast<&FleetScreen::FiloTagiDegistiBildirim>("GameManager", "FiloTagiDegistiBildirim");
  calls.Broadcast<&FleetScreen::FiloVergisiAlindiBildiri>("GameManager", "FiloVergisiAlindiBildiri");
  calls.Broadcast<&FleetScreen::OyuncularaDostDumanFiloEklendi>("GameManager", "OyuncularaDostDumanFiloEklendi");
  calls.Broadcast<&FleetScreen::MiniMapKlanlariniYazdir>("GameManager", "MiniMapKlanlariniYazdir");
  calls.Broadcast<&FleetScreen::OyuncularaDonenYardimCagrisi>("GameManager", "OyuncularaDonenYardimCagrisi");
}

// The screen sits on the same object as the GameManager, so each finds the other with
// GetComponent: this way here, and the reverse in gm().
FleetScreen* FleetScreen::Of(const GameManager& gm) { return gm.GetComponent<FleetScreen>(); }

// KlaniVarmiKontrolEtMenuDuzenle starts this method later by its name, so the name has to be
// registered before the first state reply is handled.
void FleetScreen::Awake() { RegisterInvokable("GecAdiGuncelle", &FleetScreen::GecAdiGuncelle); }

GameManager* FleetScreen::gm() const { return GetComponent<GameManager>(); }

Player* FleetScreen::MyShip() const {
  GameManager* g = gm();
  return g ? g->MyShip.get() : nullptr;
}

// The requests of the fleet window go out through the component found here. It is null without a
// manager, a ship or the component, and callers then send nothing.
ShipFleet* FleetScreen::Ship() const {
  Player* ship = MyShip();
  return ship ? ship->GetComponent<ShipFleet>() : nullptr;
}

void FleetScreen::FilodanOyuncuAtildiBildirim(int32_t oyuncuid) {
  // The notice names one player, and clients of other players ignore it. The one it concerns asks
  // for the state again.
  if (Player* ship = MyShip(); ship && ship->oyuncununid.get() == oyuncuid) KlaniVarmiKontrolEt();
}

void FleetScreen::FiloTagiDegistiBildirim(int32_t Filoid) {
  // The test for an id above 0 keeps a notice with fleet 0 from matching a player whose own fleet
  // id is 0.
  if (Player* ship = MyShip(); ship && Filoid > 0 && ship->oyuncununklanid.get() == Filoid) KlaniVarmiKontrolEt();
}

void FleetScreen::FiloVergisiAlindiBildiri() {
  Player* ship = MyShip();
  // A player without a fleet has nothing to update. The others ask for their gold and pearls
  // again.
  if (!ship || ship->oyuncununklanid.get() <= 0) return;
  if (auto* wallet = ship->GetComponent<SignInRequests>()) wallet->AltinVeElmasimiziGuncelleSQL();
}

void FleetScreen::KlaniVarmiKontrolEt() {
  if (ShipFleet* ship = Ship()) ship->KlaniVarmiKontrolEtSql();
}

// Fills the window from one state reply. A deger of 1 means the player has a fleet; any other
// value opens the side for searching and founding, and the fleet's own labels are left alone. In
// both cases the leader controls are set and the name plate is refreshed after a delay.
void FleetScreen::KlaniVarmiKontrolEtMenuDuzenle(const FleetState& s) {
  if (s.deger != 1) {
    FiloPenceresiAc(s.deger, s.klanyardimcilideribilgi, s.klanad, s.klanlideribilgi, s.klanSubayBilgi);
  } else {
    // Filled without a notification, so that listeners for typed changes do not take the server's
    // text for an edit.
    if (KlanAciklama) KlanAciklama->SetTextWithoutNotify(s.klaninaciklamasi);
    SetText(KlanKasaPara, GelenSayiyiNoktaliYapDondur(s.klankasasi));
    SetText(KlanKasaElmas, GelenSayiyiNoktaliYapDondur(s.klanelmaskasa));
    // The label joins the name and the id, as in "Sea Wolves" followed by a yellow [5]. The
    // requests page later copies this text as its heading.
    const std::string name = s.klanad + " <color=yellow>[" + s.klanid + "]</color>";
    // One island has its own text, two or more share another, and anything below one clears the
    // label.
    SetText(klanLevelBonuslarText, s.gelenfiloada == 1   ? ReadText(scene(), kOneIsland)
                                   : s.gelenfiloada >= 2 ? ReadText(scene(), kTwoIslands)
                                                         : std::string());
    // The sign is tested before the cast, since a negative number would become a huge index. A
    // picture out of range leaves the old one in place and is logged, while a missing image is
    // passed over quietly.
    if (s.gelenklanresimID >= 0 && static_cast<size_t>(s.gelenklanresimID) < filoResimleri.size() && klaninResmi) {
      klaninResmi->sprite = filoResimleri[static_cast<size_t>(s.gelenklanresimID)];
    } else if (klaninResmi) {
      engine::Log::Warning("Fleet: there is no fleet picture " + std::to_string(s.gelenklanresimID) + ".");
    }
    FiloPenceresiAc(1, s.klanyardimcilideribilgi, name, s.klanlideribilgi, s.klanSubayBilgi);
    SetText(filoAktifOyuncularText, ReadText(scene(), kOnline) + " " + s.gidecekAktifUye);
    SetText(filoVergiBilgiText, ReadText(scene(), kFleetTax) + ": <color=lime>" + std::to_string(s.gelenvergi) +
                                    " </color>" + ReadText(scene(), kTaxTaken));
  }
  // Without a fleet the rank counts as 0, which turns off every leader control whatever rank the
  // reply carried.
  LiderKontrolleriniAyarla(s.deger == 1 ? s.klanuyetagiddonen : 0);
  Invoke("GecAdiGuncelle", kNamePlateDelay);
}

// Ranks 1 and 2 share the requests, description, gold and baron controls; diplomacy, renaming and
// the tax rate need rank 1. Each control is set on or off on every call, so a player who loses a
// rank also loses its buttons.
void FleetScreen::LiderKontrolleriniAyarla(int rank) {
  const bool leading = rank == 1 || rank == 2;
  for (const auto* control : {&KlanIstekButon, &KlanAciklamaButon, &filoAltinBagislaButon, &filoBaronLiderArayuzu}) {
    engine::SetActive(*control, leading);
  }
  if (KlanAciklama) KlanAciklama->interactable = leading;
  for (const auto* control : {&diplomasiPencere, &KlanAdDegistimePencere, &filoVergiOranAyarlaButon}) {
    engine::SetActive(*control, rank == 1);
  }
}

void FleetScreen::FiloPenceresiAc(int32_t deger, const std::vector<std::string>& yardimcilar, const std::string& ad,
                                  const std::vector<std::string>& lider, const std::vector<std::string>& subaylar) {
  if (GameManager* g = gm()) {
    // The panels are held in lists by position, so each list's size is checked before its entry is
    // used. A missing panel does not stop the rest of the window.
    if (!g->anaMenuKapanacakObjeler.empty()) engine::SetActive(g->anaMenuKapanacakObjeler[0], true);
    if (g->ArayuzKapanacakObjeler.size() > kFleetPanel) engine::SetActive(g->ArayuzKapanacakObjeler[kFleetPanel], true);
  }
  engine::SetActive(KlanVarObje, deger == 1);
  engine::SetActive(KlanYokObje, deger != 1);
  if (deger != 1) return;
  SetText(FiloAdiText, ad);
  const std::string empty = ReadText(scene(), kEmpty);
  // All portraits start as "Empty" with their pictures hidden, except slot 0, the leader's, whose
  // picture is not hidden here. What is filled below replaces this; what is not filled shows
  // nobody from an earlier reply.
  for (int slot = 0; slot < kPortraits; ++slot) {
    if (slot > 0 && filoOyuncuBilgileriImage[static_cast<size_t>(slot)]) {
      filoOyuncuBilgileriImage[static_cast<size_t>(slot)]->gameObject().SetActive(false);
    }
    SetText(filoOyuncuBilgileriText[static_cast<size_t>(slot)], empty);
  }
  GameManager* g = gm();
  // Each portrait is a name and a ship picture; one that cannot be shown
  // keeps "Empty" and the others are still filled.
  auto fill = [&](int slot, const std::vector<std::string>& from, size_t at, bool always) {
    // A short array ends the filling: the rest keep "Empty".
    if (at + 1 >= from.size()) return false;
    const std::string& name = from[at];
    // An empty name is a free place: its portrait keeps "Empty" and the filling goes on. The
    // leader is passed with always set, so an empty name does not skip that portrait.
    if (!always && name.empty()) return true;
    const auto picture = fleet_parts::Whole(from[at + 1]);
    // The picture is checked before the name is written, so a portrait never shows a new name
    // beside an old picture because of a bad number.
    if (!picture || !g || *picture < 0 || static_cast<size_t>(*picture) >= g->GemiResimleri.size()) {
      engine::Log::Warning("Fleet: portrait " + std::to_string(slot) + " has no ship picture \"" + from[at + 1] + "\".");
      return true;
    }
    SetText(filoOyuncuBilgileriText[static_cast<size_t>(slot)], name);
    if (auto& image = filoOyuncuBilgileriImage[static_cast<size_t>(slot)]) {
      image->sprite = g->GemiResimleri[static_cast<size_t>(*picture)];
      image->gameObject().SetActive(true);
    }
    return true;
  };
  // A false result means the array was too short, and it ends the whole filling. A leader array
  // with fewer than two entries therefore leaves the co-leaders and officers as "Empty" too.
  if (!fill(0, lider, 0, true)) return;
  // Each person takes two entries, so person k starts at 2 * k. The co-leaders fill slots 1 and 2.
  for (int k = 0; k < 2; ++k) {
    if (!fill(1 + k, yardimcilar, static_cast<size_t>(2 * k), false)) return;
  }
  // The officers fill slots 3 to 6. For k = 1, slot 4 takes its name from entry 2 and its picture
  // from entry 3.
  for (int k = 0; k < 4; ++k) {
    if (!fill(3 + k, subaylar, static_cast<size_t>(2 * k), false)) return;
  }
}

void FleetScreen::GecAdiGuncelle() {
  // The current name is passed as both arguments, so this writes the name again and does not
  // change it.
  if (Player* ship = MyShip()) ship->SyncOyuncuAdiYazdir(ship->oyuncuadi.get(), ship->oyuncuadi.get());
}

void FleetScreen::KlanBildirimMenuDuzenle(int id) {
  engine::SetActive(klanSatinAlmaBilidirmObje, true);
  SetText(klanSatinAlmaBilidirmText, ReadText(scene(), id));
  // The state is asked for after each notice, so the window follows whatever the notice was about.
  KlaniVarmiKontrolEt();
}

// Sets the leader controls from the rank known at sign-in, without waiting for a state reply,
// which sets them again when it comes.
void FleetOnSignIn(GameManager& gm, int rank) {
  if (FleetScreen* screen = FleetScreen::Of(gm)) screen->LiderKontrolleriniAyarla(rank);
}

}  // namespace game
