#pragma once
// The black market: players list special ships they own for Tazmor Coin,
// withdraw their listing, and buy another player's. Ownership, the single
// listing per player, the payment and its tax are the server's; the client
// checks only the price range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class GameManager;

class ShipBlackMarket : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  void KaraBorsaElimizdekinleriGosterSQL();
  void KaraBorsayaEsyayiKoy(int32_t gelenMiktar, int32_t gelenUrun);
  void KaraBorsadanEsyayiKaldirSQL();
  void KaraBorsaMarketAcSQL();
  void KaraBorsaMarkketenSatinAlSunucuSQL(int32_t gelenTalep);

  void KaraBorsaElimizdekinleriGosterVeriSonucu(const std::vector<int32_t>& gelenozelgemiler, int32_t gelenEsyaVarmiDurumu);
  void KaraBorsaMarketAcSQLVeriDonus(int32_t kacTaneUrunVar, const std::vector<int32_t>& oyuncuid,
                                     const std::vector<std::string>& oyuncuadi, const std::vector<int32_t>& urunid,
                                     const std::vector<int32_t>& urunmiktar);
  void KaraBorsaSQLVeriDonus(int32_t sayi, int32_t gelenID);
};

// The special ships' entries of the own-ships reply.
inline constexpr int kSpecialShipEntries = 60;
// The ship model of an own-ships entry 0 to 59; nothing outside.
std::optional<int> BlackMarketShipModel(int entry);
// The own screen's content height for n buttons; nothing leaves it as it is.
std::optional<float> BlackMarketContentHeight(int buttons);

// The listing price's bounds in Tazmor Coin.
inline constexpr int32_t kLowestListingPrice = 50;
inline constexpr int32_t kHighestListingPrice = 999999;
// A typed listing price, or why it cannot be listed.
struct ListingPrice {
  std::optional<int32_t> price;
  std::string_view problem;
};
ListingPrice ParseListingPrice(std::string_view text);

class BlackMarketScreen : public engine::Component {
 public:
  // Each listing row's height, and where the first one sits.
  static constexpr float kRowHeight = 160;
  static constexpr float kFirstRowY = -90;

  static BlackMarketScreen* Of(const GameManager& gm);

  void KaraBorsaElimizdekinleriGoster();
  void KaraBorsaElimizdekinleriGosterDonus(const std::vector<int32_t>& gelenozelgemiler, int32_t gelenEsyaVarmiDurumu);
  void KaraBorsaGemiyeIdEkle(int gelenID);
  void KaraBorsayaEsyaEkleSunucu();
  void KaraBorsadanEsyayiKaldir();
  void KaraBorsaMarketAc();
  void KaraBorsaMarketDuzenle(int32_t kacTaneUrunVar, const std::vector<int32_t>& oyuncuid,
                              const std::vector<std::string>& oyuncuadi, const std::vector<int32_t>& urunid,
                              const std::vector<int32_t>& urunmiktar);
  void KaraBorsaMarketResimId(int gelenID);
  void KaraBorsaMarkettenUrunAl(int gelenID);
  void KaraBorsaMarketMiktar(int gelenID);
  void KaraBorsaMarkketenSatinAlSunucu();
  void KaraBorsaSQLVeriDonus(int32_t sayi, int32_t gelenID);

  std::vector<engine::Ref<engine::GameObject>> karaBorsaEnvanterGorunumObjeler;
  engine::Ref<engine::RectTransform> karaBorsaEnvanterGorunumContent;
  engine::Ref<engine::GameObject> karaBorsadanEsyaKaldirButon;
  engine::Ref<engine::GameObject> karaBorsayaEsyaKoyObje;
  engine::Ref<engine::Image> karaBorsayaKoyulanImage;
  engine::Ref<engine::InputField> karaBorsayaKoyulanEsyaInputField;
  int karaBorsayaKoyulacakEsyaId = 0;
  engine::Ref<engine::GameObject> KaraBorsaContent;
  engine::Template karaBorsaEsya;
  engine::Ref<engine::Scrollbar> karaBorsaScrollbar;
  engine::Ref<engine::GameObject> karaBorsaEsyaSatinAlmaObje;
  engine::Ref<engine::Image> karaBorsaEsyaAlImage;
  engine::Ref<engine::Text> karaborsaGemiSatinAlText;
  int karaBorsaMarketUrunId = 0;

 private:
  ShipBlackMarket* Calls() const;
};

// GameManager's notice panel of the ship markets: the text of a TextId, or
// a line of our own.
void MenuNotice(GameManager& gm, const std::string& text);

}  // namespace game
