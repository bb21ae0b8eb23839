#pragma once
// The country ship market: 48 ship designs, one per country of the cup's
// country list, paid in bronze. The client shows which are still offered
// and the bronze, asks with the country's name and sends the purchase.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameManager;

class ShipCountryShips : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void CountryShipsGosterSQL();
  void CountryShipMarkettenUrunAlSQL(int32_t paketID);

  void CountryShipsGosterVeriSonucu(const std::vector<int32_t>& donenVeriler, int32_t gonderilecekBronz);
  void CountryShipMarketBildirimGeriDonus(int32_t sayi);
};

// The country ships' ids are their ship models.
inline constexpr int32_t kFirstCountryShip = 92;
inline constexpr int32_t kCountryShips = 48;

class CountryShipMarket : public engine::Component {
 public:
  static CountryShipMarket* Of(const GameManager& gm);

  void CountryShipsGoster();
  void CountryShipMarketAcDuzenle(const std::vector<int32_t>& donenVeriler, int32_t gonderilecekBronz);
  void CountryShipsSatinAlmaMenusunuAc(int gelenTextID);
  void CountryShipsAl();
  void CountryShipMarketBildirimGeriDonus(int32_t sayi);

  std::vector<engine::Ref<engine::GameObject>> countryShipsGosterObjeler;
  // [0] the bronze, [1] the question.
  std::vector<engine::Ref<engine::Text>> countryShipsTextler;
  engine::Ref<engine::GameObject> countryShipsSatinAlmaMenusu;
  int countryShipsAlincakEsyaID = 0;
};

// The country's name of a country ship id in the current language; the
// empty text (and a warning) for an id outside 92 to 139.
std::string CountryShipName(const GameManager& gm, int id);

}  // namespace game
