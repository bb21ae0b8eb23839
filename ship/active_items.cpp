/*
 * Asks the server for the remaining times of the ship's active items and shows the reply. The
 * panel sends the request through the calls component on the local ship; the reply comes back to
 * that component, which hands it to the panel on the GameManager's object. The panel checks the
 * sizes of both lists before it writes a row, so a malformed reply leaves the earlier display as
 * it was.
 */
#include "ship/active_items.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

constexpr engine::Color kRunning{0, 1, 0, 1};
constexpr engine::Color kExpired{1, 0, 0, 1};
constexpr int kExpiredText = 362;
constexpr int kActiveText = 575;

// A row without a text object is skipped, so callers need not check.
void Show(engine::Text* text, std::string value, engine::Color colour) {
  if (!text) return;
  text->text = std::move(value);
  text->color = colour;
}

}  // namespace

void ActiveItemsCalls::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ActiveItemsCalls::AktifItemleriCekSunucu>("Player", "AktifItemleriCekSunucu");
  calls.Reply<&ActiveItemsCalls::AktifItemleriCekSunucuVeriDonus>("Player", "AktifItemleriCekSunucuVeriDonus");
}

void ActiveItemsCalls::AktifItemleriCekSunucu() { SendOnShip<&ActiveItemsCalls::AktifItemleriCekSunucu>(*this); }

// Without a GameManager or a panel on it the reply is dropped silently.
void ActiveItemsCalls::AktifItemleriCekSunucuVeriDonus(const std::vector<std::string>& gonderilecekVeri,
                                                       const std::vector<int32_t>& gelenKritalNimetiVerileri) {
  GameManager* gm = GameManager::gm.get();
  if (auto* panel = gm ? gm->GetComponent<ActiveItemsPanel>() : nullptr) {
    panel->AktifItemleriCekMenuDuzenle(gonderilecekVeri, gelenKritalNimetiVerileri);
  }
}

// Each link, from GameManager to ship to calls component, may be absent; then no request is sent.
void ActiveItemsPanel::AktifItemleriCek() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (auto* calls = ship ? ship->GetComponent<ActiveItemsCalls>() : nullptr) calls->AktifItemleriCekSunucu();
}

void ActiveItemsPanel::AktifItemleriCekMenuDuzenle(const std::vector<std::string>& gonderilecekVeri,
                                                   const std::vector<int32_t>& gelenKritalNimetiVerileri) {
  // The texts come in pairs, one pair to a row, so with 4 rows up to 8 texts fit, 3 are refused as
  // odd and 10 as too many. Fewer pairs than rows are accepted. Two crystal values are required
  // because both are read below.
  if (gonderilecekVeri.size() % 2 != 0 || gonderilecekVeri.size() / 2 > aktifItemlerKalanZaman.size() ||
      gelenKritalNimetiVerileri.size() < 2) {
    engine::Log::Warning("Active items: a reply with " + std::to_string(gonderilecekVeri.size()) +
                         " timer texts for " + std::to_string(aktifItemlerKalanZaman.size()) + " rows and " +
                         std::to_string(gelenKritalNimetiVerileri.size()) + " crystal values is dropped.");
    return;
  }
  GameManager* gm = GameManager::gm.get();
  const engine::Scene& here = scene();
  const std::size_t pairs = gonderilecekVeri.size() / 2;
  // Rows the reply does not fill are blanked, so that nothing of an earlier
  // reply stays.
  for (std::size_t k = pairs; k < aktifItemlerKalanZaman.size(); ++k) Show(aktifItemlerKalanZaman[k].get(), "", kExpired);
  for (std::size_t k = 0; k < pairs; ++k) {
    engine::Text* row = aktifItemlerKalanZaman[k].get();
    // The first text of a pair tells whether the item has run out, and only exactly "0" does; the
    // second holds the time, so row 1 uses texts 2 and 3.
    if (gonderilecekVeri[2 * k] == "0") {
      Show(row, ReadText(here, kExpiredText), kExpired);
    } else {
      Show(row, gm ? gm->GelenZamaniGunSaatDakikaYapBeklemeSuresiz(gonderilecekVeri[2 * k + 1]) : "", kRunning);
    }
  }
  if (!aktifOzelItemlerKalanZaman.empty()) {
    const Player* ship = gm ? gm->MyShip.get() : nullptr;
    // This row depends on the ship's elite points, not on the reply. The limit itself still counts
    // as active, and without a ship the row shows as expired.
    const bool booster = ship && ship->oyuncuelitpuan <= kBoosterEliteLimit;
    Show(aktifOzelItemlerKalanZaman[0].get(), ReadText(here, booster ? kActiveText : kExpiredText),
         booster ? kRunning : kExpired);
  }
  if (aktifOzelItemlerKristalNimeti) {
    // Widened before the addition, so a value near the 32-bit limit does not overflow.
    const int64_t goal = static_cast<int64_t>(gelenKritalNimetiVerileri[1]) + kBlessingGoalBase;
    aktifOzelItemlerKristalNimeti->text = GelenSayiyiNoktaliYapDondur(engine::ToText(gelenKritalNimetiVerileri[0])) +
                                          " / <color=lime>" + GelenSayiyiNoktaliYapDondur(engine::ToText(goal)) +
                                          "</color>";
  }
}

}  // namespace game
