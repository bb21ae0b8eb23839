/*
 * Carries the country ship market between the server and its screen. Requests start on the screen,
 * which finds the calls component on the player's own ship; replies land on that component and are
 * handed back to the screen through the global GameManager. Choosing a design stores its id and
 * opens the question, and the confirm sends the stored id, so the menu has to be opened before
 * buying. A successful purchase asks for the market again, which refreshes both the designs and
 * the bronze.
 */
#include "economy/country_ships.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/number_format.h"
#include "core/player.h"
#include "economy/black_market.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

constexpr int32_t kTransactionSuccessful = 117;
constexpr int kWouldYouLikeToBuy = 171;

// Null while there is no GameManager; the reply handlers then drop what they received.
CountryShipMarket* Screen() {
  GameManager* gm = GameManager::gm.get();
  return gm ? CountryShipMarket::Of(*gm) : nullptr;
}

// A text that is missing from the list or not assigned is skipped, so a partly wired screen still
// works.
void SetText(const std::vector<engine::Ref<engine::Text>>& texts, size_t at, std::string text) {
  if (at < texts.size() && texts[at]) texts[at]->text = std::move(text);
}

}  // namespace

// Handlers attach to registered calls only, so a new request or reply must be added here as well.
void ShipCountryShips::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipCountryShips::CountryShipsGosterSQL>("Player", "CountryShipsGosterSQL");
  calls.Reply<&ShipCountryShips::CountryShipsGosterVeriSonucu>("Player", "CountryShipsGosterVeriSonucu");
  calls.Request<&ShipCountryShips::CountryShipMarkettenUrunAlSQL>("Player", "CountryShipMarkettenUrunAlSQL");
  calls.Reply<&ShipCountryShips::CountryShipMarketBildirimGeriDonus>("Player", "CountryShipMarketBildirimGeriDonus");
}

void ShipCountryShips::CountryShipsGosterSQL() { SendOnShip<&ShipCountryShips::CountryShipsGosterSQL>(*this); }
void ShipCountryShips::CountryShipMarkettenUrunAlSQL(int32_t paketID) {
  SendOnShip<&ShipCountryShips::CountryShipMarkettenUrunAlSQL>(*this, paketID);
}

void ShipCountryShips::CountryShipsGosterVeriSonucu(const std::vector<int32_t>& donenVeriler, int32_t gonderilecekBronz) {
  if (CountryShipMarket* screen = Screen()) screen->CountryShipMarketAcDuzenle(donenVeriler, gonderilecekBronz);
}

void ShipCountryShips::CountryShipMarketBildirimGeriDonus(int32_t sayi) {
  if (CountryShipMarket* screen = Screen()) screen->CountryShipMarketBildirimGeriDonus(sayi);
}

CountryShipMarket* CountryShipMarket::Of(const GameManager& gm) { return gm.GetComponent<CountryShipMarket>(); }

std::string CountryShipName(const GameManager& gm, int id) {
  // The range is 92 to 139: 92 + 48 = 140 is the first id past it.
  if (id < kFirstCountryShip || id >= kFirstCountryShip + kCountryShips) {
    engine::Log::Warning("Country ships: " + std::to_string(id) + " is no country ship; it has no name.");
    return "";
  }
  // The country list counts from 0, so id 92 reads entry 0 and id 139 entry 47.
  return gm.DilSistemiObje ? gm.DilSistemiObje->FutboolEventReadString(id - kFirstCountryShip) : "";
}

void CountryShipMarket::CountryShipsGoster() {
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* calls = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipCountryShips>() : nullptr) calls->CountryShipsGosterSQL();
}

void CountryShipMarket::CountryShipMarketAcDuzenle(const std::vector<int32_t>& donenVeriler, int32_t gonderilecekBronz) {
  // Stops at the shorter of the two lists; designs beyond the reply keep the state they had.
  for (size_t i = 0; i < donenVeriler.size() && i < countryShipsGosterObjeler.size(); ++i) {
    // A 1 marks a design already owned and hides it; another value leaves it on offer.
    engine::SetActive(countryShipsGosterObjeler[i], donenVeriler[i] != 1);
  }
  // Grouped with dots, so 12500 reads 12.500.
  SetText(countryShipsTextler, 0, GelenSayiyiNoktaliYapDondur(std::to_string(gonderilecekBronz)));
}

void CountryShipMarket::CountryShipsSatinAlmaMenusunuAc(int gelenTextID) {
  // Stored before the range check, because the confirm sends this id. For an id outside the range
  // the panel still opens, with the previous question in it.
  countryShipsAlincakEsyaID = gelenTextID;
  const GameManager* gm = GetComponent<GameManager>();
  if (gm && gelenTextID >= kFirstCountryShip && gelenTextID < kFirstCountryShip + kCountryShips) {
    SetText(countryShipsTextler, 1,
            ReadText(scene(), kWouldYouLikeToBuy) + " <color=yellow>[" + CountryShipName(*gm, gelenTextID) + "]</color>");
  }
  engine::SetActive(countryShipsSatinAlmaMenusu, true);
}

void CountryShipMarket::CountryShipsAl() {
  const GameManager* gm = GetComponent<GameManager>();
  if (auto* calls = gm && gm->MyShip ? gm->MyShip->GetComponent<ShipCountryShips>() : nullptr) {
    calls->CountryShipMarkettenUrunAlSQL(countryShipsAlincakEsyaID);
  }
}

void CountryShipMarket::CountryShipMarketBildirimGeriDonus(int32_t sayi) {
  GameManager* gm = GetComponent<GameManager>();
  // The result doubles as the id of the notice's text, so 117 both triggers the reload and reads
  // as the success line. A failure shows its notice without a reload.
  if (sayi == kTransactionSuccessful && gm && gm->MyShip) {
    if (auto* calls = gm->MyShip->GetComponent<ShipCountryShips>()) calls->CountryShipsGosterSQL();
  }
  if (gm) MenuNotice(*gm, ReadText(scene(), sayi));
}

}  // namespace game
