#pragma once
// The wallet and the material market. The server keeps every balance and
// decides every purchase: the wallet reply alone writes the balances, the
// market sends what the player chose and shows the server's answer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class GameManager;

// A feature component of every ship object: the wallet's and the market's
// requests and replies.
class ShipWallet : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests; their bodies are the server's.
  void MalzemeMenusunuGuncelleSQL();
  void MalzemeSatinAlSQL(int32_t id, int32_t adet);
  void TopYelkenMastSatinAlSQL(int32_t id, int32_t gelenMiktar);

  // Owner replies.
  void AltinVeElmasimiziGuncelleVeriSonucu(int64_t donenAltin, int64_t donenElmas, int64_t donentecrubepuan,
                                           int64_t donenoyuncuelitpuan);
  void MalzemeMenusunuGuncelleVeriSonucu(const std::vector<std::string>& donenVeriler);
  void MarketBildirimGeriDonus(int32_t sayi);
  void OyuncununMalzemeleriGuncelle();

  // Gold, pearls and experience as the last wallet reply gave them.
  int64_t oyuncununParasi = 0;
  int64_t oyuncununElmasi = 0;
  int64_t oyuncununTecrubePuani = 0;
};

// The wallet header and the material market, on GameManager's object.
class MaterialMarket : public engine::Component {
 public:
  static constexpr int kConsumables = 11;
  static constexpr int kShipParts = 6;
  // The consumables' and ship parts' names, by their market index.
  static constexpr std::array<int, kConsumables> kConsumableNames = {99, 100, 98, 108, 102, 103, 107, 106, 567, 569, 640};
  static constexpr std::array<int, kShipParts> kShipPartNames = {158, 159, 168, 169, 173, 174};

  static MaterialMarket* Of(const GameManager& gm);

  // The screen half of the wallet reply.
  void AltinVeElmasimiziGuncelleDonus(int64_t donenAltin, int64_t donenElmas, int64_t donentecrubepuan);

  void MalzemeMenusunuGuncelle();
  void MalzemeMenusunuGuncellePart2(const std::vector<std::string>& gelenVeriler);
  void MalzemeSatinAlmaMenusunuAc(int gelenTextID);
  void MalzemeAl();
  void MalzemeAlInputSifirla();
  void MarketSatinAlmaMenusunuMiktarAc(int gelenTextID);
  void MarketSatinAlmaMenusunuAc(int gelenMiktar);
  void TopYelkenMastSatinAl();
  void MarketBildirimGeriDonus(int sayi);

  int64_t oyuncununParasi = 0;
  int64_t oyuncununElmasi = 0;
  int64_t oyuncununTecrubePuani = 0;

  engine::Ref<engine::Text> MarketAltin, MarketElmas;
  engine::Ref<engine::Text> MobilTecrubeSliderText;
  engine::Ref<engine::GameObject> mesajYollaInputBilgisayar, mesajYollaGlobalButonBilgisayar,
      mesajYollaGemiButtonBilgisayar, mesajYasakGosterPc;
  // The wallet locked the chat controls, so a higher level may unlock them.
  bool sohbetKilitli = false;

  std::vector<engine::Ref<engine::InputField>> malzemelerInputField;
  std::vector<engine::Ref<engine::Text>> malzemelerSahipOlunanText;
  int marketEsyaID = 0;
  engine::Ref<engine::GameObject> malzemeSatinAlmaObje;
  engine::Ref<engine::Text> malzemeSatinAlmaMenusuText;
  int marketTopYelkenDirekEsyaID = 0;
  int marketMalzemeID = 0;
  int marketMalzemeMiktar = 0;
  engine::Ref<engine::GameObject> marketSatinAlmaObje;
  engine::Ref<engine::Text> marketSatinAlmaMenusuText;
  engine::Ref<engine::GameObject> marketSatinAlmaBilidirmObje;
  engine::Ref<engine::Text> marketSatinAlmaBilidirmText;

 private:
  // The quantity typed for a consumable, or nothing after telling the
  // player why it cannot be bought.
  std::optional<int32_t> TypedQuantity(int index);
  void Notice(const std::string& text);
};

// A typed quantity: a whole number from 1 to the int range, blanks around
// it allowed; otherwise why not.
struct QuantityParse {
  std::optional<int32_t> quantity;
  std::string_view problem;
};
QuantityParse ParseQuantity(std::string_view text);

// GameManager::AltinVeElmasimiziGuncelle: asks for the wallet on MyShip.
void AltinVeElmasimiziGuncelle(const GameManager& gm);

}  // namespace game
