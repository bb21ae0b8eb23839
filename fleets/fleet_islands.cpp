// The island owners, the tower page and its build request.
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "fleets/fleet_screen_parts.h"
#include "fleets/fleets.h"

namespace game {

void FleetScreen::MiniMapKlanlariniYazdir(std::vector<std::string> dizi, std::vector<int32_t> filoIdler) {
  IslandOwners(dizi, filoIdler);
}

// The owners are read by island index wherever a tower or the trigger asks,
// so the table keeps its 16 entries whatever length arrives.
void FleetScreen::IslandOwners(const std::vector<std::string>& dizi, const std::vector<int32_t>& filoIdler) {
  GameManager* g = gm();
  if (!g) return;
  if (filoIdler.size() != g->MapFiloIdleri.size()) {
    engine::Log::Warning("Fleet islands: " + std::to_string(filoIdler.size()) + " owners arrived for " +
                         std::to_string(g->MapFiloIdleri.size()) + " islands.");
  }
  g->MapFiloIdleri.fill(0);
  for (size_t i = 0; i < filoIdler.size() && i < g->MapFiloIdleri.size(); ++i) g->MapFiloIdleri[i] = filoIdler[i];
  for (size_t i = 0; i < dizi.size() && i < g->miniMapFiloAdlari.size(); ++i) {
    fleet_parts::SetText(g->miniMapFiloAdlari[i], dizi[i]);
  }
}

void FleetScreen::FiloKuleleriniGoster() {
  if (ShipFleet* ship = Ship()) ship->FiloKulelerGosterSql();
}

void FleetScreen::FiloKulesiDik(const std::string& kacinciKule) {
  if (ShipFleet* ship = Ship()) ship->FiloKulesiDikSql(kacinciKule);
}

void FleetScreen::FiloKulelerGosterMenuDuzenle(const std::vector<int32_t>& donenDizi, const std::string& gold,
                                               const std::vector<bool>& yaskliOlanlar, const std::string& pearls) {
  fleet_parts::SetText(filoKasasindakiPara, GelenSayiyiNoktaliYapDondur(gold));
  fleet_parts::SetText(filoKasasindakiElmas, GelenSayiyiNoktaliYapDondur(pearls));
  for (size_t p = 0; p < kTowerPlaces && p < donenDizi.size() && p < yaskliOlanlar.size(); ++p) {
    // The grades above the one standing stay offered; a ban offers none.
    const int standing = yaskliOlanlar[p] ? 2 : donenDizi[p];
    for (size_t grade = 0; grade < 3; ++grade) {
      const bool offered = standing < 0 || standing > 2 || static_cast<int>(grade) > standing;
      engine::SetActive(filoKuleYukseltButonObje[3 * p + grade], offered);
    }
  }
}

}  // namespace game
